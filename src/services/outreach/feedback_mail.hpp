#pragma once

#include <string>
#include <string_view>

namespace qm {

class Library;
struct Language;
struct Mail;

/// What a mail to the maker is filled in with.
struct MailTexts {
    std::string subj;
    std::string MySpecs; ///< the body
};

/// The form of the feedback mail in the player's language, for this version of the game.
MailTexts ContactDetails(const Library& texts, const Language& language, std::string_view version);

/// The link that opens such a mail, as RFC 6068 has it.
std::string mailLink(const Mail& recipients, const MailTexts& texts);

} // namespace qm
