#pragma once

#include "services/outreach/carousel.hpp"
#include "services/outreach/promotion.hpp"
#include "services/outreach/update_prompt.hpp"
#include "shell/shell_context.hpp"

namespace qm {

class Analytics;
class ConfirmPopup;
class TitleScreen;
struct LevelResult;

/// Analytics, the promotion, the update and rating prompts and the carousel in their place: what a
/// completion sets off, and the steps that `GameShell::enter` takes on entering a start-up step or screen.
class Outreach {
public:
    Outreach(const ShellContext& shell, Analytics& analytics, ConfirmPopup& confirm,
             const TitleScreen& title);

    // Entry steps.
    /// Makes the promotion and the update prompt and starts analytics: the first of these steps.
    void start();
    /// From the fifth launch on.
    void promoteAtStartUp();
    void showNotice();
    /// Once the title has been reached on an earlier launch.
    void loadOffers();
    void decideReward();
    /// The carousel's button, on the title's panel of this visit.
    void enterTitle();

    void levelCompleted(const LevelResult& result);
    void prepareLevelEnd(int level) const;

private:
    const ShellContext& shell_;
    Analytics& analytics_;
    ConfirmPopup& confirm_;
    const TitleScreen& title_;
    OutreachContext context_;
    Carousel carousel_{context_};
    // Made at the second start-up step.
    std::optional<Promotion> promotion_;
    std::optional<UpdatePrompt> update_;
};

} // namespace qm
