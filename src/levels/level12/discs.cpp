#include "levels/level12/discs.hpp"

#include <algorithm>

namespace qm::level12 {
namespace {

// clang-format off

/// The first that holds both places turns; the last holds them all.
const std::vector<Ring> rings{
    {1, 2, 3, 4, 5, 6},
    {7, 8, 9, 10, 11, 12},
    {7, 1, 8}, {8, 2, 9}, {9, 3, 10}, {10, 4, 11}, {11, 5, 12}, {12, 6, 7},
    {1, 2, 3, 4, 5, 6, 12, 11, 10, 9, 8, 7},
};

// clang-format on

} // namespace

bool Discs::match(int first, int second) {
    const int face = faces[first - 1];
    if (face != faces[second - 1])
        return false;
    if (face <= pictures)
        faces[first - 1] = faces[second - 1] = face + pictures;
    return true;
}

bool Discs::solved() const {
    return std::ranges::min(faces) > pictures;
}

const Ring& ringThrough(int first, int second) {
    return *std::ranges::find_if(rings, [=](const Ring& ring) {
        return std::ranges::count(ring, first) > 0 && std::ranges::count(ring, second) > 0;
    });
}

} // namespace qm::level12
