#pragma once

#include "platform/network/network.hpp"
#include "platform/package/package.hpp"
#include "services/outreach/outreach_context.hpp"
#include "services/outreach/remote_lists.hpp"

namespace qm {

/// Which of the maker's other games is promoted: the new-release list, the cached package with a picture
/// for each of its slots, and the slot whose turn it is. Any failure leaves it unready for the run.
class Promotion {
public:
    /// In the remote folder and in the storage directory alike.
    static constexpr std::string_view packageFile = "NewlyReleased-Land.qmp";

    explicit Promotion(const OutreachContext& context);

    /// Moves on to the next slot and fetches the list.
    void PromoteGame();
    /// Moves on to the next game, if the promotion is ready.
    void ChangeOrder();

    /// The promoted game's store page, or the fallback game's while the promotion is not ready.
    std::string link() const;
    /// Puts the promoted game's picture into `holder` and gives it; nothing while it is not ready.
    Clip showPicture(const Clip& holder) const;

private:
    bool isXmlComplete() const { return bool(pictures_); }
    bool promotesThisGame() const;
    void CheckPromoNum();
    void PromoteXML_Complete(const Response& answer);
    void ChangePromo();
    void load_Promotion();
    void Promo_SERVER_Complete(const Response& answer);
    void Promo_READ_Complete(Symbol pictures);

    const OutreachContext& context_;
    std::string packageAddress_;
    NewReleaseList list_;
    int slot_ = 1; ///< a cloud restore may change the saved one under a picture that is on show
    Symbol pictures_;
    Transfer transfer_;
};

} // namespace qm
