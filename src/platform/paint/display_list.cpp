#include "platform/paint/display_list.hpp"

#include "platform/paint/svg.hpp"

#include <glib.h>

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr double pressedButtonScale = 0.94;
constexpr double faintestAlpha = 1.0 / 255;

/// A clip may swell by this much before it is rasterised larger.
constexpr double tolerableSwelling = 1.3;
constexpr double mostMagnification = 4;

/// No raster holds more pixels than this many screens, or has a longer side than this.
constexpr double mostScreens = 5;
constexpr double longestSide = 16384;

const Language& languageOf(const Definition& art, bool isFigureOrName, const Language& stageLanguage) {
    const Language* fixed = art.text ? findLanguage(art.text->language) : nullptr;
    if (fixed)
        return *fixed;
    // Figures and names keep their place when the game is played from right to left.
    return isFigureOrName && stageLanguage.rightToLeft ? languages.front() : stageLanguage;
}

bool hasRightToLeftLetters(const std::string& words) {
    for (const char* at = words.c_str(); *at; at = g_utf8_next_char(at))
        if (const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
            script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW)
            return true;
    return false;
}

Matrix linearPart(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, 0, 0};
}

double magnificationFor(Point scale) {
    const double largest = std::max(std::abs(scale.x), std::abs(scale.y));
    return largest > tolerableSwelling ? std::min(std::ceil(largest * 2) / 2, mostMagnification) : 1;
}

/// What an element adds to the map under which its art is rasterised. Motion is left out, so that one
/// raster serves every frame; only art that grows is drawn larger.
Matrix restingMap(const Definition& art, Point scaleByCode = {1, 1}) {
    double magnification = 1;
    for (const Key& key : art.keys)
        magnification = std::max(magnification, magnificationFor(key.pose.scale));
    magnification *= magnificationFor(scaleByCode);
    return linearPart(art.transform) * Matrix::scaling(magnification, magnification);
}

Matrix restingMapOnScreen(const Node& node, const Rect& screen) {
    const Matrix outer = node.parent ? restingMapOnScreen(*node.parent, screen) : stageToScreen(screen);
    return outer * restingMap(node.definition, node.posed.scale);
}

/// Within the limits of a raster's size, and a smooth drawing at the part of its size that loses nothing.
Picture withinLimits(Picture picture, const Rect& screen) {
    const Rect box = picture.map(picture.bounds());
    const double shrink =
        std::min(std::sqrt(mostScreens * screen.width * screen.height / (box.width * box.height)),
                 longestSide / std::max(box.width, box.height));
    if (shrink < 1)
        picture.map = picture.map * Matrix::scaling(shrink, shrink);
    if (picture.drawing && picture.drawing->smooth)
        picture.map = smoothMap(picture.map, picture.bounds());
    return picture;
}

/// A raster that is neither turned nor scaled is put on whole pixels, where it stays sharp.
Matrix snapped(const Matrix& m) {
    constexpr double tolerance = 2e-4;
    const double deviation = std::max({std::abs(m.a - 1), std::abs(m.b), std::abs(m.c), std::abs(m.d - 1)});
    return deviation < tolerance ? Matrix::translation({std::round(m.e), std::round(m.f)}) : m;
}

class Lister {
public:
    Lister(const StageState& stage, const Rect& screen) : stage_(stage), screen_(screen) {}

    std::vector<Sprite> list() && {
        add(*stage_.root, {.toScreen = stageToScreen(screen_), .resting = stageToScreen(screen_)});
        const auto backdrop = std::find_if(sprites_.rbegin(), sprites_.rend(),
                                           [&](const Sprite& sprite) { return hidesAllBelow(sprite); });
        if (backdrop != sprites_.rend())
            sprites_.erase(sprites_.begin(), std::prev(backdrop.base()));
        dropCrestsUnderBackdrops();
        return std::move(sprites_);
    }

private:
    struct Setting {
        Matrix toScreen;
        Matrix resting;
        double alpha = 1;
        std::vector<Polygon> masks;
        bool dims = false;
        bool crest = false;
    };

    /// A panel opened over another covers the lower one's heading and close disc, whatever their boxes.
    void dropCrestsUnderBackdrops() {
        const auto dimmer =
            std::find_if(sprites_.rbegin(), sprites_.rend(), [](const Sprite& s) { return s.dims; });
        if (dimmer == sprites_.rend())
            return;
        const auto end = std::prev(dimmer.base());
        sprites_.erase(std::remove_if(sprites_.begin(), end, [](const Sprite& s) { return s.crest; }), end);
    }

    void add(const Node& node, Setting setting) {
        const Definition& art = node.definition;
        setting.alpha *= node.keyed.alpha * node.posed.alpha;
        setting.toScreen = setting.toScreen * node.toParent() * dip(node);
        setting.resting = setting.resting * restingMap(art, node.posed.scale);
        setting.dims = setting.dims || art.dims;
        setting.crest = setting.crest || art.crest;
        if (!node.visible || setting.alpha < faintestAlpha || !setting.toScreen.invertible())
            return;
        if (!art.mask.empty())
            setting.masks.push_back(setting.toScreen(art.mask));

        const std::size_t first = sprites_.size();
        if (const Drawing* drawing = node.package->drawingOf(art))
            place({.package = node.package, .drawing = drawing}, setting);
        if (std::string words = art.text ? node.text() : ""; !words.empty())
            place({.package = node.package,
                   .style = &*art.text,
                   .words = std::move(words),
                   .language = &languageOf(node)},
                  setting);
        for (const auto& child : node.children)
            add(*child, setting);
        if (node.glow)
            addGlow(first, *node.glow);
    }

    Matrix dip(const Node& node) const {
        if (!stage_.pointer.holdsDown(node))
            return {};
        return Pose{.scale = {pressedButtonScale, pressedButtonScale}}.about(node.boundsUnder({}).centre());
    }

    void place(Picture picture, const Setting& setting) {
        Rect seen = setting.toScreen(picture.bounds()).intersected(screen_);
        for (const Polygon& mask : setting.masks)
            seen = seen.intersected(mask.bounds());
        if (seen.empty())
            return;
        picture.map = setting.resting;
        picture = withinLimits(std::move(picture), screen_);
        if (!picture.map.invertible())
            return;
        const Matrix placement = snapped(setting.toScreen * picture.map.inverted());
        sprites_.push_back(
            {std::move(picture), placement, setting.alpha, setting.masks, setting.dims, setting.crest});
    }

    /// Lights the sprites from `first` on: an outer glow lies under them all, an inner one over them.
    void addGlow(std::size_t first, Glow glow) {
        glow.blur *= screen_.height / stageHeight;
        const auto lit = sprites_.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<Sprite> lights(lit, sprites_.end());
        for (Sprite& light : lights) {
            light.picture.glow = glow;
            if (light.picture.drawing && light.picture.drawing->smooth) // drawn smaller than shown
                light.picture.glow->blur /= light.placement.scale().x;
        }
        sprites_.insert(glow.inner ? sprites_.end() : lit, lights.begin(), lights.end());
    }

    bool hidesAllBelow(const Sprite& sprite) const {
        const Picture& picture = sprite.picture;
        const Matrix toScreen = sprite.placement * picture.map;
        return picture.drawing && picture.drawing->coversStage && !picture.glow && sprite.alpha == 1 &&
               sprite.masks.empty() && toScreen.b == 0 && toScreen.c == 0 &&
               toScreen(Rect{0, 0, stageWidth, stageHeight}).grown(0.01).intersected(screen_) == screen_;
    }

    const StageState& stage_;
    Rect screen_;
    std::vector<Sprite> sprites_;
};

struct Forecast {
    std::shared_ptr<const PackageContent> package;
    Rect screen;
    const Language& language;
    std::vector<Picture>& pictures;

    /// `frame` is that of the timeline that the children follow, where it is known. With `newOnly`,
    /// what every frame holds is passed over.
    void add(const Definition& art, const Matrix& resting, std::optional<int> frame, bool newOnly) const {
        if (const Drawing* drawing = package->drawingOf(art); drawing && !newOnly)
            pictures.push_back(
                withinLimits({.package = package, .drawing = drawing, .map = resting}, screen));
        if (art.text && !newOnly)
            addText(art, resting);
        for (const Definition& child : art.children)
            if (!frame || child.shownAt(*frame)) {
                const bool inEveryFrame = newOnly && child.shown.empty();
                if (!(inEveryFrame && child.hasTimeline()))
                    add(child, resting * restingMap(child), child.hasTimeline() ? std::nullopt : frame,
                        inEveryFrame);
            }
    }

    /// Only words that the art holds as they are shown: the code fills in the rest, or sets its own.
    void addText(const Definition& art, const Matrix& resting) const {
        const TextStyle& style = *art.text;
        std::string words =
            style.key.empty() ? style.content : Package(package).text(style.key, language).value_or("");
        if (words.empty() || words.find('{') != words.npos)
            return;
        pictures.push_back(withinLimits({.package = package,
                                         .style = &style,
                                         .words = std::move(words),
                                         .language = &languageOf(art, style.key.empty(), language),
                                         .map = resting},
                                        screen));
    }
};

} // namespace

std::vector<Sprite> displayList(const StageState& stage, const Rect& screen) {
    return Lister(stage, screen).list();
}

std::vector<Picture> picturesFor(const std::vector<Wish>& wishes, const Rect& screen) {
    std::vector<Picture> pictures;
    for (const Wish& wish : wishes) {
        const auto node = wish.clip.live();
        if (!node)
            continue;
        if (const Definition* art = wish.newChild.definition) {
            Forecast{wish.newChild.package, screen, *node->stage.language, pictures}.add(
                *art, restingMapOnScreen(*node, screen) * restingMap(*art), wish.frame, false);
            continue;
        }
        const bool timed = node->definition.hasTimeline();
        Forecast{node->package, screen, *node->stage.language, pictures}.add(
            node->definition, restingMapOnScreen(*node, screen),
            timed ? std::optional(wish.frame) : std::nullopt, timed && node->onScreen());
    }
    return pictures;
}

const Language& languageOf(const Node& field) {
    // Words that code looked up for the player are in the player's language, however they were set.
    const bool isFigureOrName = field.textKey.empty() && !hasRightToLeftLetters(field.plainText);
    return languageOf(field.definition, isFigureOrName, *field.stage.language);
}

} // namespace qm
