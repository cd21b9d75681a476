#pragma once

#include "services/analytics/analytics.hpp"
#include "services/analytics/local_analytics.hpp"
#include "shell/advertising.hpp"
#include "shell/connection.hpp"
#include "shell/lifecycle.hpp"
#include "shell/online_services.hpp"
#include "shell/outreach.hpp"
#include "shell/outside_links.hpp"
#include "shell/paid_help.hpp"
#include "shell/popups/confirm_popup.hpp"
#include "shell/popups/exit_panel.hpp"
#include "shell/popups/save_warning.hpp"
#include "shell/running_level.hpp"
#include "shell/screens/language_screen.hpp"
#include "shell/screens/level_map.hpp"
#include "shell/screens/level_page.hpp"
#include "shell/screens/settings_screen.hpp"
#include "shell/screens/title_screen.hpp"
#include "shell/start_up.hpp"

namespace qm {

/// The whole game. It owns the components and passes on what levels, the economy and the host ask of
/// them; on entering a screen it takes the steps that `enter` lists for it.
class GameShell final : public Application, private LevelShell, private EconomySurroundings {
public:
    /// Sets start-up going. The host must outlive the game.
    explicit GameShell(Host& host);

    void deactivate() override;
    /// Only an advert goes on by itself: the player continues from the pause popup.
    void activate() override { advertising_.provider().setInBackground(false); }
    void backKey() override;
    void notSaved(const std::string& name) override;

    /// The label of the start-up step or screen that is shown.
    std::string screen() const { return timeline_.root().label(); }
    const Record& settings() const { return store_.settings.record(); }
    /// 0 when no level is loaded.
    int levelNumber() const { return level_.number(); }
    std::optional<Record> levelRecord() const { return level_.record(); }

private:
    // For the running level.
    void storeData1(const Record& record) override { store_.storeData1(record); }
    bool isCompleted(int level) const override { return store_.settings.isCompleted(level); }
    void shared_object(const LevelResult& result) override;
    void prepareLevelEnd(int level) override { outreach_.prepareLevelEnd(level); }
    void GotoLevels() override { level_.MainMenu(); }
    bool hasNextLevel(int level) const override;
    void gotoNextLevel() override;
    void exitFun() override { exitPanel_.open(); }
    void rateusFun() override { links_.rateusFun(); }
    void contact(Contact way) override { links_.contact(way); }

    // For the economy.
    Symbol getClass(std::string_view name) override { return packages_.getClass(name); }
    void Playsound1(std::string_view name) override { sounds_.Playsound1(name); }
    void updateCoins() override { level_.updateCoins(); }
    void confirmWalkthrough(std::function<void()> yes) override;
    void openWalkthroughPage(int level) override { links_.openWalkthroughPage(level); }
    void CheckNetBeforeSave() override { online_.CheckNetBeforeSave(); }
    void displayIncentivizedAd() override { advertising_.adverts().displayIncentivizedAd(); }
    void shopShown(bool shown) override { title_.coverVersion(shown); }

    void levelLeft(RunningLevel::Left left);
    /// What runs on entering each start-up step and screen, in order (screen_entries.cpp).
    void enter(Screen screen);

    Host& host_;
    ProgressStore store_{host_.storage, host_.system};
    AssetPackages packages_{host_};
    Sounds sounds_{host_.audio, packages_.library(), store_.settings, [this] { return level_.effectsOn(); }};
    Timeline timeline_{[this](Screen screen) { enter(screen); }};
    ShellContext context_{host_, store_, store_.settings, packages_, sounds_, timeline_};

    OutsideLinks links_{host_, packages_.library()};
    LocalAnalytics analyticsProvider_{host_.stage, host_.storage, host_.options.analyticsProject,
                                      [this](const Record& event) { host_.system.eventLogged(event); }};
    Analytics analytics_{analyticsProvider_};
    Economy economy_{host_.stage, host_.system, store_.settings, *this};
    PaidHelp help_{economy_};
    RunningLevel level_{context_, *this, help_};
    Lifecycle lifecycle_{context_, level_};
    ConfirmPopup confirm_{context_};
    ExitPanel exitPanel_{context_, level_};
    SaveWarning saveWarning_{context_};
    Advertising advertising_{context_, lifecycle_, economy_, analytics_};
    Connection connection_{context_, [this] { advertising_.adverts().networkReturned(); }};

    StartUp startUp_{context_};
    TitleScreen title_{context_, economy_, confirm_};
    LevelPage levelPage_{context_, level_};
    LevelMap map_{context_, levelPage_};
    SettingsScreen settingsScreen_{context_, links_};
    LanguageScreen languageScreen_{context_};

    OnlineServices online_{context_, connection_, title_, settingsScreen_};
    Outreach outreach_{context_, analytics_, confirm_, title_};
};

} // namespace qm
