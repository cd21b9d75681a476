#include "level/play/top_bar.hpp"

#include "level/play/play.hpp"
#include "level/saved_keys.hpp"
#include "level/screens/settings_panel.hpp"

#include <algorithm>

namespace qm {
namespace {

constexpr int fullPercent = 100;

} // namespace

TopBar::TopBar(Play& play)
    : play_(play),
      bar_(play.context.add(play.screen["mcGamePlayUiContainer"], "fGamePlayUI", "mcGamePlayUI")) {
    if (play.context.objCommon.rootAccess.isCompleted(play.context.walkNO))
        bar_["ProgressMc.lbar.Gift"].hide();

    bar_["Bg_hint"].on(Pointer::click, [&play] { play.hints.BghintFun(); });
    onButton("levelobj", Pointer::click, &TopBar::levelobjfun);
    onButton("walkthroughmc", Pointer::press, &TopBar::WalkthroughFun);
    onButton("pause_btn", Pointer::click, &TopBar::pauseGame);
    onButton("settings_btn", Pointer::click, &TopBar::settings_fun);
}

void TopBar::onButton(std::string_view name, Pointer kind, void (TopBar::*action)()) {
    bar_[name].on(kind, [this, action] {
        play_.playsound(clickSound);
        play_.GlowVisFalseFun();
        (this->*action)();
    });
}

void TopBar::showCoins() const {
    bar_["walk._txt"].setText(play_.context.help.totalCoins());
}

void TopBar::showProgress() const {
    const Milestones& milestones = play_.definition.milestones;
    const auto reached =
        std::ranges::count_if(milestones.each, [this](const auto& one) { return one(play_); });
    const int pcount = static_cast<int>(static_cast<double>(reached) * milestones.percentEach);
    play_.record().set(levelKeys::pcount, pcount);
    play_.record().set(levelKeys::incval, milestones.percentEach);

    const int shown = milestones.complete(play_) ? fullPercent : pcount;
    bar_["ProgressMc.Txt"].setText(shown);
    bar_["ProgressMc.lbar"].gotoAndStop(shown);
}

void TopBar::levelobjfun() {
    play_.advance({Counter{levelKeys::puzzle45}, 1});
    if (play_.definition.objectivesOpen(play_) && play_.definition.findView(objectivesView))
        play_.goTo(objectivesView);
}

void TopBar::WalkthroughFun() {
    play_.marks.dropWaitingHint();
    play_.context.help.walkthroughFun(play_.context.walkNO);
}

void TopBar::pauseGame() {
    LevelContext& context = play_.context;
    context.objCommon.pausevar = true;
    context.sounds.soundoff();

    const Clip pauseMc = context.add(play_.screen["Smc"], "PauseUI", "pauseMc");
    pauseMc.gotoAndStop(2);
    pauseMc.on(Pointer::press, [this, pauseMc] {
        pauseMc.remove();
        play_.resume();
    });
}

void TopBar::settings_fun() {
    openSettingsPanel(play_.context, play_.screen["Smc"], answers_.ifGranted([this] { play_.complete(); }));
}

} // namespace qm
