#include "../support/watchdog.hpp"
#include "art_fixture.hpp"
#include "platform/display/renderer.hpp"
#include "platform/package/archive.hpp"
#include "platform/paint/trial_drawing.hpp"

namespace qm {
namespace {

using ArtFromOutside = ArtTest;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Art that our packer may write, which takes a worker a second or more at the stage's size.
const Drawing slowArt{.svg = R"svg(<filter id="f" x="0" y="0" width="1" height="1">
    <feTurbulence baseFrequency="0.01" numOctaves="4"/><feGaussianBlur stdDeviation="64"/></filter>
    <rect width="2560" height="1440" filter="url(#f)"/>)svg",
                      .bounds = {0, 0, 2560, 1440}};

/// A package of one class "view" that shows this drawing.
std::string archiveShowing(const Drawing& drawing) {
    PackageContent content;
    content.drawings.push_back(drawing);
    content.classes["view"].drawing = 0;
    return writeArchive(content);
}

Duration since(Clock::time_point start) {
    return std::chrono::duration_cast<Duration>(Clock::now() - start);
}

TEST_F(ArtFromOutside, IsHeldToWhatOurPackerWrites) {
    const std::string packed = archiveOf(R"svg(<defs><linearGradient id="sky"><stop stop-color="#9cf"/>
        </linearGradient></defs><rect width="90" height="90" rx="4" fill="url(#sky)" stroke="#333"
        stroke-dasharray="4 2"/><circle cx="9" cy="9" r="5" opacity="0.5"/>)svg");
    const Package admitted = Package::readFromOutside(packed);
    EXPECT_TRUE(stage.root().add(admitted.getClass("view")));

    const PackageContent content = readArchive(packed);
    std::string nested;
    for (int i = 0; i < 70; ++i)
        nested = "<g>" + nested + "</g>";
    std::string crowd;
    for (int i = 0; i < 20'001; ++i)
        crowd += "<rect/>";
    std::string steps = "<filter id='f'>";
    for (int i = 0; i < 17; ++i)
        steps += "<feOffset dx='1'/>";
    const std::pair<std::string, std::string> refused[] = {
        {R"svg(<image href="photo.png" width="90" height="90"/>)svg", "<image> is not part of the format"},
        {R"svg(<use href="#a"/>)svg", "<use>"},
        {R"svg(<svg><rect/></svg>)svg", "<svg>"},
        {R"svg(<rect width="9" height="9" onload="run()"/>)svg", "onload"},
        {R"svg(<rect style="fill: red"/>)svg", "style"},
        {R"svg(<rect fill="url(other.svg#oak)"/>)svg", "refers out"},
        {R"svg(<linearGradient id="a" href="https://example.com/g.svg#b"/>)svg", "refers out"},
        {R"svg(<filter id="f"><feTurbulence baseFrequency="0.01" numOctaves="2000000000"/></filter>)svg",
         "too many octaves"},
        {R"svg(<filter id="f"><feGaussianBlur stdDeviation="5 1000"/></filter>)svg", "too wide"},
        {R"svg(<path d="M0 0H9999" stroke="#000" stroke-dasharray="0.001"/>)svg", "too short"},
        {R"svg(<path d="M0 0H9" stroke-dasharray="1 x"/>)svg", "numbers are damaged"},
        {nested, "nested too deeply"},
        {crowd, "too many elements"},
        {steps + "</filter>", "too many steps"},
        {std::string(2 << 20, ' '), "too large"},
        {"<rect", "damaged"}};
    for (const auto& [svg, complaint] : refused) {
        PackageContent hostile = content;
        hostile.drawings.front().svg = svg;
        EXPECT_THAT([&] { Package::readFromOutside(writeArchive(hostile)); },
                    ThrowsMessage<PackageError>(HasSubstr(complaint)))
            << svg.substr(0, 80);
    }

    const std::function<void(PackageContent&)> oversized[] = {
        [](PackageContent& c) {
            c.drawings.front().bounds = {0, 0, 9000, 90};
        },
        [](PackageContent& c) {
            c.drawings.front().bounds = {-9000, 0, 90, 90};
        },
        [](PackageContent& c) { c.drawings.resize(5000, c.drawings.front()); },
        [](PackageContent& c) { c.texts["long"].fill(std::string(5000, 'x')); }};
    for (const auto& attack : oversized) {
        PackageContent hostile = content;
        attack(hostile);
        EXPECT_NO_THROW(Package::read(writeArchive(hostile))) << "only art from outside is bounded so";
        EXPECT_THROW(Package::readFromOutside(writeArchive(hostile)), PackageError) << &attack - oversized;
    }
}

TEST_F(ArtFromOutside, TheScreenIsNotHeldUpWhileAWorkerDrawsIt) {
    const Watchdog watchdog(60s, "painting art from outside");
    const std::size_t middle = 360 * 1280 + 640;
    Renderer empty(1280, 720);
    empty.paint(stage);
    const std::uint32_t blank = empty.pixels()[middle];

    stage.root().add(Package::readFromOutside(archiveShowing(slowArt)).getClass("view"));
    Renderer renderer(1280, 720);
    const auto start = Clock::now();
    renderer.paint(stage);
    EXPECT_LT(since(start), 600ms);
    EXPECT_EQ(renderer.pixels()[middle], blank) << "it is left out until it has been drawn";

    // The screen is painted again when it has been drawn, with no change to the stage.
    while (renderer.pixels()[middle] == blank && since(start) < 50s)
        renderer.paint(stage);
    EXPECT_NE(renderer.pixels()[middle], blank);
    const auto again = Clock::now();
    EXPECT_TRUE(renderer.paint(stage).empty());
    EXPECT_LT(since(again), 50ms);
}

TEST_F(ArtFromOutside, ATrialDrawingGivesUpAtItsBudget) {
    const Watchdog watchdog(60s, "a trial drawing");
    const auto slow = std::make_shared<const PackageContent>(readArchive(archiveShowing(slowArt)));
    auto start = Clock::now();
    EXPECT_FALSE(drawsInTime(slow, 2, 200ms));
    EXPECT_LT(since(start), 400ms);

    const auto quick = std::make_shared<const PackageContent>(
        readArchive(archiveOf(R"svg(<rect width="900" height="600" fill="#c33"/>)svg")));
    start = Clock::now();
    EXPECT_TRUE(drawsInTime(quick, 2, 5s));
    EXPECT_LT(since(start), 1s);
}

} // namespace
} // namespace qm
