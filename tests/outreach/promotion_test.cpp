#include "../support/special_files.hpp"
#include "../support/watchdog.hpp"
#include "platform/package/archive.hpp"
#include "publisher.hpp"
#include "services/outreach/promotion.hpp"

#include <filesystem>

namespace qm {
namespace {

constexpr const char* packageFile = Promotion::packageFile.data();
constexpr const char* agreeAtStartUp = "until ganalytics\n tap newReleaseButton\n tap askpanel.yes";

class Promoting : public PublisherTest {
protected:
    Promoting() {
        setup.fromLevel = 13;
        publishTinyLevel(13);
        publishList(1);
        server.serve(packageFile, fixture(packageFile));
    }

    /// Slot 3 is this game itself, and slot 5 has a link that must not be opened.
    void publishList(int version) {
        server.serve("NewReleaseAlert.xml", R"(<list>
            <NewLink id1="https://example.com/1" id2="http://example.com/2" id3="https://example.com/3"
                     id4="market://details?id=four&amp;x" id5="file:///etc/passwd" id6="https://example.com/6"/>
            <PromoID id3="com.example.quillmoor"/><Changed id=")" +
                                                std::to_string(version) + R"("/></list>)");
    }

    void launchAfterSlot(int slot) {
        relaunchWith(Record::of({{"SessionNumber", 5}, {"LastShownPromo", slot}}));
    }

    /// The fixture, with more art in the picture of the first slot, which may then be larger.
    static std::string withArt(const std::string& svg, std::optional<Rect> bounds = {}) {
        PackageContent content = readArchive(fixture(packageFile));
        Drawing& picture = content.drawings.front();
        picture.svg += svg;
        picture.bounds = bounds.value_or(picture.bounds);
        return writeArchive(content);
    }

    /// What froze the game at every launch: its drawing would take for ever.
    static std::string storm() {
        return withArt(R"svg(<filter id="storm"><feTurbulence baseFrequency="0.02" numOctaves="2000000000"/>
            </filter><rect x="-105" y="-140" width="210" height="280" filter="url(#storm)"/>)svg");
    }

    void expectFallback() {
        EXPECT_THAT(linksOf(agreeAtStartUp), ElementsAre(setup.options.links.promotionFallback));
        EXPECT_TRUE(shows("NewDummy"));
        EXPECT_FALSE(storage().exists(packageFile));
    }
};

TEST_F(Promoting, BeginsWithTheFifthLaunchAndDownloadsItsPicturesOnce) {
    relaunchWith(Record::of({{"SessionNumber", 4}}));
    expectFallback();
    EXPECT_THAT(linksOf("tap newReleaseButton\n tap askpanel.no"), IsEmpty());
    play("until preloader");
    EXPECT_FALSE(shows("newReleaseButton"));
    EXPECT_EQ(server.requestsFor("NewReleaseAlert.xml"), 0);

    const std::pair<int, std::vector<std::string>> launches[] = {
        {1, {"https://example.com/1"}},      {2, {"http://example.com/2"}},
        {4, {"market://details?id=four&x"}}, {5, {}},
        {6, {"https://example.com/6"}},      {1, {"https://example.com/1"}}};
    for (const auto& [slot, links] : launches) {
        play("kill");
        EXPECT_EQ(linksOf(agreeAtStartUp), links);
        EXPECT_EQ(frame("newRelease"), slot);
        EXPECT_FALSE(shows("NewDummy"));
    }
    EXPECT_EQ(server.requestsFor(packageFile), 1);
}

TEST_F(Promoting, ANewVersionReplacesTheCacheAndShowsTheFirstSlot) {
    storage().replace(packageFile, "the pictures of version 1");
    publishList(2);
    launchAfterSlot(3);
    EXPECT_THAT(linksOf(agreeAtStartUp), ElementsAre("https://example.com/1"));
    EXPECT_EQ(frame("newRelease"), 1);
    EXPECT_EQ(storage().read(packageFile), fixture(packageFile));
    play("kill\n until ganalytics\n expect LastShownPromo 5");
    EXPECT_EQ(device().settings()["CurChange"].asText(), "2");
}

TEST_F(Promoting, EachCompletionMovesOnAndAsksOnThePopupsOwnPage) {
    launchAfterSlot(1);
    play("until Title\n tap moreGames\n tap closebtn\n enter 13");
    play(solveTinyLevel);
    session().closePopups();
    EXPECT_EQ(frame("newRelease"), 4);
    play("tap newRelease");
    EXPECT_EQ(frame("ConfirmMc"), 1);
    EXPECT_THAT(linksOf("tap No_btn"), IsEmpty());
    EXPECT_THAT(linksOf("tap newReleaseButton\n tap yes_btn"), ElementsAre("market://details?id=four&x"));

    play("tap playagnbtn1\n enter 13");
    play(solveTinyLevel);
    EXPECT_EQ(frame("newRelease"), 5);
    play("expect LastShownPromo 5");
}

TEST_F(Promoting, WhatCannotBeLoadedIsNotKept) {
    for (const std::string& package : {std::string("rubbish"), fixture("QM_13.qmp")}) {
        server.serve(packageFile, package);
        launchAfterSlot(0);
        expectFallback();
    }
    server.redirect(packageFile, "/cut");
    launchAfterSlot(0);
    expectFallback();

    storage().replace(packageFile, "damaged on the disk");
    launchAfterSlot(0);
    expectFallback();
    play("enter 13");
    play(solveTinyLevel);
    session().closePopups();
    EXPECT_THAT(linksOf("tap newReleaseButton\n tap yes_btn"),
                ElementsAre(setup.options.links.promotionFallback));
}

TEST_F(Promoting, WhatStandsInPlaceOfTheCacheIsFetchedAnew) {
    const Watchdog watchdog(60s, "a launch with a pipe in place of the promotion's cache");
    for (const SpecialFile kind : {SpecialFile::pipe, SpecialFile::socket}) {
        makeSpecialFile(device().options().storage / packageFile, kind);
        launchAfterSlot(0);
        EXPECT_THAT(linksOf(agreeAtStartUp), ElementsAre("https://example.com/1")) << nameOf(kind);
        EXPECT_TRUE(storage().read(packageFile) == fixture(packageFile)) << nameOf(kind);
        storage().remove(packageFile);
    }
}

TEST_F(Promoting, ArtThatWouldFreezeTheGameIsNeitherKeptNorDrawn) {
    const Watchdog watchdog(60s, "a launch with a hostile promotion package");
    server.serve(packageFile, storm());
    launchAfterSlot(0);
    expectFallback();
    device().paint();
    play("until Title");

    // One that an older game had kept.
    storage().replace(packageFile, storm());
    launchAfterSlot(0);
    expectFallback();
    device().paint();
    play("until Title");
}

TEST_F(Promoting, PicturesThatTakeTooLongToDrawAreDroppedAndFetchedAgain) {
    const Watchdog watchdog(60s, "a launch with slow promotion pictures");
    // Within every bound on its own, but it takes seconds to draw.
    storage().replace(packageFile, withArt(R"svg(<filter id="f" x="0" y="0" width="1" height="1">
        <feTurbulence baseFrequency="0.01" numOctaves="4"/><feGaussianBlur stdDeviation="64"/></filter>
        <rect x="-105" y="-140" width="2560" height="1440" filter="url(#f)"/>)svg",
                                           Rect{-105, -140, 2560, 1440}));
    const auto start = std::chrono::steady_clock::now();
    launchAfterSlot(0);
    expectFallback();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    play("kill");
    EXPECT_THAT(linksOf(agreeAtStartUp), ElementsAre("http://example.com/2"));
    EXPECT_TRUE(storage().read(packageFile) == fixture(packageFile));
}

TEST(OurOwnPackages, PassAsArtFromOutside) {
    for (const auto& entry : std::filesystem::directory_iterator(QUILLMOOR_PACKAGES)) {
        if (entry.path().extension() != Package::extension)
            continue;
        const std::string archive =
            DirectoryFiles(QUILLMOOR_PACKAGES).read(entry.path().filename().string()).value();
        EXPECT_NO_THROW(Package::readFromOutside(archive)) << entry.path();
    }
}

TEST_F(Promoting, NoBadServerHoldsUpTheStartOrCostsProgress) {
    for (const char* manner : {"/hello", "/cut", "/to-file", "/halting", "/silent"}) {
        SCOPED_TRACE(manner);
        server.redirect("NewReleaseAlert.xml", manner);
        server.redirect("versions.xml", manner);
        launchAfterSlot(0);
        play("until ganalytics");
        // A frame that waited for the server would have seen the request out.
        const bool holdsBack = manner == std::string("/halting") || manner == std::string("/silent");
        EXPECT_EQ(device().awaitsNetwork(), holdsBack);
        if (!holdsBack)
            play("until Title");
        EXPECT_FALSE(shows("updatepanel"));
    }
    server.release();
    play("until Title\n kill\n until Title\n expect LearderValue 12\n expect totalCoins 100");
    EXPECT_EQ(server.requestsFor(packageFile), 0);
}

} // namespace
} // namespace qm
