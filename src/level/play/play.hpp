#pragma once

#include "level/hints/hint_engine.hpp"
#include "level/hints/hint_marks.hpp"
#include "level/level_context.hpp"
#include "level/play/input_gate.hpp"
#include "level/play/level_clock.hpp"
#include "level/play/message_line.hpp"
#include "level/play/navigation.hpp"
#include "level/play/top_bar.hpp"
#include "level/strip/held_items.hpp"

namespace qm {

/// One stretch of play, from Play or Continue until the level is completed or left.
///
/// It owns the components, which reach one another through it, and is the `Level` that a level's own code
/// sees. All progress lives in the record: a new `Play` on the same record shows the same game.
class Play final : public Level {
public:
    Play(LevelContext& levelContext, Record record, std::function<void()> onComplete);

    /// Starts clock and music, and shows the view to resume.
    void startgame();
    void suspend();
    void resume();
    /// Takes the interface off the stage. The handler that is running may go on, but changes no view.
    void end();
    bool hasEnded() const { return !screen; }

    void updateCoins();
    /// An item has landed or been used.
    void itemsChanged();

    int operator[](Counter counter) const override;
    void advance(Step step) override;
    Record record() const override { return record_; }
    bool isHeld(int item) const override { return items.inventory().slotOf(item) != 0; }
    void showProgress() override { topBar.showProgress(); }
    std::string_view view() const override { return navigation.view().label; }
    std::string_view lastFrame() const override { return navigation.lastFrame(); }
    Clip gameMc() const override { return context.gameMc; }
    void goTo(std::string_view label) override { navigation.goTo(label); }
    Clip overlay(std::string_view className) override { return context.add(screen["overlays"], className); }
    void tell(const Story& story) override;
    void complete() override { onComplete_(); }
    void Energy_Countde1() override { context.help.Energy_Countde1(context.walkNO); }
    void playsound(const Cue& cue) override { context.sounds.playsound(cue); }
    void stopMusic() override { context.sounds.stopMusic(); }
    void Mcfun(std::string_view name, Mood mood = Mood::puzzled) override { message.show(name, mood); }
    void GlowVisFalseFun() override { marks.hide(); }
    Timers& timers() override { return navigation.shown().timers; }
    GatedTimers& gated() override { return navigation.shown().gated; }

    /// Brings strip and view into line with the record.
    void refresh();

    LevelContext& context;
    const LevelDefinition& definition;
    const Clip screen; ///< the holders that lie over the views
    InputGate gate;
    MessageLine message;
    HintMarks marks;
    HintEngine hints;
    HeldItems items;
    TopBar topBar;
    LevelClock clock;
    Navigation navigation;

private:
    Record record_;
    std::function<void()> onComplete_;
};

} // namespace qm
