#include "levels/level07/rooms.hpp"

namespace qm::level07 {

// clang-format off

View findingPlace(std::string_view label, std::string_view scene, int spot, std::string_view name, Step taken,
                  int item) {
    return {
        .label = label,
        .back = scene,
        .spot = spot,
        .objects = {pickUp(name, taken, item)},
        .hints = {{taken.counter < taken.value, freeMark(name)}, {otherwise, backMark()}},
    };
}

View container(std::string_view label, std::string_view name, std::string_view contentClip, Counter counter,
               Cue sound, int content) {
    return {
        .label = label,
        .objects = {{name, {
            {"a1", AwaitTap{{counter, 1}, sound}},
            {"a2", OfferItem{{counter, 2}, content, "mc"}},
        }}},
        .hints = {{counter < 1, freeMark(name)}, {counter < 2, freeMark(contentClip)}, {otherwise, backMark()}},
    };
}

// clang-format on

} // namespace qm::level07
