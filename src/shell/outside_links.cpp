#include "shell/outside_links.hpp"

#include "platform/host.hpp"
#include "platform/options.hpp"

namespace qm {

void OutsideLinks::rateusFun() const {
    host_.system.openLink(host_.options.links.store);
}

void OutsideLinks::contact(Contact way) const {
    const Links& links = host_.options.links;
    switch (way) {
    case Contact::EmailXol1: return writeToMaker();
    case Contact::FbXol1: return host_.system.openLink(links.social);
    case Contact::InstaXol1: return host_.system.openLink(links.photos);
    case Contact::TweetXol1: return host_.system.openLink(links.messages);
    case Contact::WatsappXol1: return host_.system.openLink(links.chat);
    }
}

void OutsideLinks::writeToMaker() const {
    const Mail& mail = host_.options.mail;
    std::string address = "mailto:" + mail.to;
    const char* separator = "?cc=";
    for (const std::string& copy : mail.copies) {
        address += separator + copy;
        separator = ",";
    }
    host_.system.openLink(address);
}

void OutsideLinks::openWalkthroughPage(int level) const {
    host_.system.openLink(host_.options.links.walkthrough(level));
}

} // namespace qm
