#include "level/play/lock_board.hpp"

namespace qm {
namespace {

constexpr Duration buttonDownTime = 100ms;

} // namespace

void LockBoard::setUp() {
    for (int wheel = 1; wheel <= wheels(); ++wheel)
        onClick(clip.child("n", wheel), [this, wheel] { clk_fun(wheel); });
    onClick(lockButton(), [this] { checkfun_open(); });
}

void LockBoard::clk_fun(int wheel) {
    level.playsound(clickSound);
    level.GlowVisFalseFun();

    const Clip button = clip.child("n", wheel);
    button.gotoAndStop(2);
    gated.after(buttonDownTime, [button] { button.gotoAndStop(1); });

    // A display's last frame is a spare that is never shown.
    const Clip display = clip.child("a", wheel);
    display.gotoAndStop(display.frame() + 1 < display.frameCount() ? display.frame() + 1 : 1);
}

void LockBoard::checkfun_open() {
    if (!lock_.clue(level)) {
        if (!lock_.waiting.empty())
            level.Mcfun(lock_.waiting);
        return;
    }
    for (int wheel = 1; wheel <= wheels(); ++wheel)
        if (clip.child("a", wheel).frame() != lock_.answer[wheel - 1])
            return level.Mcfun(lock_.wrongCode);
    lockButton().gotoAndStop(CodeLock::openFrame);
    solve();
}

Clip LockBoard::lockButton() const {
    const Clip own = clip.find("lock1");
    return own ? own : level.gameMc()["lock1"];
}

} // namespace qm
