#pragma once

#include "level/level_context.hpp"
#include "platform/record/value.hpp"

#include <memory>

namespace qm {

class Play;

/// Takes a loaded level through its three screens (start, play, complete) and owns its record.
class GameMc {
public:
    GameMc(CommonCode& objCommon, const LevelDefinition& level, Package package, const Clip& root);

    /// Takes the stored record and shows the start screen.
    void fcall(Record bbj);

    std::string label() const { return context_.gameMc.label(); }
    bool inPlay() const { return play_ != nullptr; }
    Record record() const { return sharedobj_; }

    void updateCoins();
    void suspend();
    void resume();
    /// Stops every sound, and play if it runs.
    void removel();

private:
    void startHandler();
    void gameHandler();
    void congHandler();
    /// Replaces the record by an empty one, on disk too.
    void clean();
    void showScreen(std::string_view label);

    LevelContext context_;
    Record sharedobj_;
    std::shared_ptr<Play> play_;
};

} // namespace qm
