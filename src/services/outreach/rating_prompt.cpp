#include "services/outreach/rating_prompt.hpp"

namespace qm {

bool isRatingDue(int level, bool hasRated) {
    return level == 10 || level == 20 || (!hasRated && (level == 5 || level == 15));
}

void RateStrategy(const OutreachContext& context, const Clip& RatePanel, int level) {
    if (!isRatingDue(level, context.settings[key::ratingChosen]))
        return;
    RatePanel.show();
    context.closeOn(Pointer::press, RatePanel["closeBtn"], RatePanel);
    context.closeOn(Pointer::press, RatePanel["loginBtn"], RatePanel, [&context] {
        context.settings.set(key::ratingChosen, true);
        context.openLink(context.host.options.links.store);
    });
    context.settings.set(key::starRating, 0);
    context.settings.MainStorage();
}

} // namespace qm
