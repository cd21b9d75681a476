#include "levels/level04/boards.hpp"
#include "levels/puzzles/keypad_board.hpp"

namespace qm::level04 {
namespace {

/// The buttons `i0` to `i9` give the digits, each with a turn of `rot`. The answer is what the frame's
/// windows show, in the order of their dots.
const Keypad code{.keys = "0123456789", .answer = "4729", .firstKey = 0};

class Dial : public KeypadBoard {
public:
    using KeypadBoard::KeypadBoard;

private:
    void typed() override {
        level.playsound("slide");
        gated.playOn(clip["rot"], [this] { clip["rot"].gotoAndStop("a1"); });
    }
};

} // namespace

BoardMaker dialBoard() {
    return board<Dial>(code);
}

} // namespace qm::level04
