#pragma once

#include <limits>
#include <memory>
#include <string>

namespace qm {

struct Sound {
    std::string name;
    std::shared_ptr<const std::string> ogg; ///< null when the package has no sound of that name

    explicit operator bool() const { return ogg != nullptr; }
};

class Audio {
public:
    /// Names one playing of a sound. 0 names none, and one that has ended is harmless.
    using Channel = int;
    static constexpr int forever = std::numeric_limits<int>::max();

    virtual ~Audio() = default;

    /// Plays the sound `times` times in a row, at a volume from 0 to 1.
    virtual Channel play(const Sound& sound, double volume, int times) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace qm
