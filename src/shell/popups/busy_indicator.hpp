#pragma once

#include "platform/display/clip.hpp"

namespace qm {

/// Covers whatever screen is shown with a sign that the game is at work.
inline void startanim(const Clip& shell) {
    shell["LoaderAnim"].show();
    shell["LoaderAnim.Mc"].play();
}

inline void stopanim(const Clip& shell) {
    shell["LoaderAnim"].hide();
    shell["LoaderAnim.Mc"].stop();
}

} // namespace qm
