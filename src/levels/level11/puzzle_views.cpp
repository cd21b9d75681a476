// The three boards between the batteries and the cable car.

#include "levels/level11/turntable_board.hpp"
#include "levels/level11/views.hpp"
#include "levels/level11/wheel_board.hpp"

namespace qm::level11 {
namespace {

constexpr SwapStyle sliding(std::string_view prefix) {
    return {.prefix = prefix, .sound = clickSound, .travel = 500ms, .pauseWhenSolved = 300ms};
}

// clang-format off

constexpr int o = 13; // no tile

// The cable is five tiles wide, so it fits the board in two places.
const SwapPuzzle cable{
    .pieces = {o,  1,  2,  o,  o,  3,
               o,  4,  o,  5,  6,  7,
               8,  o,  o,  o,  9,  o,
               o, 10,  o, 11, 12,  o},
    .goals = {{1,  7, 11,  o,  o,  o,
               6,  4,  3,  8,  5,  o,
               o,  2,  9, 12,  o,  o,
               o, 10,  o,  o,  o,  o},
              {o,  1,  7, 11,  o,  o,
               o,  6,  4,  3,  8,  5,
               o,  o,  2,  9, 12,  o,
               o,  o, 10,  o,  o,  o}},
    .reach = gridNeighbours(6),
};

constexpr int x = 5; // no token

// Places 1 to 6 are one track and 7 to 11 another; only the turntable joins them.
const SwapPuzzle tracks{
    .pieces = {x, x, x, x, x, x,   x, 1, 2, 3, 4},
    .goals = {{3, 4, 2, 1, x, x,   x, x, x, x, x}},
    .reach = listedNeighbours({{2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5},
                               {8}, {7, 9}, {8, 10}, {9, 11}, {10}}),
};
constexpr Turntable turntable{.stops = {6, 7, 11, 3}, .piece = x};

} // namespace

std::vector<View> puzzleViews() {
    return {{
        .label = "zoom41",
        .back = "main3",
        .puzzle = Puzzle{.clip = "puz41", .board = board<SwapBoard>(cable, sliding("q")),
                         .solved = {puzzle13, 2}, .returnTo = "zoom13", .videoID1 = 1, .rules = "cable_rules"},
        .hints = {{always, picture(401, "cable")}},
    }, {
        .label = "zoom42",
        .back = "main3",
        .puzzle = Puzzle{.clip = "puz42", .board = board<WheelBoard>(),
                         .solved = {puzzle14, 3}, .returnTo = "zoom14", .videoID1 = 2, .rules = "wheel_rules"},
        .hints = {{always, picture(402, "wheels")}},
    }, {
        .label = "zoom43",
        .back = "main3",
        .spot = gateLockSpot,
        .puzzle = Puzzle{.clip = "puz43", .board = board<TurntableBoard>(tracks, turntable, sliding("i")),
                         .solved = {puzzle15, 1}, .returnTo = "main3", .videoID1 = 3, .rules = "token_rules",
                         .rulesBand = RulesBand::high},
        .hints = {{always, picture(403, "tokens")}},
    }};
}

// clang-format on

} // namespace qm::level11
