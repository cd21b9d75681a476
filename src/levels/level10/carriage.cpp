#include "levels/level10/carriage.hpp"

#include <utility>

namespace qm::level10 {
namespace {

bool pass(int& from, int& to) {
    if (from == Carriage::empty || to != Carriage::empty)
        return false;
    std::swap(from, to);
    return true;
}

} // namespace

bool Carriage::travel(int direction) {
    if (stop + direction < 0 || stop + direction > lastStop)
        return false;
    stop += direction;
    return true;
}

bool Carriage::lift(int benchHolder) {
    const int above = benchHolder - stop;
    return above >= 1 && above <= std::ssize(load) && pass(bench[benchHolder - 1], load[above - 1]);
}

bool Carriage::lower(int carriageHolder) {
    return pass(load[carriageHolder - 1], bench[carriageHolder + stop - 1]);
}

} // namespace qm::level10
