#include "level/screens/start_screen.hpp"

namespace qm {

void openStartScreen(LevelContext& context, bool canResume, std::function<void(StartChoice)> start) {
    const Clip& gameMc = context.gameMc;
    const Clip TitleBG = context.add(gameMc, "TitleMc", "TitleBG");
    const Clip btnPlay = context.add(gameMc, "playbtn", "btnPlay");
    const Clip btnContinue = context.add(gameMc, "BtnLoad", "btnContinue");
    const Clip sharedPopup = context.add(gameMc, "Sharepop", "sharedPopup");

    TitleBG["Ttxt1"].setText(context.text("level_title"));
    TitleBG["Ttxt2"].setText(context.text("level_subtitle"));
    sharedPopup.hide();
    btnPlay.hide();
    context.help.foodfunction(context.walkNO, TitleBG, btnPlay);
    btnContinue.setVisible(canResume && context.help.isFed(context.walkNO));

    const auto wire = [&context](const Clip& button, Pointer kind, std::function<void()> action) {
        button.on(kind, [&context, action] {
            context.sounds.playsound(clickSound);
            action();
        });
    };
    wire(btnPlay, Pointer::press, [=] { canResume ? sharedPopup.show() : start(StartChoice::afresh); });
    wire(btnContinue, Pointer::press, [=] { start(StartChoice::resume); });
    wire(sharedPopup["btnPlay"], Pointer::click, [=] { start(StartChoice::afresh); });
    wire(sharedPopup["btnContinue"], Pointer::press, [=] { start(StartChoice::resume); });
    wire(TitleBG["Homebtn"], Pointer::click, [&context] { context.objCommon.rootAccess.GotoLevels(); });
}

} // namespace qm
