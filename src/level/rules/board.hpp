#pragma once

#include "level/rules/gated_timers.hpp"
#include "level/rules/level.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qm {

/// Where the framework puts a board. A board only hands it on to its base.
struct BoardSite {
    Level& level;
    Stage& stage;
    InputGate& gate;
    Clip clip;
    /// Saves the win, and goes on after the delay.
    std::function<void(Duration delay)> onSolved;
};

/// The glow of a selected piece.
inline constexpr Glow selectionGlow{.rgb = 0x00ffff, .alpha = 1, .blur = 20};

/// Something that is played move by move: the board of a puzzle view, or a mechanism in an object.
///
/// A board shows a layout and takes moves, and the framework does the rest. It is made afresh on every
/// visit, and its listeners and timers end when it is reset, solved, skipped or left.
class Board {
public:
    explicit Board(BoardSite site);
    virtual ~Board();

    /// Ends what runs and lays the board out anew.
    void reset();
    /// Ends what runs; the board takes no more moves.
    void stop();

protected:
    /// Shows the start layout and listens for moves.
    virtual void setUp() = 0;

    /// These give the part the hand cursor too.
    void onPress(const Clip& part, std::function<void()> listener);
    void onClick(const Clip& part, std::function<void()> listener);
    /// The pointer let go over the part, wherever it was pressed.
    void onRelease(const Clip& part, std::function<void()> listener);
    /// Call it with the winning move, or from the end of a gated motion that the move started: the win is
    /// saved at once, and input stays off through `pause` and whatever follows.
    void solve(Duration pause = {});

    Level& level;
    const Clip clip;   ///< the puzzle clip, or the object
    Timers timers;     ///< for what runs while the player plays on
    GatedTimers gated; ///< for what the player must wait for

private:
    void listen(const Clip& part, Pointer kind, std::function<void()> listener);

    std::function<void(Duration)> onSolved_;
    std::vector<std::pair<Clip, Pointer>> listening_;
};

using BoardMaker = std::function<std::unique_ptr<Board>(const BoardSite&)>;

/// `board<SwapBoard>(layout)` makes `SwapBoard(site, layout)` on each visit. The arguments are kept for
/// good, so the board may refer to them.
template <class Kind, class... Arguments>
BoardMaker board(Arguments... arguments) {
    return [=](const BoardSite& site) { return std::make_unique<Kind>(site, arguments...); };
}

} // namespace qm
