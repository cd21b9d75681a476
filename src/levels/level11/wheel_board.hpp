#pragma once

#include "levels/level11/twin_wheels.hpp"
#include "levels/puzzles/model_board.hpp"

namespace qm::level11 {

/// Plays `TwinWheels`: the buttons `n1` and `n2` turn the wheels `a1` and `a2`, and `n3` exchanges.
class WheelBoard : public ModelBoard<TwinWheels> {
public:
    explicit WheelBoard(const BoardSite& site);

private:
    void setUp() override;
    void onButton(int number, std::function<void()> move);
    void turn(int wheel);
    void show() const override;
};

} // namespace qm::level11
