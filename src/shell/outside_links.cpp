#include "shell/outside_links.hpp"

#include "platform/display/stage.hpp"
#include "platform/host.hpp"
#include "platform/options.hpp"
#include "services/outreach/feedback_mail.hpp"

namespace qm {

void OutsideLinks::rateusFun() const {
    host_.system.openLink(host_.options.links.store);
}

void OutsideLinks::contact(Contact way) const {
    const Links& links = host_.options.links;
    switch (way) {
    case Contact::EmailXol1: return EmailXol1c();
    case Contact::FbXol1: return host_.system.openLink(links.social);
    case Contact::InstaXol1: return host_.system.openLink(links.photos);
    case Contact::TweetXol1: return host_.system.openLink(links.messages);
    case Contact::WatsappXol1: return host_.system.openLink(links.chat);
    }
}

void OutsideLinks::writeToMaker() const {
    host_.system.openLink(mailLink(host_.options.mail, {}));
}

void OutsideLinks::EmailXol1c() const {
    const MailTexts form = ContactDetails(texts_, host_.stage.language(), host_.options.version);
    host_.system.openLink(mailLink(host_.options.mail, form));
}

void OutsideLinks::openWalkthroughPage(int level) const {
    host_.system.openLink(host_.options.links.walkthrough(level));
}

} // namespace qm
