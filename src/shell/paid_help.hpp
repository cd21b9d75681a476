#pragma once

#include "economy/economy.hpp"
#include "level/common_code.hpp"

namespace qm {

/// The economy as a level sees it. Neither module knows the other, so they meet here.
class PaidHelp final : public LevelHelp {
public:
    explicit PaidHelp(Economy& economy) : economy_(economy) {}

    int totalCoins() const override { return economy_.ledger().coins(); }
    bool lskipvar() const override { return economy_.ledger().isLevelSkipped(); }
    void store_reset() override { economy_.store_reset(); }

    void foodfunction(int level, const Clip& TitleBG, const Clip& btnPlay) override {
        economy_.foodfunction(level, {TitleBG, btnPlay});
    }
    bool isFed(int level) const override { return economy_.ledger().isFed(level); }
    void Energy_Countde1(int level) override { economy_.Energy_Countde1(level); }

    void recordVisit(int level, int spot) override { economy_.ledger().recordVisit(level, spot); }
    bool isHintPaid(int level, int id, int kind) const override {
        return economy_.ledger().isHintPaid(level, id, kind);
    }
    void deductHintPuzzleCoins(Callback callback, int level, int id, int kind) override {
        economy_.deductHintPuzzleCoins(std::move(callback), level, id, kind);
    }
    void reduceHint(Callback callback, int level) override { economy_.reduceHint(callback, level); }

    int skipPrice(int level) const override { return prices::puzzleSkip(level); }
    bool isSkipPaid(int level, int puzzle) const override {
        return economy_.ledger().isSkipPaid(level, puzzle);
    }
    void deductSkipPuzzleCoins(int level, int puzzle, Callback callback) override {
        economy_.deductSkipPuzzleCoins(level, puzzle, callback);
    }
    void reduceSkip(int level, int puzzle, Callback callback) override {
        economy_.reduceSkip(level, puzzle, callback);
    }
    void skippuzzlefun(int level, int puzzle, Callback callback) override {
        economy_.skippuzzlefun(level, puzzle, callback);
    }
    void deductSkiplevelkeys(Callback callback) override {
        economy_.deductSkiplevelkeys(std::move(callback));
    }
    void walkthroughFun(int level) override { economy_.walkthroughFun(level); }

private:
    Economy& economy_;
};

} // namespace qm
