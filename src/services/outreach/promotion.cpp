#include "services/outreach/promotion.hpp"

#include "platform/display/stage.hpp"
#include "platform/files/files.hpp"
#include "platform/paint/trial_drawing.hpp"

namespace qm {
namespace {

constexpr std::string_view listFile = "NewReleaseAlert.xml";
constexpr std::size_t largestPackage = 4 << 20;
/// Its pictures are drawn once as large as on a screen twice the stage's size, and must be done in time;
/// our own art is drawn in a tenth of this.
constexpr double trialScale = 2;
constexpr Duration drawingBudget = 1s;

/// The package's root clip, or nothing if the archive is no promotion package. A package is art only, and
/// the art is held to what our packer writes.
Symbol readPictures(std::string_view archive) try {
    const Symbol root = Package::readFromOutside(archive).getClass("NewlyReleased");
    const Stage easel;
    if (!root || !easel.root().add(root).find("newRelease"))
        return {};
    return drawsInTime(root.package, trialScale, drawingBudget) ? root : Symbol();
} catch (const PackageError&) {
    return {};
}

} // namespace

Promotion::Promotion(const OutreachContext& context)
    : context_(context), packageAddress_(uncached(context.host.options.addresses.promotion, packageFile,
                                                  context.host.stage.now(), "g")) {}

void Promotion::PromoteGame() {
    CheckPromoNum();
    const Host& host = context_.host;
    transfer_ =
        host.network.get({.address = uncached(host.options.addresses.promotion, listFile, host.stage.now()),
                          .onDone = [this](const Response& answer) { PromoteXML_Complete(answer); }});
}

void Promotion::ChangeOrder() {
    if (!isXmlComplete())
        return;
    CheckPromoNum();
    if (promotesThisGame())
        CheckPromoNum();
}

std::string Promotion::link() const {
    return isXmlComplete() ? list_[slot_].PromoURL : context_.host.options.links.promotionFallback;
}

Clip Promotion::showPicture(const Clip& holder) const {
    if (!isXmlComplete())
        return {};
    const Clip newRelease = holder.add(pictures_)["newRelease"];
    newRelease.gotoAndStop(slot_);
    return newRelease;
}

bool Promotion::promotesThisGame() const {
    return list_[slot_].PromoAirID == context_.host.options.storeId;
}

void Promotion::CheckPromoNum() {
    SettingsRecord& settings = context_.settings;
    slot_ = settings[key::lastPromotionSlot] % NewReleaseList::PromoRange + 1;
    settings.set(key::lastPromotionSlot, slot_);
    settings.MainStorage();
}

void Promotion::PromoteXML_Complete(const Response& answer) try {
    std::optional<NewReleaseList> list = NewReleaseList::parse(answer.body);
    if (!list)
        return;
    list_ = std::move(*list);
    if (isOlder(context_.settings[key::promotionChange], list_.ChangeID))
        ChangePromo();
    load_Promotion();
} catch (const FileError& error) {
    context_.host.system.warn(error.what());
}

void Promotion::ChangePromo() {
    Files& storage = context_.host.storage;
    if (!storage.exists(packageFile))
        return;
    storage.remove(packageFile);
    slot_ = 1;
    context_.settings.setUnsaved(key::lastPromotionSlot, slot_);
}

void Promotion::load_Promotion() {
    context_.settings.set(key::promotionChange, list_.ChangeID);
    context_.settings.MainStorage();

    const Host& host = context_.host;
    std::optional<std::string> cached;
    try {
        cached = host.storage.read(packageFile);
    } catch (const UnfitFileError& error) {
        // Something that is no package, or too large to be one, stands where the cache goes: it is fetched
        // anew.
        host.system.warn(error.what());
        host.storage.remove(packageFile);
    }
    if (!cached)
        transfer_ =
            host.network.get({.address = packageAddress_,
                              .onDone = [this](const Response& answer) { Promo_SERVER_Complete(answer); },
                              .sizeLimit = largestPackage});
    else if (Symbol pictures = readPictures(*cached))
        Promo_READ_Complete(std::move(pictures));
    else
        host.storage.remove(packageFile); // or it would stand in the way of a sound one for good
}

void Promotion::Promo_SERVER_Complete(const Response& answer) try {
    Symbol pictures = readPictures(answer.body);
    if (!pictures)
        return;
    context_.host.storage.replace(packageFile, answer.body);
    Promo_READ_Complete(std::move(pictures));
} catch (const FileError& error) {
    context_.host.system.warn(error.what());
}

void Promotion::Promo_READ_Complete(Symbol pictures) {
    pictures_ = std::move(pictures);
    if (promotesThisGame())
        ChangeOrder();
}

} // namespace qm
