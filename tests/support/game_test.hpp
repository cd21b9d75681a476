#pragma once

#include "drive/session.hpp"
#include "drive/sight.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace qm {

/// Plays the real game through the driver. A command that fails ends the test, with a script that
/// repeats it.
///
///     TEST_F(GameTest, AHintCostsACoin) {
///         setup.fromLevel = 1;
///         play("enter 1\n tap Bg_hint\n expect totalCoins 99");
///     }
class GameTest : public testing::Test {
protected:
    /// Is read when the game is first needed, which launches it.
    drive::Setup setup;

    drive::Session& session() { return session_ ? *session_ : session_.emplace(setup); }
    /// For the wall clock, the storage directory and the like.
    drive::Device& device() { return session().device(); }

    /// Gives the answer to the script's last command.
    Record play(std::string_view script) { return session().play(script); }
    /// The error of a script that must fail; empty if it does not.
    std::string refusal(std::string_view script) {
        try {
            play(script);
            return {};
        } catch (const drive::Failure& failure) {
            return failure.what();
        }
    }

    Record state() { return play("state"); }
    bool shows(std::string_view names) { return bool(drive::findVisible(device().stage().root(), names)); }
    /// A visible clip, found as the driver finds targets.
    Clip clip(std::string_view names) { return drive::requireVisible(device().stage().root(), names); }
    std::string text(const std::string& target) { return play("frame " + target)["text"].asText(); }
    int frame(const std::string& target) { return play("frame " + target)["frame"].asInt(); }
    /// The origin of a visible clip as the target "X Y": for a hint mark, or a press that input may refuse.
    std::string pointOf(std::string_view names) {
        const Point origin = clip(names).toStage({});
        return std::to_string(int(origin.x)) + " " + std::to_string(int(origin.y));
    }

    void TearDown() override {
        if (HasFailure() && session_)
            std::cerr << "To see it again:\n" << session_->reproduction();
    }

private:
    std::optional<drive::Session> session_;
};

} // namespace qm
