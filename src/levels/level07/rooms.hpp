#pragma once

#include "level/rules.hpp"

namespace qm::level07 {

// Each room's scene, with its close-ups and the inner views of the items that are found there.
std::vector<View> tackleRoomViews();
std::vector<View> snugViews();

/// The close-up `label` of `scene`, in which the clip `name` is an item to take and nothing else happens.
View findingPlace(std::string_view label, std::string_view scene, int spot, std::string_view name, Step taken,
                  int item);

/// The inner view of an item that a tap opens: `counter` goes to 1, and to 2 when `content` is taken out.
View container(std::string_view label, std::string_view name, std::string_view contentClip, Counter counter,
               Cue sound, int content);

} // namespace qm::level07
