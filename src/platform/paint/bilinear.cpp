#include "platform/paint/bilinear.hpp"

#include "platform/paint/paint_crew.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
/// Processors with 256-bit integer instructions, most of today's, sample four pixels at a time.
#define QM_FOUR_AT_A_TIME 1
#endif

namespace qm {
namespace {

// Positions are fixed point, with 16 bits after the point, and a neighbour weighs in by 7 bits: so Cairo
// samples.
constexpr int fractionBits = 16;
constexpr int weightBits = 7;
constexpr int fullWeight = 1 << weightBits;

std::int64_t fixed(double value) {
    return std::llround(value * (1 << fractionBits));
}

/// A sample's four pixels, and how far the sample lies from the first towards the others.
struct Neighbourhood {
    std::uint32_t aboveLeft = 0, aboveRight = 0, belowLeft = 0, belowRight = 0;
    int across = 0; ///< towards the right, in 1 / `fullWeight`
    int down = 0;
};

#ifdef __SSE2__
/// Products of two channels, each over 255 and rounded as Cairo rounds them.
__m128i divided(__m128i products) {
    const __m128i rounded = _mm_add_epi16(products, _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8);
}
#else
/// Premultiplied 0xAARRGGBB, each channel times `weight` / 255, rounded as Cairo rounds.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t weight) {
    const auto twoChannels = [&](std::uint32_t pair) {
        const std::uint32_t product = pair * weight + 0x00800080;
        return ((product + (product >> 8 & 0x00ff00ff)) >> 8) & 0x00ff00ff;
    };
    return twoChannels(pixel & 0x00ff00ff) | twoChannels(pixel >> 8 & 0x00ff00ff) << 8;
}

#endif

/// The sample, faded by `alpha` (0 to 255), laid over `under`.
std::uint32_t blend(const Neighbourhood& n, std::uint32_t alpha, std::uint32_t under) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i above = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(n.aboveRight), int(n.aboveLeft)), zero);
    const __m128i below = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(n.belowRight), int(n.belowLeft)), zero);
    // Down first, in 16 bits for each channel of the left and the right pixel; then across, in 32.
    const __m128i columns = _mm_add_epi16(_mm_mullo_epi16(above, _mm_set1_epi16(short(fullWeight - n.down))),
                                          _mm_mullo_epi16(below, _mm_set1_epi16(short(n.down))));
    const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8));
    const __m128i across = _mm_set1_epi32(int(std::uint32_t(n.across) << 16 | (fullWeight - n.across)));
    const __m128i sum = _mm_srli_epi32(_mm_madd_epi16(pairs, across), 2 * weightBits);
    __m128i sample = _mm_packs_epi32(sum, zero); // in 16 bits again: 0 to 255
    if (alpha != 0xff)
        sample = divided(_mm_mullo_epi16(sample, _mm_set1_epi16(short(alpha))));
    const __m128i clear = _mm_sub_epi16(_mm_set1_epi16(0xff), _mm_shufflelo_epi16(sample, 0xff));
    const __m128i below16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(under)), zero);
    const __m128i result = _mm_add_epi16(sample, divided(_mm_mullo_epi16(below16, clear)));
    return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(result, zero)));
#else
    const int weights[4] = {(fullWeight - n.across) * (fullWeight - n.down), n.across * (fullWeight - n.down),
                            (fullWeight - n.across) * n.down, n.across * n.down};
    std::uint32_t sample = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](std::uint32_t pixel) { return int(pixel >> shift & 0xff); };
        const int sum = channel(n.aboveLeft) * weights[0] + channel(n.aboveRight) * weights[1] +
                        channel(n.belowLeft) * weights[2] + channel(n.belowRight) * weights[3];
        sample |= std::uint32_t(sum >> 2 * weightBits) << shift;
    }
    if (alpha != 0xff)
        sample = scaled(sample, alpha);
    const std::uint32_t clear = 0xff - (sample >> 24);
    return clear == 0 ? sample : sample + scaled(under, clear);
#endif
}

struct Source {
    const std::uint32_t* pixels;
    std::int64_t width;
    std::int64_t height;
    std::int64_t stride; ///< in pixels

    std::uint32_t at(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * stride + x] : 0;
    }
};

/// Narrows [first, last) to the pixels whose sample `start + step * (x - origin)` lies in (-1, limit),
/// give or take a pixel: the neighbourhoods that can hold one of the source's pixels.
void narrow(double start, double step, double limit, double origin, int& first, int& last) {
    if (step == 0) {
        if (start <= -1 || start >= limit)
            last = first;
        return;
    }
    const double low = std::min((-1 - start) / step, (limit - start) / step);
    const double high = std::max((-1 - start) / step, (limit - start) / step);
    const auto within = [&](double x) {
        return static_cast<int>(std::clamp(x, double(first), double(last)));
    };
    std::tie(first, last) =
        std::pair(within(std::floor(origin + low) - 1), within(std::ceil(origin + high) + 1));
}

/// The steps `k` in [0, count) at which `start + step * k` lies in [low, high): one run, since the
/// positions are whole numbers in fixed point and move evenly.
std::pair<int, int> stepsWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                                int count) {
    const auto floorDivided = [](std::int64_t a, std::int64_t b) { // b > 0
        return a >= 0 ? a / b : -((-a + b - 1) / b);
    };
    std::int64_t first = 0;
    std::int64_t end = count;
    if (step > 0) {
        first = -floorDivided(start - low, step); // the first k with start + step * k >= low
        end = -floorDivided(start - high, step);  // the first with start + step * k >= high
    } else if (step < 0) {
        first = floorDivided(start - high, -step) + 1;
        end = floorDivided(start - low, -step) + 1;
    } else if (start < low || start >= high) {
        end = 0;
    }
    first = std::clamp<std::int64_t>(first, 0, count);
    end = std::clamp<std::int64_t>(end, first, count);
    return {int(first), int(end)};
}

#ifdef __SSE2__
/// Two neighbouring pixels of the source as two pixels of four 16-bit channels.
__m128i pairAt(const std::uint32_t* pixels) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels));
}

/// The sample whose neighbourhood lies at `above` and `below` (two pixels each, in 8 bits a channel),
/// `across` and `down` from its first pixel: four channels in the low 32 bits of each 64.
__m128i sampled(__m128i above, __m128i below, int across, int down) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i columns = _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(above, zero), _mm_set1_epi16(short(fullWeight - down))),
        _mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), _mm_set1_epi16(short(down))));
    const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8));
    const __m128i weights = _mm_set1_epi32(int(std::uint32_t(across) << 16 | (fullWeight - across)));
    return _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 2 * weightBits);
}

/// Two samples in 16 bits a channel, faded by `alpha` and laid over the two pixels at `under`.
void layTwo(__m128i samples, std::uint32_t alpha, std::uint32_t* under) {
    const __m128i zero = _mm_setzero_si128();
    if (alpha != 0xff)
        samples = divided(_mm_mullo_epi16(samples, _mm_set1_epi16(short(alpha))));
    const __m128i clear =
        _mm_sub_epi16(_mm_set1_epi16(0xff), _mm_shufflehi_epi16(_mm_shufflelo_epi16(samples, 0xff), 0xff));
    const __m128i below = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(under)), zero);
    const __m128i result = _mm_add_epi16(samples, divided(_mm_mullo_epi16(below, clear)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(under), _mm_packus_epi16(result, zero));
}
#endif

#ifdef QM_FOUR_AT_A_TIME
/// The same arithmetic, four samples at a time: on the processors that have the instructions, each gives
/// the same pixels.
namespace four {

[[gnu::target("avx2")]] __m256i lanes(__m128i low, __m128i high) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

[[gnu::target("avx2")]] __m256i divided(__m256i products) {
    const __m256i rounded = _mm256_add_epi16(products, _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(rounded, _mm256_srli_epi16(rounded, 8)), 8);
}

/// Down from `top` to `bottom` by `down` / `fullWeight`: top + (bottom - top) * down, exact in 16 bits.
[[gnu::target("avx2")]] __m256i columns(__m256i top, __m256i bottom, __m256i down) {
    return _mm256_add_epi16(_mm256_slli_epi16(top, weightBits),
                            _mm256_mullo_epi16(_mm256_sub_epi16(bottom, top), down));
}

/// Across, in 32 bits, each channel of a left pixel beside that of the right, by the weights in the lanes'
/// first 32 bits (`quarter` 0) or third (2): four channels of a sample a lane.
[[gnu::target("avx2")]] __m256i across(__m256i column, __m256i weights, int quarter) {
    const __m256i pairs = _mm256_unpacklo_epi16(column, _mm256_srli_si256(column, 8));
    const __m256i spread =
        quarter == 0 ? _mm256_shuffle_epi32(weights, 0x00) : _mm256_shuffle_epi32(weights, 0xaa);
    return _mm256_srli_epi32(_mm256_madd_epi16(pairs, spread), 2 * weightBits);
}

/// Four samples, in 16 bits a channel, from the pixels above and below each (two samples' to a lane) and
/// each one's weights down and across, in 64 bits apiece.
[[gnu::target("avx2")]] __m256i samples(__m256i tops, __m256i bottoms, __m256i down, __m256i weights) {
    const __m256i zero = _mm256_setzero_si256();
    // Each sample's weight down, over the channels of both its pixels: the first and third samples' from
    // the first byte of their lanes, the second and fourth from the ninth.
    const __m256i spreadFirst = _mm256_set1_epi16(short(0xff00));
    const __m256i spreadSecond = _mm256_set1_epi16(short(0xff08));
    const __m256i even = columns(_mm256_unpacklo_epi8(tops, zero), _mm256_unpacklo_epi8(bottoms, zero),
                                 _mm256_shuffle_epi8(down, spreadFirst));
    const __m256i odd = columns(_mm256_unpackhi_epi8(tops, zero), _mm256_unpackhi_epi8(bottoms, zero),
                                _mm256_shuffle_epi8(down, spreadSecond));
    return _mm256_packs_epi32(across(even, weights, 0), across(odd, weights, 2));
}

/// Four samples faded by `alpha` and laid over the four pixels at `under`.
[[gnu::target("avx2")]] void lay(__m256i samples, std::uint32_t alpha, std::uint32_t* under) {
    if (alpha != 0xff)
        samples = divided(_mm256_mullo_epi16(samples, _mm256_set1_epi16(short(alpha))));
    const __m256i clear = _mm256_sub_epi16(
        _mm256_set1_epi16(0xff), _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(samples, 0xff), 0xff));
    const __m256i below = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(under)));
    const __m256i laid = _mm256_add_epi16(samples, divided(_mm256_mullo_epi16(below, clear)));
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(laid, laid), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(under), _mm256_castsi256_si128(packed));
}

} // namespace four
#endif

/// Lays the raster over the pixels of one row.
class Sampler {
public:
    Sampler(const Raster& raster, const Matrix& placement, double alpha)
        : source_{pixelsOf(raster.surface).data(), cairo_image_surface_get_width(raster.surface.get()),
                  cairo_image_surface_get_height(raster.surface.get()),
                  cairo_image_surface_get_stride(raster.surface.get()) / 4},
          toSource_((placement * Matrix::translation({raster.box.x, raster.box.y})).inverted()),
          fade_(static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 0xffff)) >> 8),
          stepU_(fixed(toSource_.a)), stepV_(fixed(toSource_.b)) {}

    /// Pixels `first` to `last` of row `y`, which begins at `row`.
    void paint(std::uint32_t* row, int y, int first, int last) const {
        // A pixel's sample lies at its centre, and its neighbourhood starts half a pixel before that.
        const Point centre = toSource_(Point{first + 0.5, y + 0.5});
        const double startU = centre.x - 0.5;
        const double startV = centre.y - 0.5;
        const int from = first;
        narrow(startU, toSource_.a, double(source_.width), from, first, last);
        narrow(startV, toSource_.b, double(source_.height), from, first, last);
        if (first >= last)
            return;
        std::int64_t u = fixed(startU + toSource_.a * (first - from));
        std::int64_t v = fixed(startV + toSource_.b * (first - from));
        // Within, all four pixels of each neighbourhood lie in the source; about it, some lie outside.
        const auto [withinU, endU] =
            stepsWithin(u, stepU_, 0, (source_.width - 1) << fractionBits, last - first);
        const auto [withinV, endV] =
            stepsWithin(v, stepV_, 0, (source_.height - 1) << fractionBits, last - first);
        const int within = first + std::max(withinU, withinV);
        const int end = std::max(within, first + std::min(endU, endV));
        int x = first;
        for (; x < within; ++x, u += stepU_, v += stepV_)
            paintAtEdge(row, x, u, v);
        x = paintWithin(row, x, end, u, v);
        for (; x < last; ++x, u += stepU_, v += stepV_)
            paintAtEdge(row, x, u, v);
    }

    bool empty() const { return source_.width == 0 || source_.height == 0; }

private:
    static int acrossOf(std::int64_t u) { return int(u >> (fractionBits - weightBits)) & (fullWeight - 1); }

    /// Pixel `x`, whose neighbourhood may reach beyond the source.
    void paintAtEdge(std::uint32_t* row, int x, std::int64_t u, std::int64_t v) const {
        const std::int64_t left = u >> fractionBits;
        const std::int64_t top = v >> fractionBits;
        const Neighbourhood n{.aboveLeft = source_.at(left, top),
                              .aboveRight = source_.at(left + 1, top),
                              .belowLeft = source_.at(left, top + 1),
                              .belowRight = source_.at(left + 1, top + 1),
                              .across = acrossOf(u),
                              .down = acrossOf(v)};
        if ((n.aboveLeft | n.aboveRight | n.belowLeft | n.belowRight) != 0)
            row[x] = blend(n, fade_, row[x]);
    }

    const std::uint32_t* above(std::int64_t u, std::int64_t v) const {
        return source_.pixels + (v >> fractionBits) * source_.stride + (u >> fractionBits);
    }

#ifdef QM_FOUR_AT_A_TIME
    /// As `paintWithin`, four pixels at a time, for as long as four remain; returns where it stopped.
    [[gnu::target("avx2")]] int paintFourAtATime(std::uint32_t* row, int x, int end, std::int64_t& u,
                                                 std::int64_t& v) const {
        const __m256i weightMask = _mm256_set1_epi64x(fullWeight - 1);
        const __m256i full = _mm256_set1_epi64x(fullWeight);
        __m256i us = _mm256_setr_epi64x(u, u + stepU_, u + 2 * stepU_, u + 3 * stepU_);
        __m256i vs = _mm256_setr_epi64x(v, v + stepV_, v + 2 * stepV_, v + 3 * stepV_);
        const __m256i stepUs = _mm256_set1_epi64x(4 * stepU_);
        const __m256i stepVs = _mm256_set1_epi64x(4 * stepV_);
        for (; x + 3 < end; x += 4) {
            const std::uint32_t* p0 = above(u, v);
            const std::uint32_t* p1 = above(u + stepU_, v + stepV_);
            const std::uint32_t* p2 = above(u + 2 * stepU_, v + 2 * stepV_);
            const std::uint32_t* p3 = above(u + 3 * stepU_, v + 3 * stepV_);
            u += 4 * stepU_;
            v += 4 * stepV_;
            const std::int64_t below = source_.stride;
            const __m256i tops = four::lanes(_mm_unpacklo_epi64(pairAt(p0), pairAt(p1)),
                                             _mm_unpacklo_epi64(pairAt(p2), pairAt(p3)));
            const __m256i bottoms = four::lanes(_mm_unpacklo_epi64(pairAt(p0 + below), pairAt(p1 + below)),
                                                _mm_unpacklo_epi64(pairAt(p2 + below), pairAt(p3 + below)));
            const __m256i across =
                _mm256_and_si256(_mm256_srli_epi64(us, fractionBits - weightBits), weightMask);
            const __m256i down =
                _mm256_and_si256(_mm256_srli_epi64(vs, fractionBits - weightBits), weightMask);
            us = _mm256_add_epi64(us, stepUs);
            vs = _mm256_add_epi64(vs, stepVs);
            const __m256i any = _mm256_or_si256(tops, bottoms);
            if (_mm256_testz_si256(any, any))
                continue;
            const __m256i weights =
                _mm256_or_si256(_mm256_slli_epi64(across, 16), _mm256_sub_epi64(full, across));
            four::lay(four::samples(tops, bottoms, down, weights), fade_, row + x);
        }
        return x;
    }
#endif

    /// Pixels `x` to `end`, whose neighbourhoods lie in the source; moves `u` and `v` on, and returns `end`.
    int paintWithin(std::uint32_t* row, int x, int end, std::int64_t& u, std::int64_t& v) const {
#ifdef QM_FOUR_AT_A_TIME
        static const bool fourAtATime = __builtin_cpu_supports("avx2");
        if (fourAtATime)
            x = paintFourAtATime(row, x, end, u, v);
#endif
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        for (; x + 1 < end; x += 2) {
            const std::uint32_t* first = above(u, v);
            const std::uint32_t* second = above(u + stepU_, v + stepV_);
            const __m128i firstAbove = pairAt(first);
            const __m128i firstBelow = pairAt(first + source_.stride);
            const __m128i secondAbove = pairAt(second);
            const __m128i secondBelow = pairAt(second + source_.stride);
            const __m128i any =
                _mm_or_si128(_mm_or_si128(firstAbove, firstBelow), _mm_or_si128(secondAbove, secondBelow));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) != 0xffff) {
                const __m128i one = sampled(firstAbove, firstBelow, acrossOf(u), acrossOf(v));
                const __m128i other =
                    sampled(secondAbove, secondBelow, acrossOf(u + stepU_), acrossOf(v + stepV_));
                layTwo(_mm_packs_epi32(one, other), fade_, row + x);
            }
            u += 2 * stepU_;
            v += 2 * stepV_;
        }
#endif
        for (; x < end; ++x, u += stepU_, v += stepV_) {
            const std::uint32_t* a = above(u, v);
            const std::uint32_t* b = a + source_.stride;
            const Neighbourhood n{.aboveLeft = a[0],
                                  .aboveRight = a[1],
                                  .belowLeft = b[0],
                                  .belowRight = b[1],
                                  .across = acrossOf(u),
                                  .down = acrossOf(v)};
            if ((n.aboveLeft | n.aboveRight | n.belowLeft | n.belowRight) != 0)
                row[x] = blend(n, fade_, row[x]);
        }
        return x;
    }

    Source source_;
    Matrix toSource_;
    std::uint32_t fade_;
    std::int64_t stepU_;
    std::int64_t stepV_;
};

/// A turned raster is read across its rows; in strips of this many pixels, the rows that one line of the
/// target reads are still at hand for the next. A piece of work is a strip this many lines high.
constexpr int stripWidth = 128;
constexpr int pieceHeight = 64;
/// Below this many pixels, waking the crew costs more than it saves.
constexpr double leastShared = 40000;

} // namespace

void paintBilinear(const Surface& target, const Raster& raster, const Matrix& placement, double alpha,
                   const Rect& box, PaintCrew* crew) {
    const auto pixels = pixelsOf(target);
    const int width = cairo_image_surface_get_width(target.get());
    const int height = cairo_image_surface_get_height(target.get());
    const Rect area = box.roundedOut().intersected({0, 0, double(width), double(height)});
    const Sampler sampler(raster, placement, alpha);
    if (area.empty() || sampler.empty())
        return;
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(target.get()) / 4);
    const auto left = static_cast<int>(area.x);
    const auto top = static_cast<int>(area.y);
    const auto right = static_cast<int>(area.right());
    const auto bottom = static_cast<int>(area.bottom());
    const int across = (right - left + stripWidth - 1) / stripWidth;
    const int down = (bottom - top + pieceHeight - 1) / pieceHeight;
    const std::function<void(int)> piece = [&](int index) {
        const int x = left + index % across * stripWidth;
        const int y = top + index / across * pieceHeight;
        for (int line = y; line < std::min(y + pieceHeight, bottom); ++line)
            sampler.paint(pixels.data() + static_cast<std::size_t>(line) * stride, line, x,
                          std::min(x + stripWidth, right));
    };
    if (crew && area.width * area.height >= leastShared)
        crew->share(across * down, piece);
    else
        for (int index = 0; index < across * down; ++index)
            piece(index);
    cairo_surface_mark_dirty(target.get());
}

} // namespace qm
