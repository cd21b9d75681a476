#include "shell/popups/exit_panel.hpp"

#include "shell/running_level.hpp"

namespace qm {

void ExitPanel::open() {
    const bool inLevel = level_.loaded();
    panel_ = shell_.packages.build("exit_panel_mc", shell_.timeline["extmc1"], "exit_panel");
    panel_.gotoAndStop("question");
    panel_["ext_txt"].setVisible(!inLevel);
    panel_["ext_txt1"].setVisible(inLevel);
    shell_.onTap(panel_["exit_btn"], [this] { quitFun(); });
    shell_.onTap(panel_["enter_inside"], [this] { panel_.remove(); });
}

void ExitPanel::toggle() {
    shell_.sounds.btnSoundFun();
    if (panel_)
        panel_.remove();
    else
        open();
}

void ExitPanel::quitFun() {
    if (!level_.loaded())
        return shell_.host.system.quit();
    panel_.remove();
    level_.MainMenu();
}

} // namespace qm
