#pragma once

#include "platform/display/clip.hpp"

#include <functional>

namespace qm {

class Audio;
class Library;
class Record;
class Stage;

/// How a level ended.
struct LevelResult {
    int level = 0;
    int starCount = 0;
    int timeValue = 0; ///< seconds of play
    /// The level-complete panel. The level has filled in all but `txtCoins` and `foodtxt`.
    Clip mcGameCong;
};

/// The ways to the maker that the in-level settings panel offers.
enum class Contact { EmailXol1, FbXol1, InstaXol1, TweetXol1, WatsappXol1 };

/// What a level needs of the shell. An operation that unloads the level hands it to `Stage::retire`.
class LevelShell {
public:
    virtual ~LevelShell() = default;

    /// Makes this the running level's record in its block, and writes the block's file.
    virtual void storeData1(const Record& record) = 0;
    virtual bool isCompleted(int level) const = 0;
    /// Records a completion and has it on disk on return; only then does the level clear its record.
    virtual void shared_object(const LevelResult& result) = 0;
    /// Has the pictures of what the shell shows over the level-complete screen got ready.
    virtual void prepareLevelEnd(int level) = 0;

    /// Leaves the level for the map.
    virtual void GotoLevels() = 0;
    /// Whether there is a level after this one to go on to.
    virtual bool hasNextLevel(int level) const = 0;
    /// Leaves the level and loads the one after it.
    virtual void gotoNextLevel() = 0;
    virtual void exitFun() = 0;
    virtual void rateusFun() = 0;
    virtual void contact(Contact way) = 0;
};

/// The coins, food and paid help of the running level. A callback may be kept past the level's end.
class LevelHelp {
public:
    using Callback = std::function<void(bool granted)>;

    virtual ~LevelHelp() = default;

    virtual int totalCoins() const = 0;
    /// Whether the running level was skipped with coins.
    virtual bool lskipvar() const = 0;
    /// Opens the shop.
    virtual void store_reset() = 0;

    /// Fills in the title art, and shows `btnPlay` once the level's food is paid.
    virtual void foodfunction(int level, const Clip& TitleBG, const Clip& btnPlay) = 0;
    virtual bool isFed(int level) const = 0;
    virtual void Energy_Countde1(int level) = 0;

    /// Adds the hot spot's key to `SarrShownHint`, whether or not it is there already.
    virtual void recordVisit(int level, int spot) = 0;
    /// Whether the key is in `SarrShownHint` (kind 0) or `ZSarrShownHint` (any other kind).
    virtual bool isHintPaid(int level, int id, int kind) const = 0;
    virtual void deductHintPuzzleCoins(Callback callback, int level, int id, int kind) = 0;
    virtual void reduceHint(Callback callback, int level) = 0;

    virtual int skipPrice(int level) const = 0;
    /// Whether the key is in `SSKarrShownHint`.
    virtual bool isSkipPaid(int level, int puzzle) const = 0;
    virtual void deductSkipPuzzleCoins(int level, int puzzle, Callback callback) = 0;
    virtual void reduceSkip(int level, int puzzle, Callback callback) = 0;
    virtual void skippuzzlefun(int level, int puzzle, Callback callback) = 0;
    virtual void deductSkiplevelkeys(Callback callback) = 0;
    virtual void walkthroughFun(int level) = 0;
};

/// What the shell, the running level and the in-level panels share. The shell owns the one instance.
struct CommonCode {
    Stage& stage;
    Audio& audio;
    const Library& library; ///< the packages loaded at start-up, Kestrove_CUI among them
    LevelShell& rootAccess;
    LevelHelp& help;

    /// The level clock stands still while this is set.
    bool pausevar = false;
    /// Working copies: the shell sets them before a level loads and takes them back when the level is
    /// left or suspended.
    bool effctsound = true;
    bool bgsoundon = true;
};

} // namespace qm
