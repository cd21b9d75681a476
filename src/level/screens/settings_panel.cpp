#include "level/screens/settings_panel.hpp"

#include <utility>

namespace qm {
namespace {

constexpr std::pair<std::string_view, Contact> contactButtons[] = {
    {"mailxol", Contact::EmailXol1},  {"fbxol", Contact::FbXol1},           {"instaxol", Contact::InstaXol1},
    {"tweetxol", Contact::TweetXol1}, {"watsappxol", Contact::WatsappXol1},
};

void wireSwitch(LevelContext& context, const Clip& button, bool& isOn, std::function<void()> apply) {
    const auto show = [button, &isOn] { button.gotoAndStop(isOn ? 1 : 2); };
    show();
    button.on(Pointer::click, [&context, &isOn, show, apply] {
        // A click on either side of the change, so that the effects switch is heard whichever way it goes.
        context.sounds.playsound(clickSound);
        isOn = !isOn;
        context.sounds.playsound(clickSound);
        show();
        if (apply)
            apply();
    });
}

} // namespace

void openSettingsPanel(LevelContext& context, const Clip& holder, LevelHelp::Callback level_skipfun) {
    CommonCode& common = context.objCommon;
    LevelShell& shell = common.rootAccess;
    const Clip panel = context.add(holder, "Settings_panel", "mcSettings");
    common.pausevar = true;

    wireSwitch(context, panel["btnMute"], common.effctsound, {});
    wireSwitch(context, panel["btnMute1"], common.bgsoundon, [&context] { context.sounds.gamesound(); });

    const auto close_setting = [&common, panel] {
        common.pausevar = false;
        panel.remove();
    };
    panel["close_sound"].on(Pointer::press, close_setting);
    panel["rate_btn"].on(Pointer::press, [&shell, close_setting] {
        close_setting();
        shell.rateusFun();
    });
    panel["Levelskip"].on(Pointer::press,
                          [&common, level_skipfun] { common.help.deductSkiplevelkeys(level_skipfun); });
    panel["storebtn"].on(Pointer::press, [&common] { common.help.store_reset(); });
    panel["exit_btn1"].on(Pointer::press, [&shell] { shell.exitFun(); });
    for (const std::string_view name : {"home_btn", "level_btn"})
        panel[name].on(Pointer::press, [&shell] { shell.GotoLevels(); });
    for (const auto& button : contactButtons)
        panel[button.first].on(Pointer::press, [&shell, way = button.second] { shell.contact(way); });
}

} // namespace qm
