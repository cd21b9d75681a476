#pragma once

#include <string_view>

/// The framework's own keys in a level's record. The level's counters lie beside them.
namespace qm::levelKeys {

/// Present, with its own name as value, in a record that can be resumed.
inline constexpr std::string_view saved = "saved";
inline constexpr std::string_view labelname = "labelname"; ///< the view to resume
inline constexpr std::string_view timeCount = "timeCount"; ///< seconds played
inline constexpr std::string_view incval = "incval";       ///< percent for each milestone
inline constexpr std::string_view pcount = "pcount";       ///< percent reached
inline constexpr std::string_view puzzle45 = "puzzle45";   ///< 1 once the objectives were asked for

/// At each hint granted, the spot of the close-up last opened by it or hinted at.
inline constexpr std::string_view arrShownHint = "arrShownHint";
inline constexpr std::string_view Gobj10 = "Gobj10";             ///< the number of slots
inline constexpr std::string_view invShownHint = "invShownHint"; ///< the used slots...
inline constexpr std::string_view invFrameHint = "invFrameHint"; ///< ...and the item in each
inline constexpr std::string_view inven = "inven";               ///< with a number: one slot

} // namespace qm::levelKeys
