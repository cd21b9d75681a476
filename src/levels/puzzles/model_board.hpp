#pragma once

#include "level/rules/board.hpp"

#include <functional>
#include <utility>

namespace qm {

/// A board that shows a rule which knows no clips, its `Model`: a move on one of its parts changes the
/// model, the board shows the whole model again, and a move that solves the model solves the board.
template <class Model>
class ModelBoard : public Board {
public:
    explicit ModelBoard(const BoardSite& site, Model start = {}, Duration pauseWhenSolved = {})
        : Board(site), model(std::move(start)), pauseWhenSolved_(pauseWhenSolved) {}

protected:
    /// Puts the model on the clips.
    virtual void show() const = 0;

    /// Makes each press or click (`kind`) on `part` a move: `move` changes the model, and sets off the sound
    /// or the motion that goes with it; `onward` follows a move that leaves the model unsolved.
    void onMove(const Clip& part, Pointer kind, std::function<void()> move,
                std::function<void()> onward = {}) {
        auto played = [this, move = std::move(move), onward = std::move(onward)] {
            move();
            show();
            if (model.solved())
                return solve(pauseWhenSolved_);
            if (onward)
                onward();
        };
        if (kind == Pointer::press)
            onPress(part, std::move(played));
        else
            onClick(part, std::move(played));
    }

    Model model;

private:
    Duration pauseWhenSolved_;
};

} // namespace qm
