#pragma once

#include <array>
#include <vector>

namespace qm::level09 {

/// Four pairs of spools on a cloth of 7 by 4 cells, to be joined cell by cell. The cells are numbered along
/// the right threads, one colour after another. Cells and colours count from 1.
class Threads {
public:
    static constexpr int cells = 28;
    static constexpr int colours = 4;
    static constexpr int bare = 5; ///< the colour of a cell without thread

    Threads() { unpick(); }

    /// A tap on a spool begins its colour. A tap that cannot go on from the last one unpicks all that is
    /// not complete.
    void tap(int cell);

    int colourAt(int cell) const { return cloth_[cell - 1]; }
    /// Whether the cell is part of a complete thread or of the one being laid.
    bool isLaid(int cell) const;
    bool isComplete(int colour) const { return states_[colour - 1] == State::complete; }
    bool solved() const;

private:
    enum class State { waiting, begun, complete };

    void lay(int colour, int cell);
    bool trailFollows(int colour) const;
    void unpick();

    std::array<int, cells> cloth_{};
    /// Several colours may be begun, though only the first is laid.
    std::array<State, colours> states_{};
    std::vector<int> trail_;
};

} // namespace qm::level09
