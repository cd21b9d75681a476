#pragma once

#include "platform/display/clip.hpp"
#include "platform/text/language.hpp"
#include "platform/time/clock.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct StageState;

/// The clip tree with its clock and its pointer. It knows no window and no pixels: a host feeds it time
/// and pointer events, and has a `Renderer` paint it.
class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // For the game.

    Clip root() const;
    Duration now() const;
    Point pointer() const;
    /// Every localised text field shows this language from now on.
    void setLanguage(const Language& language);
    const Language& language() const;
    /// Keeps an object alive until the running handler has returned, so that a handler can do away
    /// with its own owner.
    void retire(std::shared_ptr<void> object);
    /// Reports that code and art disagree. The game plays on; the tests fail.
    void fault(std::string what);

    // For the host. Each call is one turn of the game: pending frame scripts run before it returns.

    /// Runs the frames and timers that fall due up to `time`, in order.
    void advanceTo(Duration time);
    /// When something next falls due; nothing while all is still.
    std::optional<Duration> nextWake() const;
    void pointerMove(Point position);
    void pointerPress(Point position);
    void pointerRelease(Point position);
    /// Ends a press without a release.
    void pointerCancel();
    /// Calls into the game from outside: for a key, the lifecycle, an answer from the network.
    void run(const std::function<void()>& handler);
    /// Has `check` run at the end of each of the calls above, for as long as the handle is kept.
    [[nodiscard]] std::shared_ptr<void> afterEachTurn(std::function<void()> check);

    /// The clip that a press at this point would go to.
    Clip clipAt(Point position) const;
    bool wantsHandCursor() const;
    /// The faults since the last call.
    std::vector<std::string> takeFaults();

    /// For the platform's own use.
    StageState& state() const { return *state_; }

private:
    std::unique_ptr<StageState> state_;
};

} // namespace qm
