#include "platform/paint/pixel_pool.hpp"

#include <gmock/gmock.h>

namespace qm {
namespace {

constexpr std::uint32_t mark = 0x12345678;

/// Whether a raster made of that size after one of `dropped` was dropped has that one's pixels, which the
/// pool leaves as they were, rather than fresh memory, which is clear.
bool takesTheDroppedMemory(const Rect& dropped, const std::optional<Rect>& expected, const Rect& made) {
    PixelPool pool;
    {
        const Raster first = pool.rasterToOverwrite(dropped);
        std::ranges::fill(pixelsOf(first.surface), mark);
        if (expected)
            pool.expect(*expected);
    }
    const Raster next = pool.rasterToOverwrite(made);
    return pixelsOf(next.surface).front() == mark;
}

TEST(PixelPool, HandsTheMemoryOfADroppedRasterToOneExpectedThatNeedsMostOfIt) {
    struct Case {
        const char* name;
        Rect dropped;
        std::optional<Rect> expected;
        bool handedOn;
    };
    const Rect screen{0, 0, 1920, 1080}; // mapped from the system
    const Rect panel{0, 0, 600, 400};    // from the heap
    const Case cases[] = {
        {"a screen to a screen", screen, screen, true},
        {"a screen to one a little smaller", screen, Rect{0, 0, 1600, 1000}, true},
        {"a screen to one of less than half of it", screen, Rect{0, 0, 900, 1000}, false},
        {"a screen to a larger one", screen, Rect{0, 0, 1920, 1200}, false},
        {"a screen when nothing is expected", screen, std::nullopt, false},
        {"a panel to a panel a little smaller", panel, Rect{0, 0, 580, 380}, true},
        {"a panel to a larger one", panel, Rect{0, 0, 700, 400}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(takesTheDroppedMemory(c.dropped, c.expected, c.expected.value_or(c.dropped)), c.handedOn)
            << c.name;
}

} // namespace
} // namespace qm
