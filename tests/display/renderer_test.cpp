#include "art_fixture.hpp"
#include "platform/display/renderer.hpp"
#include "platform/package/archive.hpp"
#include "platform/paint/display_list.hpp"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

class Painting : public ArtTest {
protected:
    std::uint32_t pixel(int x, int y) const { return renderer.pixels()[y * renderer.width() + x] & 0xffffff; }

    /// The box round what differs from the corner's colour.
    Rect inked() {
        renderer.paint(stage);
        Rect box;
        for (int y = 0; y < renderer.height(); ++y)
            for (int x = 0; x < renderer.width(); ++x)
                if (pixel(x, y) != pixel(0, 0))
                    box = box.united({double(x), double(y), 1, 1});
        return box;
    }

    Renderer renderer{640, 360};
};

const std::string scene = R"svg(
    <rect width="1280" height="720" fill="#00f"/>
    <g clip:name="ball" clip:frames="30" transform="translate(200 200)">
      <rect x="-40" y="-40" width="80" height="80" fill="#f00" clip:keys="1; 30 translate(301 45) rotate(50) scale(2) opacity(.6)"/>
    </g>
    <g clip:name="pane" clip:mask="600 100 700 100 650 300"><rect clip:name="water" x="500" y="100" width="300" height="200" fill="#0f0"/></g>
    <text clip:name="score" clip:box="100 500 300 60" font-size="40" fill="#fff">0</text>)svg";

TEST_F(Painting, IsSharpAtAnySizeAndPaintsOnlyWhatChanged) {
    const Clip view = show(scene);
    renderer.resize(2560, 1440);
    EXPECT_EQ(renderer.paint(stage), (Rect{0, 0, 2560, 1440}));
    EXPECT_EQ(pixel(319, 400), 0x0000ffU);
    EXPECT_EQ(pixel(320, 400), 0xff0000U);
    EXPECT_EQ(pixel(1300, 300), 0x00ff00U);
    EXPECT_EQ(pixel(1210, 580), 0x0000ffU) << "masked";

    wait(1s);
    view["ball"].show();
    EXPECT_TRUE(renderer.paint(stage).empty());
    view["ball"].hide();
    EXPECT_EQ(renderer.paint(stage), (Rect{320, 320, 160, 160}.grown(1)))
        << "a scaled picture has soft edges";
}

TEST_F(Painting, KeepsItsProportionsInAWindowOfAnotherShapeCentredBetweenMarginsOfTheSceneOutOfFocus) {
    show(scene);
    for (const auto& [width, height] : {std::pair{2560, 720}, {640, 720}, {500, 900}}) {
        renderer.resize(width, height);
        const Rect box = renderer.stageBox();
        const double scale = box.width / stageWidth;
        EXPECT_EQ(renderer.paint(stage), (Rect{0, 0, double(width), double(height)}));
        // The ball's square, wholly red inside and round it the blue of the scene.
        const auto at = [&](double x, double y) {
            return pixel(int(std::floor(box.x + x * scale)), int(std::floor(box.y + y * scale)));
        };
        EXPECT_EQ(at(161, 161), 0xff0000U);
        EXPECT_EQ(at(238, 238), 0xff0000U);
        EXPECT_EQ(at(156, 200), 0x0000ffU);
        EXPECT_EQ(at(244, 200), 0x0000ffU);
        EXPECT_EQ(at(200, 156), 0x0000ffU);
        EXPECT_EQ(at(200, 244), 0x0000ffU) << width << 'x' << height;

        // The margins take the scene's colours, darker away from the stage: nothing of it sharp, and no
        // pixel left from before.
        const bool beside = box.x > 0;
        const std::uint32_t near =
            beside ? pixel(int(box.x) - 1, height / 2) : pixel(width / 2, int(box.y) - 1);
        const std::uint32_t far = beside ? pixel(0, height / 2) : pixel(width / 2, 0);
        EXPECT_GT(near & 0xff, 0x40U) << "blue, from the scene";
        EXPECT_LT(near & 0xff, 0xffU) << "dimmed";
        EXPECT_LT(far & 0xff, near & 0xff) << "darker away from the stage";
        EXPECT_LT(near >> 16 & 0xff, 0x20U) << "no red from the ball";
    }
}

/// Whether no channel of any pixel differs by more than Cairo's paths for wide and narrow boxes round apart.
bool alike(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
    return std::ranges::equal(a, b, [](std::uint32_t p, std::uint32_t q) {
        return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)) <= 2;
        });
    });
}

TEST_F(Painting, PaintingChangesGivesTheSamePictureAsPaintingAfresh) {
    const Clip view = show(scene);
    const std::function<void()> changes[] = {[&] { view["ball"].gotoAndStop(12); },
                                             [&] { view["ball"].setGlow(Glow{.rgb = 0xffff00, .blur = 20}); },
                                             [&] { view["ball"].gotoAndStop(30); },
                                             [&] { view["ball"].moveTo({350, 150}); },
                                             [&] { view["ball"].bringToFront(); },
                                             [&] { view["pane.water"].setPosition({0, 60}); },
                                             [&] { view["score"].setText(1250); },
                                             [&] { view["ball"].setGlow(Glow{.inner = true}); },
                                             [&] { view["pane"].remove(); }};
    renderer.paint(stage);
    for (const auto& change : changes) {
        change();
        EXPECT_FALSE(renderer.paint(stage).empty());
        Renderer fresh(renderer.width(), renderer.height());
        fresh.paint(stage);
        EXPECT_TRUE(alike(renderer.pixels(), fresh.pixels())) << "change " << &change - changes;
    }
}

TEST_F(Painting, AWheelTurningOverStillLayersPaintsRoundItsInkAsPaintingAfreshDoes) {
    const Clip view = show(R"svg(
        <rect width="1280" height="720" fill="#00f"/>
        <g clip:name="veil"><rect x="200" y="100" width="800" height="500" fill="#fff" opacity=".4"/></g>
        <g clip:name="post"><rect x="600" y="200" width="80" height="400" fill="#840"/></g>
        <g clip:name="wheel" clip:frames="30" transform="translate(640 360)">
          <g clip:keys="1; 30 rotate(90)"><circle r="160" fill="#fc0"/><rect x="-150" y="-20" width="300" height="40" fill="#a00"/></g>
        </g>
        <rect width="1280" height="200" fill="#0f0" opacity=".3"/>)svg");
    renderer.paint(stage);
    const Rect disc = Rect{320, 180, 0, 0}.grown(80);
    for (int frame = 2; frame <= 30; ++frame) {
        view["wheel"].gotoAndStop(frame);
        if (frame == 20)
            view["post"].setPosition({30, 0});
        const Rect painted = renderer.paint(stage);
        if (frame != 20) {
            EXPECT_EQ(painted.intersected(disc.grown(3)), painted) << "round its ink, in frame " << frame;
        }
        Renderer fresh(renderer.width(), renderer.height());
        fresh.paint(stage);
        EXPECT_TRUE(alike(renderer.pixels(), fresh.pixels())) << "frame " << frame;
    }
}

TEST_F(Painting, ATurnedPictureInAWindowOfWholePixelsKeepsToItsEdges) {
    // Its edges lie a hair off whole pixels, as the stage's transforms may leave them.
    const Clip view = show(R"svg(
        <rect width="1280" height="720" fill="#00f"/>
        <g clip:name="pane" clip:mask="399.9999999 100.0000001 800.0000001 100.0000001 800.0000001 500.0000001 399.9999999 500.0000001">
          <g clip:name="card" clip:frames="10" transform="translate(600 300)">
            <rect x="-300" y="-300" width="600" height="600" fill="#f00" clip:keys="1 rotate(10); 10 rotate(40)"/>
          </g>
        </g>)svg");
    for (int frame = 1; frame <= 10; frame += 9) {
        view["pane.card"].gotoAndStop(frame);
        renderer.paint(stage);
        for (const auto& [x, y, inside] : {std::tuple{200, 100, true},
                                           {399, 249, true},
                                           {300, 50, true},
                                           {199, 100, false},
                                           {400, 100, false},
                                           {300, 49, false},
                                           {300, 250, false}})
            EXPECT_EQ(pixel(x, y), inside ? 0xff0000U : 0x0000ffU) << x << ", " << y << " in frame " << frame;
    }
}

TEST_F(Painting, AViewShownAgainFromItsFoldedRastersLooksAsWhenItWasDrawn) {
    // Each view has two layers as large as the screen, so that the cache keeps no view ready but the last,
    // and each view unfolds in the memory that others leave.
    const Clip views = show(R"svg(
      <defs><linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#f80"/><stop offset="1" stop-color="#208"/></linearGradient></defs>
      <g clip:name="views" clip:frames="3">
        <g clip:repeat="3" clip:shown="{n}">
          <rect width="1280" height="720" fill="{n: #0a4 #a04 #40a}"/>
          <g clip:name="lamp"><circle cx="{n*300}" cy="300" r="90" fill="#ff0"/></g>
          <rect width="1280" height="720" fill="url(#dusk)" opacity=".5" transform="rotate({n*5} 640 360)"/>
        </g>
      </g>)svg")["views"];
    std::vector<std::vector<std::uint32_t>> drawn;
    for (int frame = 1; frame <= 3; ++frame) {
        views.gotoAndStop(frame);
        Renderer fresh(renderer.width(), renderer.height());
        fresh.paint(stage);
        drawn.emplace_back(fresh.pixels().begin(), fresh.pixels().end());
    }
    for (const int frame : {1, 2, 3, 1, 3, 2, 1, 2, 3}) {
        views.gotoAndStop(frame);
        renderer.paint(stage);
        EXPECT_TRUE(std::ranges::equal(renderer.pixels(), drawn[frame - 1])) << "frame " << frame;
    }
}

TEST_F(Painting, TextsFollowTheLanguageAndKeepToTheirBox) {
    write("package/texts/words.toml", textEntry("door", "Shut {0}",
                                                {{"ar", "الباب {0}"},
                                                 {"de", "Die Tür ist {0} mal fest verschlossen worden"},
                                                 {"th", "ประตูถูกล็อกไว้อย่างแน่นหนา {0} ครั้ง"},
                                                 {"ja", "扉は{0}回しっかりと閉められました"},
                                                 {"hi", "दरवाज़ा {0} बार बंद किया गया"}}));
    const Clip field = show(
        R"(<text clip:name="txt" clip:box="200 200 400 80" font-size="48" text-anchor="start" fill="#fff"/>)")
        ["txt"];
    field.setTextKey("door", {"3"});
    EXPECT_EQ(field.text(), "Shut 3");
    EXPECT_NEAR(inked().x, 100, 3);
    stage.setLanguage(*findLanguage("arabic"));
    EXPECT_NEAR(inked().right(), 300, 3);
    field.setText("الباب 3");
    EXPECT_NEAR(inked().right(), 300, 3) << "words that code looked up";
    field.setText("1250");
    EXPECT_NEAR(inked().x, 100, 3) << "figures keep their place";
    field.setTextKey("door", {"3"});

    for (const char* code : {"de", "th", "ja", "hi"}) {
        stage.setLanguage(*findLanguage(code));
        const Rect ink = inked();
        EXPECT_EQ(ink.intersected(Rect{100, 100, 200, 40}.grown(3)), ink) << code;
        EXPECT_THAT(unfitTexts(stage), testing::IsEmpty());
    }
    field.setText("……");
    stage.setLanguage(languages.front());
    const double onTheLine = inked().centre().y;
    stage.setLanguage(*findLanguage("zh-CN"));
    EXPECT_LT(inked().centre().y, onTheLine - 4) << "Chinese punctuation stands in the middle";

    // The last is in a font of the system, but in none that the game chooses.
    for (const std::string& unfit :
         {std::string(60, 'W'), std::string("\U0010fffd"), std::string("\U00010000")}) {
        field.setText(unfit);
        EXPECT_THAT(unfitTexts(stage), testing::SizeIs(1));
    }
}

TEST_F(Painting, APanelOpenedOverAnotherHidesOnlyTheLowerOnesHeadingAndCloseDisc) {
    const Clip view = show(R"svg(
        <rect width="1280" height="720" fill="#00f"/>
        <g clip:name="lower">
          <rect clip:dims="true" width="1280" height="720" fill="#000" fill-opacity=".5"/>
          <rect x="100" y="120" width="400" height="300" fill="#fff"/>
          <g clip:crest="true"><rect x="100" y="40" width="100" height="40" fill="#f00"/></g>
        </g>
        <rect clip:crest="true" x="1100" y="600" width="100" height="40" fill="#f00"/>
        <g clip:name="upper" clip:hidden="true">
          <rect clip:dims="true" width="1280" height="720" fill="#000" fill-opacity=".5"/>
          <g clip:crest="true"><rect x="700" y="40" width="100" height="40" fill="#0f0"/></g>
        </g>)svg");
    const auto redOf = [this](int x, int y) { return pixel(x, y) >> 16; };
    renderer.paint(stage);
    EXPECT_EQ(redOf(75, 30), 0xffU) << "over its own backdrop";
    EXPECT_EQ(redOf(575, 310), 0xffU);

    view["upper"].show();
    renderer.paint(stage);
    EXPECT_EQ(redOf(75, 30), 0U) << "under the upper panel's backdrop";
    EXPECT_EQ(redOf(575, 310), 0U) << "so is a crest outside any panel";
    EXPECT_EQ(redOf(150, 130), 0x7fU) << "the rest of the lower panel stays, dimmed";
    EXPECT_EQ(pixel(375, 30), 0x00ff00U) << "the upper panel's own";

    view["upper"].hide();
    renderer.paint(stage);
    EXPECT_EQ(redOf(75, 30), 0xffU);
}

TEST_F(Painting, AShadeOfSmoothColoursIsKeptAtHalfItsSizeAndLooksAsWhenDrawnWhole) {
    PackageContent content = readArchive(archiveOf(R"svg(
        <defs><radialGradient id="dusk" r=".75"><stop stop-color="#150f26" stop-opacity=".62"/><stop offset="1" stop-color="#0d0a1c" stop-opacity=".88"/></radialGradient></defs>
        <rect width="1280" height="720" fill="#e8c070"/><path d="M0 400H1280M333 0V720" stroke="#203" stroke-width="3"/>
        <g clip:name="shade"><rect width="1280" height="720" fill="url(#dusk)"/></g>)svg"));
    ASSERT_EQ(std::ranges::count_if(content.drawings, &Drawing::smooth), 1);
    const Clip shaded = stage.root().add(Package::read(writeArchive(content)).getClass("view"));
    for (Drawing& drawing : content.drawings)
        drawing.smooth = false;
    const Package whole = Package::read(writeArchive(content));

    // At a common size, and at one where the stage's edges fall on whole pixels but its half does not.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1001, 700}}) {
        renderer.resize(width, height);
        const Rect box = renderer.stageBox();
        const auto sprites = displayList(stage.state(), box);
        const auto shade =
            std::ranges::find_if(sprites, [](const Sprite& s) { return s.picture.drawing->smooth; });
        ASSERT_NE(shade, sprites.end());
        EXPECT_NEAR(double(shade->picture.bytes()), box.width * box.height, box.width + box.height)
            << "a quarter";

        renderer.paint(stage);
        const std::vector<std::uint32_t> halved(renderer.pixels().begin(), renderer.pixels().end());
        shaded.hide();
        const Clip drawnWhole = stage.root().add(whole.getClass("view"));
        renderer.paint(stage);
        int mostApart = 0;
        for (std::size_t i = 0; i < halved.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                mostApart = std::max(mostApart, std::abs(int(halved[i] >> shift & 0xff) -
                                                         int(renderer.pixels()[i] >> shift & 0xff)));
        EXPECT_LE(mostApart, 2) << width << 'x' << height;
        drawnWhole.remove();
        shaded.show();
    }
}

} // namespace
} // namespace qm
