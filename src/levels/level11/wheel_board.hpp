#pragma once

#include "level/rules/board.hpp"
#include "levels/level11/twin_wheels.hpp"

namespace qm::level11 {

/// Plays `TwinWheels`: the buttons `n1` and `n2` turn the wheels `a1` and `a2`, and `n3` exchanges.
class WheelBoard : public Board {
public:
    using Board::Board;

private:
    void setUp() override;
    void onButton(int number, std::function<void()> move);
    void turn(int wheel);
    void exchange();
    void show();

    TwinWheels wheels_;
};

} // namespace qm::level11
