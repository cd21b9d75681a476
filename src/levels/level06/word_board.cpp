#include "levels/level06/word_board.hpp"

namespace qm::level06 {

void WordBoard::setUp() {
    show("");
    int key = 0;
    for (const char letter : lock_.lockarr)
        onClick(clip.child("i", ++key), [this, letter] { dialfun(letter); });
    onClick(clip["lock1"], [this] { dialansfun(); });
}

void WordBoard::dialfun(char letter) {
    level.playsound(clickSound);
    if (typed_.size() < lock_.answer.size())
        show(typed_ + letter);
}

void WordBoard::dialansfun() {
    if (typed_ != lock_.answer)
        return show("");
    clip["lock1"].hide();
    solve();
}

void WordBoard::show(std::string word) {
    typed_ = std::move(word);
    for (std::size_t field = 0; field < lock_.answer.size(); ++field)
        clip.child("t", static_cast<int>(field) + 1)
            .setText(field < typed_.size() ? typed_.substr(field, 1) : "");
}

} // namespace qm::level06
