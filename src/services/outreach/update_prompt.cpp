#include "services/outreach/update_prompt.hpp"

#include "platform/display/stage.hpp"
#include "services/outreach/remote_lists.hpp"

namespace qm {
namespace {

constexpr int rewardedHintPoints = 50;

} // namespace

UpdatePrompt::UpdatePrompt(const OutreachContext& context, const Clip& shell)
    : context_(context), shell_(shell) {
    const Clip updatepanel = shell["updatepanel"];
    updatepanel["goStoreBtn"].on(Pointer::click,
                                 [&context] { context.openLink(context.host.options.links.store); });
    updatepanel["closeBtn"].on(Pointer::click, [updatepanel] { updatepanel.hide(); });
    shell["rewardPanel.amount"].setText("+" + std::to_string(rewardedHintPoints));
    shell["rewardPanel.claim"].on(Pointer::click, [this] { ClaimBonus(); });
}

void UpdatePrompt::LoadExternalOffers() {
    const Host& host = context_.host;
    transfer_ = host.network.get({
        .address = uncached(host.options.addresses.versionList, "", host.stage.now()),
        .onDone = [this](const Response& list) { processUpdateXML(latestVersion(list.body, buildMarker)); },
    });
}

void UpdatePrompt::processUpdateXML(std::string latest) {
    version1_ = std::move(latest);
    if (isOlder(context_.host.options.version, version1_)) {
        shell_["updatepanel"].show();
        context_.settings.set(key::updateAnnounced, true);
        context_.settings.MainStorage();
    }
    if (shell_.label() == "gameselection")
        decideReward();
}

void UpdatePrompt::decideReward() const {
    const bool isLatest = version1_ == context_.host.options.version;
    shell_["rewardPanel"].setVisible(isLatest && context_.settings[key::updateAnnounced]);
}

void UpdatePrompt::ClaimBonus() const {
    shell_["rewardPanel"].hide();
    SettingsRecord& settings = context_.settings;
    settings.add(key::hintPoints, rewardedHintPoints);
    settings.set(key::updateRewardClaimed, true);
    settings.set(key::updateAnnounced, false);
    settings.MainStorage();
}

} // namespace qm
