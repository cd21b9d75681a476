#pragma once

#include "platform/display/stage_state.hpp"
#include "platform/paint/picture.hpp"

namespace qm {

/// One picture in its place on the screen.
struct Sprite {
    Picture picture;
    Matrix placement; ///< from the raster's pixels to the screen's
    double alpha = 1;
    std::vector<Polygon> masks; ///< on the screen
    bool dims = false;          ///< of a backdrop that dims what lies under it
    bool crest = false;         ///< of a panel's heading or close disc

    /// Whether its pixels go to the screen as they are.
    bool aligned() const { return placement == Matrix::translation({placement.e, placement.f}); }
};

/// What can be seen of the stage shown in that box of the screen, from the bottom up. Nothing reaches
/// beyond the box.
std::vector<Sprite> displayList(const StageState& stage, const Rect& stageBox);

/// The drawings that the wished-for frames may come to show, as `displayList` will ask for them.
std::vector<Picture> picturesFor(const std::vector<Wish>& wishes, const Rect& stageBox);

/// The language whose letter forms and direction a text field takes.
const Language& languageOf(const Node& field);

} // namespace qm
