#pragma once

#include "level/rules/board.hpp"
#include "levels/level10/carriage.hpp"

namespace qm::level10 {

/// Plays a `Carriage`: the bench's holders `i1`..., the carriage `mc` with its own and their claws `j1`...,
/// and the buttons `lef` and `rig`. A press on a piece sends it up or down.
class CarriageBoard : public Board {
public:
    using Board::Board;

private:
    void setUp() override;
    void travel(int direction);
    void lift(int holder);
    void lower(int holder);
    /// Shows the piece of one holder on its way to the other.
    void handOver(const Clip& from, const Clip& to, double fall);
    /// Opens each claw over a piece that it can take, and closes it on one that it holds.
    void showClaws() const;

    Clip onBench(int holder) const { return clip.child("i", holder); }
    Clip onCarriage(int holder) const { return clip["mc"].child("i", holder); }
    Clip clawOf(int holder) const { return clip["mc"].child("j", holder); }
    Point carriagePosition() const;

    Carriage carriage_;
};

} // namespace qm::level10
