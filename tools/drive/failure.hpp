#pragma once

#include <stdexcept>

namespace qm::drive {

/// A command could not be carried out, or what it expected does not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace qm::drive
