#pragma once

#include "economy/surroundings.hpp"
#include "platform/display/clip.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace qm {

inline constexpr std::string_view buttonSound = "clicknew1";

/// Replaces what the holder has by a hidden panel of that class.
Clip buildPanel(EconomySurroundings& game, const Clip& holder, std::string_view className,
                std::string_view name);
/// Shows a panel with its entrance, which its art has from frame 2 on.
void popUp(const Clip& panel);
/// Gives a button the click sound and its one action.
void onTap(EconomySurroundings& game, const Clip& button, std::function<void()> action);
/// An amount as a reward shows it: "+2".
std::string gain(int amount);

} // namespace qm
