#include "art_fixture.hpp"
#include "platform/display/stage_state.hpp"
#include "platform/time/timers.hpp"

namespace qm {
namespace {

using Timeline = ArtTest;

const std::string box = R"svg(
    <g clip:name="box" clip:labels="a1=1 a2=31 a3=61">
      <rect clip:name="lid" width="10" height="10" clip:keys="a1; a2 translate(300 0) linear"/>
      <rect clip:name="a1" width="10" height="10" clip:shown="a1-a2"/>
      <g clip:keys="1"><rect clip:name="prize" width="10" height="10" clip:shown="a2-"/></g>
    </g>)svg";

TEST_F(Timeline, ScriptsRunOnArrivalAndTheirOwnJumpsWin) {
    const Clip clip = show(box)["box"];
    clip.onFrame("a2", [&] { log += "a2 ", clip.gotoAndStop("a3"); });
    clip.onFrame("a3", note("a3"));

    clip.gotoAndPlay("a2");
    EXPECT_EQ(log, "a2 a3 ");
    EXPECT_FALSE(clip.playing());

    clip.gotoAndPlay("a3");
    clip.gotoAndStop(999);
    wait(1s);
    EXPECT_EQ(log, "a2 a3 ") << "the frame already shown runs nothing";

    clip.gotoAndPlay(0);
    wait(499ms);
    EXPECT_EQ(clip.frame(), 30);
    EXPECT_EQ(clip.label(), "a1");
    wait(1ms);
    EXPECT_EQ(log, "a2 a3 a2 a3 ");
}

TEST_F(Timeline, AScriptBoundToTheFrameShownRunsAfterTheHandler) {
    const Clip clip = show(box)["box"];
    const auto bind = [&] {
        clip.onFrame("a1", note("script"));
        clip.onFrame("a1", note("script"));
        log += "handler ";
    };
    stage.run(bind);
    stage.run(bind);
    EXPECT_EQ(log, "handler script handler script ");

    log.clear();
    stage.run([&] { bind(), clip.gotoAndStop(2); });
    EXPECT_EQ(log, "handler ") << "the clip has left the frame";
}

TEST_F(Timeline, ChildrenLiveAsLongAsTheFramesHoldThem) {
    const Clip clip = show(box)["box"];
    const Clip first = clip["a1"];
    first.setAlpha(0.5);
    clip.gotoAndStop(16);
    EXPECT_DOUBLE_EQ(clip["lid"].bounds().x, 150);
    EXPECT_FALSE(clip.find("prize"));

    clip.gotoAndStop("a2");
    EXPECT_EQ(clip["a1"], first);
    EXPECT_EQ(clip["prize"].path(), "view.box.prize");

    clip.gotoAndStop("a3");
    EXPECT_FALSE(first);
    first.gotoAndPlay("anything");
    first["child"].setText("harmless");
    clip.gotoAndStop("a2");
    EXPECT_EQ(clip["a1"].alpha(), 1);
    EXPECT_EQ(clip.children().at(1).name(), "a1") << "it comes back at its own depth";
    EXPECT_THAT(stage.takeFaults(), testing::IsEmpty());

    clip["lod"].hide();
    clip.gotoAndStop("a4");
    EXPECT_THAT(stage.takeFaults(), testing::SizeIs(2));
}

TEST_F(Timeline, TheStageSleepsWhenNothingSeenIsMoving) {
    const Clip view = show(R"(<g clip:name="loop" clip:frames="10" clip:play="loop"/>
                              <g clip:name="once" clip:frames="10" clip:play="once"/>)");
    wait(200ms);
    EXPECT_EQ(view["loop"].frame(), 3);
    EXPECT_EQ(view["once"].frame(), 10);
    EXPECT_TRUE(stage.nextWake());

    view["loop"].hide();
    EXPECT_FALSE(stage.nextWake());
    Timers timers(stage);
    timers.after(5s, [] {});
    EXPECT_EQ(stage.nextWake(), 5200ms);
}

TEST_F(Timeline, WishesKeepTheirFirstOrderWithoutRepeats) {
    const Clip clip = show(R"(<g clip:name="views" clip:frames="300"/>)")["views"];
    for (int round = 0; round < 2; ++round)
        for (int frame = 1; frame <= 300; ++frame)
            clip.prepare(frame);

    const auto& wishes = stage.state().wishes;
    ASSERT_EQ(wishes.size(), 300U);
    EXPECT_EQ(wishes.front().frame, 1) << "the nearest, asked for first, is kept";
    EXPECT_EQ(wishes.back().frame, 300);
}

TEST_F(Timeline, TimersRunInOrderAndEndWithTheirOwner) {
    const Clip lid = show(box)["box.a1"];
    auto timers = std::make_shared<Timers>(stage);
    timers->every(400ms, note("tick"));
    timers->after(100ms, note("cancelled")).cancel();
    timers->tween(lid, 500ms, {.position = Point{80, 40}, .alpha = 0}, note("arrived"));
    timers->after(900ms, [&] {
        stage.retire(std::move(timers));
        log += "last ";
    });
    timers->after(900ms, note("orphan"));

    wait(5s);
    EXPECT_EQ(log, "tick arrived tick last ");
    EXPECT_EQ(lid.position(), (Point{80, 40}));
    EXPECT_EQ(lid.alpha(), 0);
    EXPECT_FALSE(stage.nextWake());
}

} // namespace
} // namespace qm
