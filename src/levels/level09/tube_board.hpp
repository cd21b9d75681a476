#pragma once

#include "level/rules/board.hpp"
#include "level/rules/condition.hpp"

namespace qm::level09 {

/// The wheel on the tube, which opens after eight right turns in a row. A lamp lights for each.
class TubeBoard : public Board {
public:
    /// Until `awake` holds, the buttons do not answer.
    TubeBoard(const BoardSite& site, const Condition& awake) : Board(site), awake_(awake) {}

private:
    void setUp() override;
    void press(int button);
    void showLamps() const;

    const Condition& awake_;
    const Clip controls_ = clip["mc4"];
    int rightTurns_ = 0;
};

} // namespace qm::level09
