#pragma once

#include "services/outreach/outreach_context.hpp"

namespace qm {

/// Whether completing this level, also in a replay, asks for a rating.
bool isRatingDue(int level, bool hasRated);

/// Shows `RatePanel` if the completed level is one after which the player is asked to rate the game.
void RateStrategy(const OutreachContext& context, const Clip& RatePanel, int level);

} // namespace qm
