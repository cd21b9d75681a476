#pragma once

#include "level/common_code.hpp"
#include "platform/package/package.hpp"
#include "platform/record/value.hpp"

#include <memory>
#include <string>

namespace qm {

class GameMc;
struct LevelDefinition;

/// A loaded level, as the shell sees it.
///
///     auto level = std::make_shared<LevelRoot>(commonObj, *findLevel(n), package, MC);
///     level->stretchBy(45);
///     level->getAccess(record);
///     ...
///     level->removel();
///     storeData1(level->record());
///     stage.retire(std::move(level));
class LevelRoot {
public:
    /// Puts the level's clip into `holder`, 675 pixels high.
    LevelRoot(CommonCode& objCommon, const LevelDefinition& level, Package package, const Clip& holder);
    ~LevelRoot();

    /// Adds to the height of the level's clip.
    void stretchBy(double pixels);
    /// Takes the level's stored record, which is empty if there is none, and shows the start screen.
    void getAccess(Record bbj);

    /// "start", "cong" or the view shown.
    std::string label() const;
    /// False on the start screen and on the level-complete screen.
    bool inPlay() const;
    /// The live record. Clearing the level replaces it by another.
    Record record() const;

    /// Shows the coin balance anew. Harmless on any screen.
    void updateCoins();
    /// For the background: stops sounds, clock and drag. Harmless on any screen, and when repeated.
    void suspend();
    /// Undoes `suspend`, with the music from its start; after an advert it may come without one.
    void resume();
    /// Ends everything that runs and takes the level's clip off the stage. The record stays readable.
    void removel();

private:
    Clip clip_;
    std::unique_ptr<GameMc> gamecontainer_;
};

} // namespace qm
