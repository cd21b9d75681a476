#include "services/outreach/feedback_mail.hpp"

#include "platform/network/percent_encoding.hpp"
#include "platform/options.hpp"
#include "platform/package/package.hpp"

namespace qm {
namespace {

constexpr std::string_view versionPlace = "{0}";

std::string replaced(std::string text, std::string_view old, std::string_view fresh) {
    for (auto place = text.find(old); place != text.npos; place = text.find(old, place + fresh.size()))
        text.replace(place, old.size(), fresh);
    return text;
}

} // namespace

MailTexts ContactDetails(const Library& texts, const Language& language, std::string_view version) {
    const std::string form = texts.text("mail_body", language).value_or("");
    return {texts.text("mail_subject", language).value_or(""),
            replaced(form, versionPlace, std::string(version).append(buildMarker))};
}

std::string mailLink(const Mail& recipients, const MailTexts& texts) {
    std::string copies;
    for (const std::string& copy : recipients.copies)
        copies += (copies.empty() ? "" : ",") + percentEncoded(copy, "@");
    return "mailto:" + percentEncoded(recipients.to, "@") + "?cc=" + copies +
           "&subject=" + percentEncoded(texts.subj) +
           "&body=" + percentEncoded(replaced(texts.MySpecs, "\n", "\r\n"));
}

} // namespace qm
