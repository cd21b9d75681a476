#pragma once

#include "level/rules/board.hpp"
#include "level/rules/condition.hpp"
#include "levels/level09/stroke.hpp"

namespace qm::level09 {

/// Where in its view a figure is drawn, and how the dots answer.
struct StrokePad {
    std::string_view dots; ///< the clip that holds the dots `q1`... and the lines `a1`...
    std::string_view reset;
    Cue tap = clickSound;
    Condition awake; ///< until it holds on arrival, only the reset button answers, and no dot holds the pen
};

/// The envelope in the mailbox, and the pattern on the phone.
class StrokeBoard : public Board {
public:
    StrokeBoard(const BoardSite& site, const Stroke& blank, const StrokePad& pad);

private:
    void setUp() override;
    void tap(int dot);
    void show() const;

    const Stroke& blank_;
    const StrokePad& pad_;
    const Clip dots_;
    Stroke stroke_;
    bool awake_ = false;
};

} // namespace qm::level09
