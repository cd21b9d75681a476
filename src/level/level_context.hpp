#pragma once

#include "level/common_code.hpp"
#include "level/level_sounds.hpp"
#include "platform/package/package.hpp"

#include <optional>
#include <string>

namespace qm {

struct LevelDefinition;

/// What every screen and component of a loaded level works with.
class LevelContext {
public:
    LevelContext(CommonCode& common, const LevelDefinition& level, Package own, const Clip& root);

    // Classes and texts come from the level's package, or else from the common ones.

    /// Makes an instance in `holder`, named `name` or else after its class.
    Clip add(const Clip& holder, std::string_view className, std::string_view name = {}) const;
    /// Has the pictures got ready of a class that may soon be laid over the level.
    void prepare(std::string_view className, int frame = 1) const { prepare(gameMc, className, frame); }
    /// The same, for an instance to be made in `holder`.
    void prepare(const Clip& holder, std::string_view className, int frame = 1) const {
        holder.prepare(getClass(className), frame);
    }
    bool hasClass(std::string_view className) const { return static_cast<bool>(getClass(className)); }
    std::optional<std::string> findText(const std::string& key) const;
    /// A missing text is a fault.
    std::string text(const std::string& key) const;

    const Package package;
    CommonCode& objCommon;
    Stage& stage;
    LevelHelp& help;
    const LevelDefinition& definition;
    const int walkNO; ///< the level's number
    const Clip gameMc;
    LevelSounds sounds;

private:
    Symbol getClass(std::string_view className) const;
};

} // namespace qm
