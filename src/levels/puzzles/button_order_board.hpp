#pragma once

#include "level/rules/board.hpp"
#include "levels/puzzles/button_order.hpp"

namespace qm {

/// Plays a `ButtonOrder` on the buttons `b1`, `b2`..., whose frame 2 is lit. The gauge `loadmc` is empty
/// at frame 1 and full at its last, and shows the share of the presses made, rounded down.
class ButtonOrderBoard : public Board {
public:
    ButtonOrderBoard(const BoardSite& site, const ButtonOrder& start, Cue sound);

private:
    void setUp() override;
    void mc24fun(int button);
    void show() const;

    const ButtonOrder& start_;
    ButtonOrder order_;
    Cue sound_;
};

} // namespace qm
