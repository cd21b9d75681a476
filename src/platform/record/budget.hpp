#pragma once

#include "platform/record/encoding.hpp"

namespace qm {

/// Holds one encoding or decoding to the limits. A cyclic value runs into them too.
class Budget {
public:
    static void requireDepth(int depth) {
        if (depth > maxValueDepth)
            throw EncodingError("the value is cyclic or nested too deeply");
    }

    void spend(std::size_t weight) {
        if (weight > maxValueWeight - spent_)
            throw EncodingError("the value is too large");
        spent_ += weight;
    }

    std::size_t spent() const { return spent_; }

private:
    std::size_t spent_ = 0;
};

} // namespace qm
