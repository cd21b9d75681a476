#pragma once

#include "platform/time/timers.hpp"

#include <string_view>

namespace qm {

class Play;

/// Shows hints on the stage, one at a time: a glow on a clip, or the way of an item from the strip.
class HintMarks {
public:
    explicit HintMarks(Play& play);

    // Each of these three marks nothing for a clip that is not on show.
    void BGHintGlow(const Clip& spot) { glow("BGHintpath_mc", spot); }
    void DummyHandVis(const Clip& target) { glow("FreeZoomHintpath_mc", target); }
    void DownVisible(const Clip& wayOut) { glow("DownHintpath_mc", wayOut); }
    /// Marks a held item, or else the arrow that brings it into view, and then waits for it.
    void InventoryDisplay(int item);
    /// Says that there is no hint, until that is closed or the marks are hidden.
    void showNotice();
    /// Has the notice's pictures got ready: a hint may be asked for in any view.
    void prepareNotice() const;

    /// Takes the marks away; an item that is waited for is still marked when it comes, also in another
    /// view.
    void hide();
    /// Takes them away and stops waiting: for the way back, a close button, a close-up, a press on a slot
    /// and another hint. A scene button keeps the wait.
    void dropWaitingHint();

    void stripScrolled();
    void arrowReleased();
    /// True for the whole of the hand's journey, even if it was hidden on the way.
    bool isHandMoving() const { return journey_.running(); }

private:
    Clip place(std::string_view markName, const Clip& target);
    void glow(std::string_view markName, const Clip& target);
    void GlowInventory(const Clip& slot, const Clip& target);

    Play& play_;
    Timers timers_;
    Timer journey_;
    Clip mark_;
    Clip itemGlow_;
    Clip notice_;
    int awaitedItem_ = 0;
};

} // namespace qm
