#pragma once

#include "platform/network/network.hpp"
#include "services/outreach/outreach_context.hpp"

namespace qm {

/// Tells of a newer version, and rewards the player who was told and now runs it.
class UpdatePrompt {
public:
    /// `shell` holds `updatepanel` and `rewardPanel` on every frame.
    UpdatePrompt(const OutreachContext& context, const Clip& shell);

    /// Fetches the version list, whose answer may come on any screen.
    void LoadExternalOffers();
    /// Shows the reward panel if the reward is due, and else hides it.
    void decideReward() const;

private:
    void processUpdateXML(std::string latest);
    void ClaimBonus() const;

    const OutreachContext& context_;
    Clip shell_;
    std::string version1_; ///< the latest version; empty until the list has arrived
    Transfer transfer_;
};

} // namespace qm
