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

/// Analytics, the promotion, the update and rating prompts and the carousel in their place: which start-up
/// step, screen or completion sets off which.
class Outreach {
public:
    Outreach(const ShellContext& shell, Analytics& analytics, ConfirmPopup& confirm,
             const TitleScreen& title);

    void levelCompleted(const LevelResult& result);
    void prepareLevelEnd(int level) const;

private:
    void start();
    void followStartUp();

    const ShellContext& shell_;
    Analytics& analytics_;
    ConfirmPopup& confirm_;
    OutreachContext context_;
    Carousel carousel_{context_};
    // Made at the second start-up step.
    std::optional<Promotion> promotion_;
    std::optional<UpdatePrompt> update_;
};

} // namespace qm
