#include "platform/display/renderer.hpp"

#include "platform/display/margins.hpp"
#include "platform/display/stage.hpp"
#include "platform/paint/bilinear.hpp"
#include "platform/paint/display_list.hpp"
#include "platform/paint/paint_crew.hpp"
#include "platform/paint/raster_cache.hpp"
#include "platform/text/text_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

namespace qm {
namespace {

constexpr std::uint32_t background = 0x0d0a1c;

/// A sprite as it was painted.
struct Layer {
    std::size_t picture = 0; ///< its key
    Matrix placement;
    double alpha = 1;
    std::vector<Polygon> masks;
    Rect box;            ///< the pixels that it can touch
    bool smooth = false; ///< of a smooth drawing laid larger: its edge pixels reach out to the box

    bool operator==(const Layer&) const = default;
};

/// Whether the sprite lays a smooth drawing rasterised smaller than it is shown, whose edge pixels are
/// spread out to the edge of the drawing, as when the packer found that it loses nothing smaller.
bool isSmooth(const Sprite& sprite) {
    return sprite.picture.drawing && sprite.picture.drawing->smooth && !sprite.picture.glow &&
           !sprite.aligned();
}

/// The pixels that the raster can touch where the sprite lays it: round its ink, where that is known.
Rect reachOf(const Sprite& sprite, const Raster& raster) {
    if (sprite.aligned())
        return sprite.placement(raster.ink ? raster.ink->box : raster.box);
    Rect whole = sprite.placement(raster.box.grown(1));
    if (isSmooth(sprite))
        whole =
            whole.intersected((sprite.placement * sprite.picture.map)(sprite.picture.bounds()).roundedOut());
    return raster.ink ? whole.intersected(raster.ink->boundsUnder(sprite.placement, raster.box)) : whole;
}

Layer layerOf(Sprite& sprite, const Raster& raster, const Rect& screen) {
    Rect box = reachOf(sprite, raster).intersected(screen);
    for (const Polygon& mask : sprite.masks)
        box = box.intersected(mask.bounds());
    return {sprite.picture.key(),    sprite.placement, sprite.alpha,
            std::move(sprite.masks), box.roundedOut(), isSmooth(sprite)};
}

/// The boxes of the layers that are not in both lists, in the same order.
std::vector<Rect> differences(const std::vector<Layer>& before, const std::vector<Layer>& after) {
    std::vector<Rect> boxes;
    auto unmatched = before.begin();
    const auto giveUpTo = [&](auto end) {
        for (; unmatched != end; ++unmatched)
            boxes.push_back(unmatched->box);
    };
    for (const Layer& layer : after) {
        const auto same = std::find(unmatched, before.end(), layer);
        if (same == before.end()) {
            boxes.push_back(layer.box);
            continue;
        }
        giveUpTo(same);
        ++unmatched;
    }
    giveUpTo(before.end());
    return boxes;
}

/// Joins boxes that overlap, so that no pixel is painted twice.
std::vector<Rect> joined(const std::vector<Rect>& boxes) {
    std::vector<Rect> apart;
    for (Rect box : boxes) {
        const auto touches = [&](const Rect& other) { return other.overlaps(box); };
        for (auto other = std::ranges::find_if(apart, touches); other != apart.end();
             other = std::ranges::find_if(apart, touches)) {
            box = box.united(*other);
            apart.erase(other);
        }
        if (!box.empty())
            apart.push_back(box);
    }
    return apart;
}

/// Whether the layer is turned or skewed, which Cairo is slow at: it only scales quickly.
bool isTurned(const Layer& layer) {
    return layer.placement.b != 0 || layer.placement.c != 0;
}

/// Whether the layer is turned over, which Cairo samples four times as slowly as when it is only scaled.
bool isMirrored(const Layer& layer) {
    return layer.placement.a < 0 || layer.placement.d < 0;
}

/// Cairo takes positions to 1/256 of a pixel; a mask that the stage's transforms took a hair off a whole
/// pixel clips as one on it.
constexpr double hair = 1e-6;

bool isNear(double value, double other) {
    return std::abs(value - other) < hair;
}

bool isWhole(double value) {
    return isNear(value, std::round(value));
}

/// A mask that clips to whole pixels, the same in a box of any size.
bool isBoxOfWholePixels(const Polygon& mask) {
    const Rect bounds = mask.bounds();
    const auto& c = mask.corners;
    const auto edge = [&](std::size_t i) {
        const Point from = c[i];
        const Point to = c[(i + 1) % c.size()];
        return isNear(from.x, to.x) || isNear(from.y, to.y);
    };
    return c.size() == 4 && edge(0) && edge(1) && edge(2) && edge(3) && isWhole(bounds.x) &&
           isWhole(bounds.y) && isWhole(bounds.right()) && isWhole(bounds.bottom()) &&
           std::ranges::all_of(mask.corners, [&](Point corner) {
               return (isNear(corner.x, bounds.x) || isNear(corner.x, bounds.right())) &&
                      (isNear(corner.y, bounds.y) || isNear(corner.y, bounds.bottom()));
           });
}

/// The pixels that a mask of whole pixels lets through.
Rect wholePixelsOf(const Polygon& mask) {
    const Rect bounds = mask.bounds();
    const double left = std::round(bounds.x);
    const double top = std::round(bounds.y);
    return {left, top, std::round(bounds.right()) - left, std::round(bounds.bottom()) - top};
}

/// Whether `paintBilinear` lays the layer, which gives each pixel the same in a box of any size. A mask
/// that clips to whole pixels only narrows the box.
bool isLaidByHand(const Layer& layer) {
    return (isTurned(layer) || isMirrored(layer)) && std::ranges::all_of(layer.masks, isBoxOfWholePixels);
}

/// Clips `canvas` to the box and to the layer's masks.
void clipTo(cairo_t* canvas, const Rect& box, const Layer& layer) {
    cairo_rectangle(canvas, box.x, box.y, box.width, box.height);
    cairo_clip(canvas);
    for (const Polygon& mask : layer.masks) {
        for (const Point corner : mask.corners)
            cairo_line_to(canvas, corner.x, corner.y);
        cairo_clip(canvas);
    }
}

/// Clear pixels to lay a layer on before it is laid through its masks. They are kept while each frame
/// uses them, as a door does that swings open in its frame: fresh memory of that size would cost a fault
/// for each page. The first frame that does not use them gives them back.
class Scratch {
public:
    std::span<std::uint32_t> clear(std::size_t count) {
        used_ = true;
        if (pixels_.size() < count)
            pixels_.resize(count);
        std::fill_n(pixels_.begin(), count, 0);
        return {pixels_.data(), count};
    }

    /// At the end of a frame.
    void keepIfUsed() {
        if (!std::exchange(used_, false))
            pixels_ = {};
    }

private:
    std::vector<std::uint32_t> pixels_;
    bool used_ = false;
};

/// A turned layer seen through masks of another shape, which Cairo would sample slowly, turned and clipped
/// at once: it is laid by hand on clear pixels of its own, which Cairo then lays through the masks unturned.
void paintTurnedThroughMasks(cairo_t* canvas, PaintCrew* crew, Scratch& scratch, const Layer& layer,
                             const Raster& raster, const Rect& box) {
    Rect within = box;
    for (const Polygon& mask : layer.masks)
        within = within.intersected(mask.bounds().roundedOut());
    if (within.empty())
        return;
    const int width = static_cast<int>(within.width);
    const int height = static_cast<int>(within.height);
    const auto pixels = scratch.clear(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const Surface apart(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                            CAIRO_FORMAT_ARGB32, width, height,
                                                            width * int(sizeof(std::uint32_t))));
    Matrix shifted = layer.placement;
    shifted.e -= within.x;
    shifted.f -= within.y;
    paintBilinear(apart, raster, shifted, 1, {0, 0, within.width, within.height}, crew);
    cairo_surface_mark_dirty(apart.get());
    cairo_save(canvas);
    clipTo(canvas, within, layer);
    cairo_set_source_surface(canvas, apart.get(), within.x, within.y);
    cairo_paint_with_alpha(canvas, layer.alpha);
    cairo_restore(canvas);
}

/// `canvas` draws on `target`. The crew, if any, shares out a large turned layer.
void paintLayer(cairo_t* canvas, const Surface& target, PaintCrew* crew, Scratch& scratch, const Layer& layer,
                const Raster& raster, const Rect& damage) {
    const Rect box = layer.box.intersected(damage);
    if (box.empty())
        return;
    if (isLaidByHand(layer)) {
        Rect within = box;
        for (const Polygon& mask : layer.masks)
            within = within.intersected(wholePixelsOf(mask));
        paintBilinear(target, raster, layer.placement, layer.alpha, within, crew);
        return;
    }
    if (isTurned(layer) || isMirrored(layer)) {
        paintTurnedThroughMasks(canvas, crew, scratch, layer, raster, box);
        return;
    }
    cairo_save(canvas);
    clipTo(canvas, box, layer);
    applyMatrix(canvas, layer.placement);
    cairo_set_source_surface(canvas, raster.surface.get(), raster.box.x, raster.box.y);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    if (layer.smooth)
        cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(canvas, layer.alpha);
    cairo_restore(canvas);
}

using Rasters = std::vector<std::shared_ptr<const Raster>>;

/// The layers from `first` up to `end`, of a list that a box is painted from.
struct Span {
    std::size_t first = 0;
    std::size_t end = 0;
};

/// Paints the span of layers over the box, on `target` through `canvas`: from the background up if it is
/// the first.
void paintBox(cairo_t* canvas, const Surface& target, PaintCrew* crew, Scratch& scratch, const Rect& box,
              const std::vector<Layer>& layers, const std::vector<const Raster*>& rasters, Span span) {
    if (span.first == 0) {
        setColour(canvas, background);
        cairo_rectangle(canvas, box.x, box.y, box.width, box.height);
        cairo_fill(canvas);
    }
    for (std::size_t i = span.first; i < span.end; ++i)
        paintLayer(canvas, target, crew, scratch, layers[i], *rasters[i], box);
}

/// A surface of its own over the same pixels, so that no two threads share one of the library's objects.
Surface alias(cairo_surface_t* surface) {
    return Surface(cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(surface), cairo_image_surface_get_format(surface),
        cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
        cairo_image_surface_get_stride(surface)));
}

/// Below this many pixels, one thread paints a box sooner than the crew does.
constexpr double leastInBands = 1280.0 * 180;
/// The painters of a box in bands: one for about this many pixels of the stage, within these bounds.
constexpr double pixelsPerPainter = 525000;
constexpr unsigned fewestPainters = 3;
constexpr unsigned mostPainters = 8;

/// Enough threads that a frame which repaints most of a larger stage takes not much longer than one on a
/// smaller stage, but no more than the cores, which the threads that rasterise share.
unsigned paintersFor(const Rect& stageBox) {
    const auto wanted = static_cast<unsigned>(std::ceil(stageBox.width * stageBox.height / pixelsPerPainter));
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    return std::clamp(wanted, fewestPainters, std::max(fewestPainters, std::min(mostPainters, cores)));
}

/// The first row of each of `count` bands of the box, as near as may be to equal, and the end of the last.
/// Cairo may sample a scaled raster a level off in a box of another size, as it does in any box that
/// changes; no band shows an edge for that.
std::vector<double> bandRows(const Rect& box, unsigned count) {
    std::vector<double> rows{box.y};
    for (unsigned band = 1; band < count; ++band)
        if (const double row = std::round(box.y + box.height * band / count);
            row > rows.back() && row < box.bottom())
            rows.push_back(row);
    rows.push_back(box.bottom());
    return rows;
}

/// The pixels of a picture, for threads that each copy rows of their own.
struct Rows {
    std::uint32_t* pixels;
    std::size_t stride; ///< in pixels
    Point origin;       ///< where its first pixel lies on the screen

    explicit Rows(const Surface& surface, Point at = {})
        : pixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()))),
          stride(static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) / 4), origin(at) {}

    std::uint32_t* at(double x, double y) const {
        return pixels + static_cast<std::size_t>(y - origin.y) * stride +
               static_cast<std::size_t>(x - origin.x);
    }
};

/// Copies the box's pixels, which both hold, between two pictures of the screen.
void copyRows(const Rows& from, const Rows& to, const Rect& box) {
    const auto width = static_cast<std::size_t>(box.width) * sizeof(std::uint32_t);
    for (double row = box.y; row < box.bottom(); ++row)
        std::memcpy(to.at(box.x, row), from.at(box.x, row), width);
}

/// How a box starts when there are still layers at the bottom, kept in an underlay.
enum class Start {
    painted,      ///< painted from the background up
    fromUnderlay, ///< copied from the underlay, which holds the still layers there
    intoUnderlay, ///< painted, and the still layers copied into the underlay on the way
};

/// What a box is painted from: the layers, their rasters, and the underlay.
struct Sources {
    const std::vector<Layer>& layers;
    const Rasters& rasters;
    std::size_t still;       ///< the layers at the bottom that the underlay keeps, if any
    const Surface* underlay; ///< null if there is none
    Point underlayOrigin;    ///< where it lies on the screen
};

/// Paints the box: the still layers or their copy, then the rest, through `canvas` on `target`.
void paintStarted(cairo_t* canvas, const Surface& target, PaintCrew* crew, Scratch& scratch, const Rect& box,
                  const Sources& sources, const std::vector<const Raster*>& rasters, Start start) {
    const std::size_t end = sources.layers.size();
    if (start == Start::painted) {
        paintBox(canvas, target, crew, scratch, box, sources.layers, rasters, {0, end});
        return;
    }
    if (start == Start::fromUnderlay) {
        cairo_surface_flush(target.get());
        copyRows(Rows(*sources.underlay, sources.underlayOrigin), Rows(target), box);
        cairo_surface_mark_dirty(target.get());
    } else {
        paintBox(canvas, target, crew, scratch, box, sources.layers, rasters, {0, sources.still});
        cairo_surface_flush(target.get());
        copyRows(Rows(target), Rows(*sources.underlay, sources.underlayOrigin), box);
    }
    paintBox(canvas, target, crew, scratch, box, sources.layers, rasters, {sources.still, end});
}

/// One band of a box, through objects of its own over the same pixels: the crew paints the others at the
/// same time. Over the whole picture, so that a turned or scaled raster is sampled as on one thread.
void paintBand(const Surface& picture, const Rect& band, const Sources& sources, Start start) {
    const Surface own = alias(picture.get());
    const Canvas canvas(cairo_create(own.get()));
    std::vector<Raster> copies;
    copies.reserve(sources.rasters.size());
    std::vector<const Raster*> pointers;
    for (const auto& raster : sources.rasters)
        pointers.push_back(&copies.emplace_back(raster->box, alias(raster->surface.get())));
    Scratch scratch;
    paintStarted(canvas.get(), own, nullptr, scratch, band, sources, pointers, start);
    cairo_surface_flush(own.get());
}

/// Paints a large box in bands, shared out among the crew: a whole screen takes several milliseconds on one
/// core. They read the rasters, which no one changes, and each writes its own rows of the picture and of
/// the underlay.
void paintInBands(PaintCrew& crew, unsigned count, const Surface& picture, const Rect& box,
                  const Sources& sources, Start start) {
    const std::vector<double> rows = bandRows(box, count);
    cairo_surface_flush(picture.get());
    if (sources.underlay)
        cairo_surface_flush(sources.underlay->get());
    crew.share(static_cast<int>(rows.size()) - 1, [&](int band) {
        const auto at = static_cast<std::size_t>(band);
        paintBand(picture, {box.x, rows[at], box.width, rows[at + 1] - rows[at]}, sources, start);
    });
    cairo_surface_mark_dirty(picture.get());
    if (sources.underlay)
        cairo_surface_mark_dirty(sources.underlay->get());
}

/// How many of the layers at the bottom are the same in both lists.
std::size_t sameAtBottom(const std::vector<Layer>& before, const std::vector<Layer>& after) {
    const auto [unchanged, _] = std::ranges::mismatch(before, after);
    return static_cast<std::size_t>(unchanged - before.begin());
}

/// Below this many layers, painting them again costs about what copying them does.
constexpr std::size_t leastUnderlaid = 2;
/// The boxes that an underlay remembers.
constexpr std::size_t mostKept = 8;

/// The still layers at the bottom of the list as they were painted together, kept while something moves
/// over them: each frame then starts the boxes that they fill from a copy, in place of painting them again.
struct Underlay {
    Surface pixels; ///< made when first needed, as large as what moves over the layers has needed
    Rect area;      ///< the pixels of the screen that it has room for
    std::vector<Layer> layers;
    std::vector<Rect> kept; ///< where it holds them

    /// Keeps its layers while they stay at the bottom of the new list; else takes those that stayed this
    /// time, if there are enough of them to be worth it.
    void follow(const std::vector<Layer>& after, std::size_t unchanged) {
        if (!layers.empty() && layers.size() <= unchanged)
            return;
        kept.clear();
        layers.assign(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(unchanged));
        if (layers.size() < leastUnderlaid) {
            layers.clear();
            pixels.reset();
        }
    }

    /// Makes room for the box, forgetting what it held if it has to grow.
    void makeRoomFor(const Rect& box) {
        if (pixels && area.intersected(box) == box)
            return;
        area = pixels ? area.united(box) : box;
        pixels = makeSurface(area.width, area.height);
        kept.clear();
    }

    bool holds(const Rect& box) const {
        return std::ranges::any_of(kept, [&](const Rect& k) { return k.intersected(box) == box; });
    }

    void keep(const Rect& box) {
        std::erase_if(kept, [&](const Rect& k) { return box.intersected(k) == k; });
        if (kept.size() == mostKept)
            kept.erase(kept.begin());
        kept.push_back(box);
    }
};

void findUnfitTexts(const Node& node, std::vector<std::string>& found) {
    if (!node.visible)
        return;
    if (const auto& style = node.definition.text) {
        const std::string words = node.text();
        const TextCheck check = checkText(words, *style, languageOf(node));
        if (!words.empty() && (!check.fits || !check.missingCharacters.empty()))
            found.push_back(
                node.path() +
                (check.fits ? " lacks a glyph for " + check.missingCharacters + " in " : " overflows in ") +
                std::string(node.stage.language->code) + ": \"" + words + '"');
    }
    for (const auto& child : node.children)
        findUnfitTexts(*child, found);
}

} // namespace

/// A change that repaints this much of the stage refreshes the margins, which show it out of focus: a new
/// view, a panel, a fade. Less would not show there.
constexpr double marginsFollowShare = 0.5;

struct Renderer::Parts {
    Rect screen;
    Rect stageBox; ///< where the stage lies on the screen
    Surface surface;
    RasterCache cache;
    unsigned painters = fewestPainters;
    std::unique_ptr<PaintCrew> crew;
    std::vector<Layer> layers;
    Underlay underlay;
    std::vector<Rect> paintedLast; ///< the boxes that the frame before painted
    Scratch scratch;
    std::optional<std::uint64_t> paintedRevision; ///< nothing: the picture is still blank
    bool unfinished = false; ///< a drawing from outside was not ready, and is painted when it is

    /// Whether the frame before painted all of the box too, as under something that moves in place.
    bool paintedLastFrame(const Rect& box) const {
        return std::ranges::any_of(paintedLast,
                                   [&](const Rect& last) { return last.intersected(box) == box; });
    }

    /// Paints the box afresh, from the underlay where it can. The underlay keeps a box that is painted a
    /// second frame running: what is dragged or moves across paints a new box each frame, whose copy would
    /// be written to fresh memory, a fault for each page, and never read.
    void paintAfresh(const Rect& box, const Rasters& rasters, const std::vector<const Raster*>& pointers) {
        const std::size_t still = underlay.layers.size();
        Start start = Start::painted;
        if (still != 0 && underlay.holds(box)) {
            start = Start::fromUnderlay;
        } else if (still != 0 && paintedLastFrame(box)) {
            underlay.makeRoomFor(box);
            underlay.keep(box);
            start = Start::intoUnderlay;
        }
        const bool underlaid = start != Start::painted;
        const Sources sources{layers,
                              rasters,
                              underlaid ? still : 0,
                              underlaid ? &underlay.pixels : nullptr,
                              {underlay.area.x, underlay.area.y}};
        if (box.width * box.height >= leastInBands) {
            paintInBands(*crew, painters, surface, box, sources, start);
        } else {
            const Canvas canvas(cairo_create(surface.get()));
            paintStarted(canvas.get(), surface, crew.get(), scratch, box, sources, pointers, start);
            if (sources.underlay)
                cairo_surface_mark_dirty(sources.underlay->get());
        }
    }

    Rect repaint(const StageState& stage) {
        std::vector<Sprite> sprites = displayList(stage, stageBox);
        std::vector<const Picture*> pictures;
        pictures.reserve(sprites.size());
        for (const Sprite& sprite : sprites)
            pictures.push_back(&sprite.picture);
        const auto rasters = cache.fetch(pictures, *crew);
        unfinished = cache.takeMissing();

        const auto before = std::exchange(layers, {});
        for (std::size_t i = 0; i < sprites.size(); ++i)
            layers.push_back(layerOf(sprites[i], *rasters[i], stageBox));
        const auto damage = paintedRevision ? joined(differences(before, layers)) : std::vector{screen};
        paintedRevision = stage.revision;
        underlay.follow(layers, sameAtBottom(before, layers));

        std::vector<const Raster*> pointers;
        for (const auto& raster : rasters)
            pointers.push_back(raster.get());
        Rect painted;
        double area = 0;
        for (const Rect& box : damage) {
            paintAfresh(box, rasters, pointers);
            painted = painted.united(box);
            const Rect onStage = box.intersected(stageBox);
            area += onStage.width * onStage.height;
        }
        paintedLast = damage;
        scratch.keepIfUsed();
        if (area >= marginsFollowShare * stageBox.width * stageBox.height)
            for (const Rect& margin : paintMargins(surface, stageBox))
                painted = painted.united(margin);
        return painted;
    }
};

Renderer::Renderer(int width, int height) : parts_(std::make_unique<Parts>()) {
    resize(width, height);
}

Renderer::~Renderer() = default;

void Renderer::resize(int width, int height) {
    parts_->screen = {0, 0, double(std::max(width, 1)), double(std::max(height, 1))};
    parts_->stageBox = stageBoxOn(parts_->screen.width, parts_->screen.height);
    parts_->surface = makeSurface(parts_->screen.width, parts_->screen.height);
    const Rect& box = parts_->stageBox;
    parts_->cache.setScreenBytes(static_cast<std::size_t>(box.width * box.height) * sizeof(std::uint32_t));
    parts_->paintedRevision.reset();
    parts_->underlay = {};
    parts_->paintedLast.clear();
    if (const unsigned painters = paintersFor(box); !parts_->crew || painters != parts_->painters) {
        parts_->crew.reset();
        parts_->painters = painters;
        parts_->crew = std::make_unique<PaintCrew>(painters - 1);
    }
}

int Renderer::width() const {
    return static_cast<int>(parts_->screen.width);
}

int Renderer::height() const {
    return static_cast<int>(parts_->screen.height);
}

Rect Renderer::stageBox() const {
    return parts_->stageBox;
}

Rect Renderer::paint(Stage& stage) {
    StageState& state = stage.state();
    const bool done = parts_->paintedRevision == state.revision && !parts_->unfinished;
    const Rect painted = done ? Rect{} : parts_->repaint(state);
    if (!state.wishes.empty())
        parts_->cache.prepare(picturesFor(std::exchange(state.wishes, {}), parts_->stageBox));
    return painted;
}

void Renderer::useIdleTime(Duration atMost) {
    parts_->cache.useIdleTime(atMost);
}

void Renderer::finishPreparing(Duration atMost) {
    parts_->cache.finishPreparing(atMost);
}

std::span<const std::uint32_t> Renderer::pixels() const {
    return pixelsOf(parts_->surface);
}

std::string Renderer::png() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(parts_->surface.get(), append, &bytes);
    return bytes;
}

void Renderer::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(parts_->surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> unfitTexts(const Stage& stage) {
    std::vector<std::string> found;
    findUnfitTexts(*stage.state().root, found);
    return found;
}

} // namespace qm
