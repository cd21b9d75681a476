#include "shell/popups/confirm_popup.hpp"

namespace qm {

void ConfirmPopup::build() {
    ConfirmMc_ = shell_.packages.build("confirmation_mc", shell_.timeline["CMc1"], "ConfirmMc");
    hide();
}

void ConfirmPopup::ConfirmFun(Question question, std::function<void()> yes) {
    ConfirmMc_.gotoAndStop(static_cast<int>(question));
    ConfirmMc_.show();
    shell_.onTap(ConfirmMc_["No_btn"], [this] { hide(); });
    shell_.onTap(ConfirmMc_["yes_btn"], [this, yes = std::move(yes)] {
        hide();
        yes();
    });
}

} // namespace qm
