#pragma once

#include <vector>

namespace qm {

/// Places, counted from 1, in the order in which pieces travel round them. A ring of two is a swap.
using Ring = std::vector<int>;

/// Moves each piece of the ring on to the next place, and the last to the first. `pieces[k]` is on place
/// k + 1.
void turn(const Ring& ring, std::vector<int>& pieces);

} // namespace qm
