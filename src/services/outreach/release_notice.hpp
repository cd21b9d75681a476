#pragma once

#include "services/outreach/outreach_context.hpp"

// The two places where the promotion is seen. Both have the clips of assets/kit/new_release.svg.

namespace qm {

class Promotion;

/// Runs `yes` if the player agrees to go to a store page.
using StoreQuestion = std::function<void(std::function<void()> yes)>;

/// On the start-up screens, where the shell's `askpanel` puts the question.
void showNoticeAtStartUp(const OutreachContext& context, const Promotion& promotion, const Clip& shell);

/// On a level-complete panel, with the game that comes next.
void xmlfun(const OutreachContext& context, Promotion& promotion, const Clip& mcGameCong, StoreQuestion ask);

} // namespace qm
