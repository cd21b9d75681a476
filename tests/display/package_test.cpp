#include "art_fixture.hpp"
#include "platform/display/renderer.hpp"
#include "platform/package/archive.hpp"
#include "platform/package/manifest.hpp"

namespace qm {
namespace {

using Packing = ArtTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Packing, RepeatsTemplatesAndTheKit) {
    write("kit/parts.svg", R"svg(<svg><defs>
        <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <g id="tile" clip:with="size=10 half={size/2}" clip:frames="3">
          <rect x="{-half}" y="{-half}" width="{size}" height="{size}" fill="url(#paint)"/>
        </g></defs></svg>)svg");
    write("kit/texts/common.toml", textEntry("yes", "Aye"));
    write("kit/sounds/tick.sco", "");
    write("rendered/kit/tick.ogg", "tick tock");
    write("package/package.toml", "sounds = ['tick']\nsound_suffix = '_7'");
    const Package package = Package::read(archiveOf(R"svg(
        <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
        <rect width="1280" height="720" fill="url(#paint)"/>
        <g transform="translate(100 100)">
          <use clip:repeat="6" clip:name="q{n}" href="../kit/parts.svg#tile" x="{(n-1)%3*100}" y="{(n-1)//3*100}"
               clip:with="size={n: 20 20 20 20 40 20}"/>
        </g>
        <text clip:name="txt" clip:text="yes" clip:box="0 600 200 50"/>)svg"));
    const Clip view = stage.root().add(package.getClass("view"));

    EXPECT_EQ(view["q5"].bounds(), (Rect{180, 180, 40, 40}));
    EXPECT_EQ(view["q6"].position(), (Point{300, 200}));
    EXPECT_EQ(view["q6"].frameCount(), 3);
    EXPECT_EQ(view["txt"].text(), "Aye");
    EXPECT_EQ(*package.sound("tick_7").ogg, "tick tock");
    EXPECT_FALSE(package.getClass("tile"));

    Renderer renderer(1280, 720);
    renderer.paint(stage);
    EXPECT_EQ(renderer.pixels()[0], 0xff00ff00) << "each file has its own ids";
    EXPECT_EQ(renderer.pixels()[100 * 1280 + 100], 0xffff0000);
}

TEST_F(Packing, MistakesAreToldWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<use href="#nothing"/>)", "broken reference"},
        {R"x(<rect fill="url(../kit/none.svg#oak)"/>)x", "cannot read"},
        {R"(<use href="../../../etc/passwd"/>)", "outside the assets"},
        {R"(<g id="me"><use href="#me"/></g>)", "refers to itself"},
        {R"(<g clip:nmae="typo"/>)", "clip:nmae"},
        {R"(<g clip:shown="2"/>)", "need clip:frames"},
        {R"(<g clip:labels="a1 a2"><g clip:shown="a3"/></g>)", "no label \"a3\""},
        {R"(<rect x="{n*2}"/>)", "no variable \"n\""},
        {R"(<text clip:text="lost" clip:box="0 0 90 30"/>)", "no text table has \"lost\""},
        {R"(<image href="photo.png"/>)", "<image> is not part of the format"},
        {R"x(<rect style="fill: red" onclick="run()"/>)x", "not part of the format"},
        {R"(<g><rect></g>)", "mismatch"}};
    for (const auto& [body, complaint] : cases) {
        const std::string source = "\n\n" + body;
        EXPECT_THAT([&] { archiveOf(source); }, ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                    HasSubstr("view.svg:3:"), HasSubstr(complaint))));
    }

    write("package/package.toml", "\nsounds = ['bang']");
    EXPECT_THAT([&] { archiveOf(""); }, ThrowsMessage<std::runtime_error>(HasSubstr("package.toml:2:")));
    write("package/package.toml", "");
    write("package/texts/words.toml", "\n" + textEntry("door", "Door", {{"th", ""}}));
    EXPECT_THAT([&] { archiveOf(""); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                            "words.toml:2: error: \"door\" has no translation into th")));
}

TEST_F(Packing, DamagedArchivesAreRefusedOrUnharmed) {
    const std::string whole = archiveOf(R"(<rect clip:name="door" width="90" height="90"/>)");
    const std::string manifest = writeManifest(readArchive(whole));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(Package::read(whole.substr(0, at)), PackageError);
        std::string damaged = whole;
        damaged[at] ^= 0x10;
        try {
            EXPECT_EQ(writeManifest(readArchive(damaged)), manifest) << at;
        } catch (const PackageError&) {
            continue;
        }
    }
}

TEST_F(Packing, APackageMadeBeforeAFieldWasAddedReadsWithItsFirstValue) {
    PackageContent content;
    content.drawings.push_back(
        {.svg = "<rect width='9' height='9'/>", .bounds = {0, 0, 9, 9}, .smooth = true});
    content.classes["view"].drawing = 0;
    std::string manifest = writeManifest(content);
    EXPECT_TRUE(readManifest(manifest).drawings.at(0).smooth);

    const std::string added = ",true]]";
    ASSERT_THAT(manifest, HasSubstr(added));
    manifest.replace(manifest.find(added), added.size(), "]]");
    EXPECT_FALSE(readManifest(manifest).drawings.at(0).smooth);
}

TEST_F(Packing, HostileContentIsBounded) {
    const std::function<void(Definition&)> attacks[] = {[](Definition& art) { art.drawing = 5; },
                                                        [](Definition& art) { art.transform.a = 1e300; },
                                                        [](Definition& art) {
                                                            art.labels = {{"beyond", 9}};
                                                        },
                                                        [](Definition& art) {
                                                            Definition* deepest = &art;
                                                            for (int i = 0; i < 200; ++i)
                                                                deepest = &deepest->children.emplace_back();
                                                        }};
    for (const auto& attack : attacks) {
        PackageContent content;
        attack(content.classes["view"]);
        EXPECT_THROW(Package::read(writeArchive(content)), PackageError) << &attack - attacks;
    }

    PackageContent bomb;
    bomb.texts["huge"].front().resize(70 << 20, 'x');
    EXPECT_THROW(Package::read(writeArchive(bomb)), PackageError);
}

TEST_F(Packing, ADrawingCannotReachOutOfItsPackage) {
    write(
        "secret.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="99" height="99"><rect id="r" width="99" height="99" fill="#f00"/></svg>)");
    const std::string address = "file://" + (assets / "secret.svg").string();
    PackageContent content;
    content.drawings.push_back(
        {.svg = "<rect width='99' height='99' fill='#00f'/><image width='99' height='99' href='" + address +
                "'/><use href='" + address + "#r'/>",
         .bounds = {0, 0, 99, 99}});
    content.classes["view"].drawing = 0;
    stage.root().add(Package::read(writeArchive(content)).getClass("view"));

    Renderer renderer(1280, 720);
    renderer.paint(stage);
    EXPECT_EQ(renderer.pixels()[50 * 1280 + 50], 0xff0000ff);
}

// The drawing library paints a thing with an opacity of its own on a sheet as large as the picture, so
// the packer turns it into the opacity of a fill or a stroke wherever that looks the same.
TEST_F(Packing, OpacityBecomesThatOfTheFillOrStrokeWhereItLooksTheSame) {
    const Package package = Package::read(archiveOf(R"svg(
        <rect width="1280" height="720" fill="#fff"/>
        <rect width="100" height="100" fill="#f00" opacity=".5"/>
        <g opacity=".5"><rect x="100" width="100" height="100" fill="#f00" opacity=".5"/></g>
        <g fill="#00f"><path d="M300 0v100M310 0v100" stroke="#000" stroke-width="20" opacity=".5"/></g>
        <rect x="400" width="100" height="100" fill="#f00" stroke="#000" stroke-width="20" opacity=".5"/>
        <g opacity=".5"><rect x="600" width="50" height="100" fill="#f00"/><rect x="620" width="50" height="100" fill="#f00"/></g>)svg"));
    const Symbol view = package.getClass("view");
    std::string svg;
    for (const Drawing& drawing : view.package->drawings)
        svg += drawing.svg;
    std::size_t kept = 0;
    for (auto at = svg.find(" opacity="); at != svg.npos; at = svg.find(" opacity=", at + 1))
        ++kept;
    EXPECT_EQ(kept, 2) << "a shape both filled and stroked, and a group of two, keep theirs: " << svg;

    stage.root().add(view);
    Renderer renderer(1280, 720);
    renderer.paint(stage);
    const auto near = [&](int x, int y, std::uint32_t expected) {
        const std::uint32_t pixel = renderer.pixels()[y * 1280 + x];
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int(pixel >> shift & 0xff) - int(expected >> shift & 0xff)) > 2)
                return testing::AssertionFailure()
                       << std::hex << pixel << " at " << std::dec << x << ',' << y;
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(near(50, 50, 0xffff8080));
    EXPECT_TRUE(near(150, 50, 0xffffbfbf)) << "a group's opacity and its one shape's multiply";
    EXPECT_TRUE(near(305, 50, 0xff808080)) << "a line has no fill, so only its stroke fades";
    EXPECT_TRUE(near(450, 50, 0xffff8080));
    EXPECT_TRUE(near(401, 50, 0xff808080)) << "where the stroke lies over the fill, only the stroke is seen";
    EXPECT_TRUE(near(630, 50, 0xffff8080)) << "the group fades as a whole, not each of its shapes";
}

} // namespace
} // namespace qm
