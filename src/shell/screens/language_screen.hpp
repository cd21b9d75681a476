#pragma once

#include "shell/shell_context.hpp"

namespace qm {

/// The chooser of the 25 languages, each in its own script.
class LanguageScreen {
public:
    explicit LanguageScreen(const ShellContext& shell);

    /// Entry step: builds the screen anew.
    void enter();

private:
    void select(const Language& language);
    void markSelected() const;
    void close();

    const ShellContext& shell_;
    Clip LanguagePanel_;
};

/// Has every text of the game follow the language that the settings name.
void applySavedLanguage(const ShellContext& shell);

} // namespace qm
