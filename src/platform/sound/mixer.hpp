#pragma once

#include "platform/sound/audio.hpp"

#include <memory>

namespace qm {

/// Plays through the sound device, or keeps silent where there is none.
///
/// An effect is decoded when it is first played, and kept as long as its package. A sound too long to
/// decode within a frame is a tune: it is decoded while it plays, and takes the place of the tune before.
std::unique_ptr<Audio> openMixer();

} // namespace qm
