#include "level/play/puzzle_run.hpp"

#include "level/hints/hint_panel.hpp"
#include "level/play/play.hpp"

namespace qm {
namespace {

constexpr Duration pauseAfterReward = 20ms;

struct SkipQuestion {
    std::string_view className, price, balance, yes, no;
};

constexpr SkipQuestion ownPopup{"Puzzleskip", "mc.txt", "balance", "btn1", "btn2"};
constexpr SkipQuestion shopPopup{"mcSkipPuzzleContainer_mc", "mcSkipPuzzle.mc.txt", "mcSkipPuzzle.balance",
                                 "mcSkipPuzzle.btnConfirm", "mcSkipPuzzle.btnClose"};

} // namespace

PuzzleRun::PuzzleRun(Play& play, const Puzzle& puzzle, GatedTimers& gated)
    : play_(play), context_(play.context), puzzle_(puzzle), route_(play.definition.habits.skip),
      gated_(gated), clip_(play.gameMc()[puzzle.clip]) {}

void PuzzleRun::begin() {
    if (play_.isDone(puzzle_.solved))
        return hk123();
    board_ =
        puzzle_.board({play_, context_.stage, play_.gate, clip_, [this](Duration pause) { solve(pause); }});
    board_->reset();
    skipCount1();
    play_.gameMc().prepare(puzzle_.returnTo);
}

void PuzzleRun::end() {
    if (board_)
        board_->stop();
    skippanels_.remove();
    puzzleSkip1_.remove();
}

void PuzzleRun::skipCount1() {
    const bool inTwoParts = route_ == SkipRoute::skipThisPuzzle;
    skippanels_ = context_.add(play_.screen["scont"], inTwoParts ? "PuzzleBase" : "skippanel", "skippanels");
    const Clip skipbtn =
        inTwoParts ? context_.add(skippanels_, "btnskip", "skipbtn") : skippanels_["skipbtn"];
    skipbtn["sicon.txt"].setText(context_.help.skipPrice(context_.walkNO));
    // A skip that costs nothing shows no price on its button either.
    skipbtn["sicon"].setVisible(route_ != SkipRoute::free);
    play_.updateCoins();

    skipbtn.on(Pointer::click, [this] { add_skip1fun(); });
    skippanels_["Bg_hint"].on(Pointer::press, [this] { play_.hints.BghintFun(); });
    skippanels_["hintbtn"].on(Pointer::click, [this] {
        openHintPanel(context_, play_.screen, puzzle_.rules, HintHeading::rules, puzzle_.rulesBand);
    });
    skippanels_["resetbtn"].on(Pointer::press, [this] {
        play_.playsound(puzzle_.resetSound);
        board_->reset();
    });
}

void PuzzleRun::add_skip1fun() {
    play_.playsound(clickSound);
    if (!context_.help.isSkipPaid(context_.walkNO, puzzle_.videoID1))
        confirmSkip();
    else if (route_ == SkipRoute::shopPopup)
        skip();
    else
        context_.help.reduceSkip(context_.walkNO, puzzle_.videoID1, PuzzleSkip1Fun());
}

void PuzzleRun::confirmSkip() {
    const SkipQuestion& popup = route_ == SkipRoute::shopPopup ? shopPopup : ownPopup;
    puzzleSkip1_ = context_.add(play_.screen["overlays"], popup.className, "puzzleSkip1");
    puzzleSkip1_.show();
    // A free skip charges nothing, so its popup shows no price to pay.
    if (route_ == SkipRoute::free)
        puzzleSkip1_.gotoAndStop("free");
    else
        puzzleSkip1_[popup.price].setText(context_.help.skipPrice(context_.walkNO));
    puzzleSkip1_[popup.balance].setText(context_.help.totalCoins());

    const auto close = [this] {
        play_.playsound(clickSound);
        puzzleSkip1_.remove();
    };
    puzzleSkip1_[popup.no].on(Pointer::press, close);
    puzzleSkip1_[popup.yes].on(Pointer::press, [this, close] {
        close();
        yes_Skip1();
    });
}

void PuzzleRun::yes_Skip1() {
    if (route_ == SkipRoute::free)
        skip();
    else if (route_ == SkipRoute::skipThisPuzzle)
        context_.help.skippuzzlefun(context_.walkNO, puzzle_.videoID1, PuzzleSkip1Fun());
    else
        context_.help.deductSkipPuzzleCoins(context_.walkNO, puzzle_.videoID1, PuzzleSkip1Fun());
}

LevelHelp::Callback PuzzleRun::PuzzleSkip1Fun() {
    return answers_.ifGranted([this] { skip(); });
}

void PuzzleRun::skip() {
    solve({}, true);
}

void PuzzleRun::solve(Duration pause, bool skipped) {
    end();
    gated_.after(pause, [this, skipped] { playReward(skipped); });
    play_.updateCoins();
    play_.advance(puzzle_.solved);
}

void PuzzleRun::playReward(bool skipped) {
    clip_.gotoAndStop("a2");
    play_.advance(afterSolving(1));
    const Clip reward = clip_[puzzle_.reward];
    const auto handOn = [this] { gated_.after(pauseAfterReward, [this] { hk123(); }); };
    if (skipped && play_.definition.habits.skipPassesOverReward) {
        reward.gotoAndStop("a2");
        handOn();
    } else {
        gated_.playOn(reward, handOn);
    }
}

void PuzzleRun::hk123() {
    play_.advance(afterSolving(2));
    play_.goTo(puzzle_.returnTo);
}

Step PuzzleRun::afterSolving(int stages) const {
    return {puzzle_.solved.counter, puzzle_.solved.value + (puzzle_.countsReward ? stages : 0)};
}

} // namespace qm
