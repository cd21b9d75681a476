#pragma once

#include "shell/timeline.hpp"

namespace qm {

/// Covers whatever screen is shown with a sign that the game is at work.
inline void startanim(const Timeline& timeline) {
    timeline["LoaderAnim"].show();
    timeline["LoaderAnim.Mc"].play();
}

inline void stopanim(const Timeline& timeline) {
    timeline["LoaderAnim"].hide();
    timeline["LoaderAnim.Mc"].stop();
}

} // namespace qm
