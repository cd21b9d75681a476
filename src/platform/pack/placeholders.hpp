#pragma once

#include <map>
#include <string>

namespace qm::pack {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{...}` by its value: a variable, a sum, or a choice from a list. Throws `ValueError`.
std::string fillIn(std::string_view text, const Variables& variables);

} // namespace qm::pack
