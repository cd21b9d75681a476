#include "levels/puzzles/keypad_board.hpp"

namespace qm {

void KeypadBoard::setUp() {
    show("");
    int key = keypad_.firstKey;
    for (const char character : keypad_.keys)
        onClick(clip.child("i", key++), [this, character] { dialfun(character); });
    onClick(clip["lock1"], [this] { dialansfun(); });
}

void KeypadBoard::dialfun(char character) {
    level.playsound(clickSound);
    if (typed_.size() == keypad_.answer.size())
        return;
    show(typed_ + character);
    typed();
}

void KeypadBoard::dialansfun() {
    if (typed_ != keypad_.answer)
        return show("");
    clip["lock1"].hide();
    solve();
}

void KeypadBoard::show(std::string code) {
    typed_ = std::move(code);
    for (std::size_t field = 0; field < keypad_.answer.size(); ++field)
        clip.child("t", static_cast<int>(field) + 1)
            .setText(field < typed_.size() ? typed_.substr(field, 1) : "");
}

} // namespace qm
