#pragma once

#include "shell/shell_context.hpp"

namespace qm {

/// Asks the player before the game opens a page outside itself.
class ConfirmPopup {
public:
    enum class Question { promotion = 1, walkthrough = 2 };

    explicit ConfirmPopup(const ShellContext& shell) : shell_(shell) {}

    /// Makes the popup anew, hidden.
    void build();
    /// Shows the question's page, whichever the popup was left on, and runs `yes` if the player agrees.
    void ConfirmFun(Question question, std::function<void()> yes);
    void hide() const { ConfirmMc_.hide(); }
    /// For the more-games carousel, which has the page "links" to itself.
    const Clip& clip() const { return ConfirmMc_; }

private:
    const ShellContext& shell_;
    Clip ConfirmMc_;
};

} // namespace qm
