#pragma once

#include "platform/display/clip.hpp"

#include <functional>
#include <utility>

namespace qm {

/// Keeps the pointer off the level clip for as long as anything holds it shut. Only `GatedTimers` does,
/// and each of its holds ends with a timer or an animation, so input cannot be left off for good.
class InputGate {
public:
    InputGate(Clip gameMc, std::function<void()> onOpened)
        : gameMc_(std::move(gameMc)), onOpened_(std::move(onOpened)) {}

    bool isOpen() const { return holds_ == 0; }

private:
    friend class GatedTimers;

    void enablefalse() {
        ++holds_;
        gameMc_.setInput(Input::off);
    }

    void enabletrue(int holds) {
        holds_ -= holds;
        if (isOpen())
            gameMc_.setInput(Input::on);
    }

    Clip gameMc_;
    std::function<void()> onOpened_;
    int holds_ = 0;
};

} // namespace qm
