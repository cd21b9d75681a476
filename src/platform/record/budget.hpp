#pragma once

#include "platform/record/encoding.hpp"

namespace qm {

/// Holds one encoding or decoding to the limits. A cyclic value runs into them too.
class Budget {
public:
    explicit Budget(Limits limits) : limits_(limits) {}

    void requireDepth(int depth) const {
        if (depth > limits_.depth)
            throw EncodingError("the value is cyclic or nested too deeply");
    }

    void spend(std::size_t weight) {
        if (weight > limits_.weight - spent_)
            throw EncodingError("the value is too large");
        spent_ += weight;
    }

    std::size_t spent() const { return spent_; }

private:
    Limits limits_;
    std::size_t spent_ = 0;
};

} // namespace qm
