#include "store/online/popups/retrieve_popup.hpp"

#include "store/online/online_context.hpp"

namespace qm {

RetrievePopup::RetrievePopup(Clip clip, OnlineSurroundings& game) : clip_(std::move(clip)) {
    clip_["btnClose"].on(Pointer::click, [this, &game] {
        game.btnSoundFun();
        hide();
    });
}

void RetrievePopup::hide() const {
    clip_["pros"].gotoAndStop(1);
    clip_.hide();
}

void RetrievePopup::showPage(bool busy) const {
    clip_["txt1"].setVisible(busy);
    clip_["txt2"].setVisible(!busy);
    clip_["btnClose"].setVisible(!busy);
    if (busy)
        clip_["pros"].gotoAndPlay(2);
    else
        clip_["pros"].gotoAndStop(1);
    clip_.show();
}

} // namespace qm
