#pragma once

#include "level/common_code.hpp"
#include "platform/record/value.hpp"
#include "platform/sound/audio.hpp"

#include <set>
#include <string>
#include <vector>

namespace qm {

/// All that lies round a level. It notes what it is asked, and grants it unless told to wait.
struct FakeShell final : LevelShell, LevelHelp, Audio {
    std::vector<std::string> calls;
    std::set<std::string> paid;
    Record stored;
    LevelResult result;
    bool waits = false;
    Callback waiting;
    bool skipped = false;
    std::set<Channel> tunes;

    static std::string hintKey(int id, int kind) {
        return (kind == 0 ? "spot " : "hint ") + std::to_string(id);
    }
    void sell(const std::string& what, Callback callback) {
        calls.push_back("buy " + what);
        waiting = callback;
        if (waits)
            return;
        paid.insert(what);
        callback(true);
    }
    void replay(const Callback& callback) {
        calls.emplace_back("free");
        callback(true);
    }

    void storeData1(const Record& record) override {
        calls.emplace_back("store");
        stored = record;
    }
    bool isCompleted(int) const override { return false; }
    void shared_object(const LevelResult& ended) override {
        calls.emplace_back("complete");
        result = ended;
    }
    void prepareLevelEnd(int) override {}
    void GotoLevels() override {}
    bool hasNextLevel(int) const override { return true; }
    void gotoNextLevel() override {}
    void exitFun() override {}
    void rateusFun() override {}
    void contact(Contact) override {}

    int totalCoins() const override { return 7; }
    bool lskipvar() const override { return skipped; }
    void store_reset() override {}
    void foodfunction(int, const Clip&, const Clip& btnPlay) override { btnPlay.show(); }
    bool isFed(int) const override { return true; }
    void Energy_Countde1(int) override { calls.emplace_back("energy"); }
    void recordVisit(int, int spot) override { paid.insert(hintKey(spot, 0)); }
    bool isHintPaid(int, int id, int kind) const override { return paid.contains(hintKey(id, kind)); }
    void deductHintPuzzleCoins(Callback callback, int, int id, int kind) override {
        sell(hintKey(id, kind), callback);
    }
    void reduceHint(Callback callback, int) override { replay(callback); }
    int skipPrice(int) const override { return 5; }
    bool isSkipPaid(int, int) const override { return paid.contains("skip"); }
    void deductSkipPuzzleCoins(int, int, Callback callback) override { sell("skip", callback); }
    void reduceSkip(int, int, Callback callback) override { replay(callback); }
    void skippuzzlefun(int, int, Callback callback) override { sell("skip by the bridge", callback); }
    void deductSkiplevelkeys(Callback callback) override {
        skipped = true;
        sell("level skip", callback);
    }
    void walkthroughFun(int) override {}

    Channel play(const Sound&, double, int times) override {
        if (times == forever)
            tunes.insert(lastChannel_ + 1);
        return ++lastChannel_;
    }
    void stop(Channel channel) override { tunes.erase(channel); }
    void stopAll() override { tunes.clear(); }

private:
    Channel lastChannel_ = 0;
};

} // namespace qm
