#pragma once

#include "fake_shell.hpp"
#include "workshop.hpp"

#include "drive/sight.hpp"
#include "level/level_root.hpp"

#include <gmock/gmock.h>

#include <memory>

namespace qm::workshop {

using testing::ElementsAre;
using testing::IsEmpty;
using Members = std::initializer_list<std::pair<std::string_view, Value>>;

/// Plays the workshop with the real interface and real pointer events, inside a `FakeShell`.
class Workshop : public testing::Test {
protected:
    Workshop();
    ~Workshop() override;

    /// Loads the level on a record, as far as its start screen.
    void load(const Record& record);
    /// Continues a game that has read its intro, stands in `view` and holds `items`.
    void resumeIn(std::string_view view, Members counters = {}, std::initializer_list<Value> items = {});
    /// Loads the level anew on what it has saved so far, and continues.
    void interrupt();

    void wait(Duration length) { stage.advanceTo(stage.now() + length); }
    /// Lets no time pass.
    void click(std::string_view target);
    /// Lets every animation end.
    void tap(std::string_view target);
    void press(std::string_view target) { stage.pointerPress(drive::requireReach(stage, clip(target))); }
    void release() { stage.pointerRelease(stage.pointer()); }
    /// Carries the item in that slot to a point, and lets no time pass after the release.
    void drag(std::string_view slot, Point to);

    Clip clip(std::string_view target) { return drive::requireVisible(stage.root(), target); }
    bool shows(std::string_view target) {
        return static_cast<bool>(drive::findVisible(stage.root(), target));
    }
    Point middleOf(std::string_view target) { return clip(target).bounds().centre(); }
    bool marks(std::string_view mark, std::string_view target);
    bool inputIsOn() { return clip("gameMc").input() == Input::on; }
    int counter(Counter which) { return root->record()[which.key].asInt(); }
    /// What the slots show, from the first.
    std::vector<int> strip();
    /// The calls to the shell since the last look.
    std::vector<std::string> calls() { return std::exchange(shell.calls, {}); }

    LevelDefinition level = definition();
    Stage stage;
    FakeShell shell;
    Library library;
    CommonCode common{stage, shell, library, shell, shell};
    std::unique_ptr<LevelRoot> root;
};

} // namespace qm::workshop
