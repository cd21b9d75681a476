#pragma once

#include "platform/display/clip.hpp"

namespace qm {

class OnlineSurroundings;

/// Tells the player that the cloud save is being fetched, or that it could not be.
class RetrievePopup {
public:
    RetrievePopup(Clip clip, OnlineSurroundings& game);
    RetrievePopup(const RetrievePopup&) = delete;
    RetrievePopup& operator=(const RetrievePopup&) = delete;

    /// The busy page. It has no close button, so whoever shows it must also end it.
    void ShowRetrievePop() const { showPage(true); }
    void ShowRetrievePopErr() const { showPage(false); }
    void hide() const;

private:
    void showPage(bool busy) const;

    Clip clip_;
};

} // namespace qm
