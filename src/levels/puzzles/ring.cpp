#include "levels/puzzles/ring.hpp"

#include <utility>

namespace qm {

void turn(const Ring& ring, std::vector<int>& pieces) {
    int carried = pieces[ring.back() - 1];
    for (const int place : ring)
        std::swap(carried, pieces[place - 1]);
}

} // namespace qm
