#pragma once

#include "platform/time/timers.hpp"
#include "services/outreach/outreach_context.hpp"

namespace qm {

/// Slides through two other games and the maker's page in the store.
class Carousel {
public:
    explicit Carousel(const OutreachContext& context) : context_(context), timers_(context.host.stage) {}

    /// Opens the link popup's page "links", at the slide where it was left.
    void onclickmoreGames(const Clip& ConfirmMc);

private:
    void wireButtons();
    void slideTo(int page);
    void showControls() const;

    const OutreachContext& context_;
    Timers timers_;
    Clip popup_;
};

} // namespace qm
