#include "levels/level08/pairs.hpp"

namespace qm::level08 {

void Pairs::turnUp(int card) {
    if (missed_ || up_[card])
        return;
    up_.set(card);
    if (!unmatched_) {
        unmatched_ = card;
        return;
    }
    missed_ = *unmatched_ % pairCount != card % pairCount;
    unmatched_.reset();
}

} // namespace qm::level08
