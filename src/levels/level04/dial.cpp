#include "levels/level04/boards.hpp"

#include <string>

namespace qm::level04 {
namespace {

/// What the frame's windows show, in the order of their dots.
constexpr std::string_view code = "4729";

/// The buttons `i0` to `i9` fill the fields `t1` to `t4`, each with a turn of `rot`; `lock1` tries them.
class Dial : public Board {
public:
    using Board::Board;

private:
    void setUp() override {
        show("");
        for (int digit = 0; digit <= 9; ++digit)
            onClick(clip.child("i", digit), [this, digit] { dial(digit); });
        onClick(clip["lock1"], [this] { tryCode(); });
    }

    void dial(int digit) {
        level.playsound(clickSound);
        if (dialled_.size() == code.size())
            return;
        show(dialled_ + std::to_string(digit));
        level.playsound("slide");
        gated.playOn(clip["rot"], [this] { clip["rot"].gotoAndStop("a1"); });
    }

    void tryCode() {
        if (dialled_ != code)
            return show("");
        clip["lock1"].hide();
        solve();
    }

    void show(std::string digits) {
        dialled_ = std::move(digits);
        for (std::size_t i = 0; i < code.size(); ++i)
            clip.child("t", static_cast<int>(i) + 1)
                .setText(i < dialled_.size() ? dialled_.substr(i, 1) : "");
    }

    std::string dialled_;
};

} // namespace

BoardMaker dialBoard() {
    return board<Dial>();
}

} // namespace qm::level04
