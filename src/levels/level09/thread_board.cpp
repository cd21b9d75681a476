#include "levels/level09/thread_board.hpp"

#include "levels/level09/selection.hpp"

namespace qm::level09 {

void ThreadBoard::setUp() {
    threads_ = {};
    show();
    for (int cell = 1; cell <= Threads::cells; ++cell)
        onClick(clip.child("q", cell), [this, cell] { tap(cell); });
}

void ThreadBoard::tap(int cell) {
    level.playsound(clickSound);
    threads_.tap(cell);
    show();
    if (threads_.solved())
        solve();
}

void ThreadBoard::show() const {
    for (int cell = 1; cell <= Threads::cells; ++cell) {
        clip.child("q", cell).gotoAndStop(threads_.colourAt(cell));
        showSelected(clip.child("q", cell), threads_.isLaid(cell));
    }
    for (int colour = 1; colour <= Threads::colours; ++colour)
        clip.child("w", colour).setVisible(threads_.isComplete(colour));
}

} // namespace qm::level09
