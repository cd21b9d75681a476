#include "shell/lifecycle.hpp"

#include "shell/running_level.hpp"

namespace qm {

void Lifecycle::deActivate() {
    const Screen screen = shell_.timeline.screen();
    if (screen == Screen::declaration || screen == Screen::adverts)
        shell_.host.system.quit();
    else if (screen >= Screen::preloader)
        suspend();
}

void Lifecycle::suspend() {
    const Clip popupMc = shell_.timeline["popupMc"];
    popupMc.show();
    popupMc["continu"].on(Pointer::click, [this] { continueFun(); });
    level_.suspend();
    shell_.settings.MainStorage();
    shell_.sounds.soundOff();
}

void Lifecycle::continueFun() {
    if (shell_.timeline.screen() < Screen::preloader)
        return;
    shell_.sounds.btnSoundFun();
    shell_.timeline["popupMc"].hide();
    if (level_.loaded())
        level_.resume();
    else
        shell_.sounds.mainplaysound();
}

} // namespace qm
