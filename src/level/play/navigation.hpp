#pragma once

#include "level/play/shown_view.hpp"

#include <memory>

namespace qm {

/// The view in which a record resumes: the one saved, if the level has it, and else the first scene.
std::string_view resumeView(const LevelDefinition& level, const Record& record);

/// What a tap on the clip says in the view, or nothing.
std::string_view tapMessage(const Clip& tapped, const View& view, const Level& level);

/// Changes the view, and answers the taps that do: on hot spots, scene buttons, back and close.
class Navigation {
public:
    explicit Navigation(Play& play);

    void goTo(std::string_view label);
    void refresh();
    void end();

    // There is a view from the first `goTo` on.
    ShownView& shown() const { return *shown_; }
    const View& view() const { return shown_->view; }
    std::string_view lastFrame() const { return lastFrame_; }
    /// The back or close button, or the scene's own way out.
    Clip wayOut() const;
    /// As a tap on its hot spot does.
    void enterCloseUp(const View& closeUp);

private:
    void zoomFun(const Clip& tapped);
    void goBack();
    void closeInnerView();
    void enterScene(const Clip& button);
    void prepareNeighbours() const;

    Play& play_;
    Clip gameZoom_;
    Clip fade_;
    std::shared_ptr<ShownView> shown_;
    std::string_view lastFrame_;
};

} // namespace qm
