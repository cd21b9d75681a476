#include "art_fixture.hpp"

namespace qm {
namespace {

class Pointing : public ArtTest {
protected:
    Pointing() {
        for (const Clip& clip : {view, view["chest"], view["chest.key"]})
            for (const auto& [kind, name] : {std::pair{Pointer::press, "press"},
                                             {Pointer::release, "release"},
                                             {Pointer::click, "click"},
                                             {Pointer::cancel, "cancel"}})
                clip.on(kind, note(std::string(name) + ':' + clip.name()));
    }

    std::string nameAt(Point point) const { return stage.clipAt(point).name(); }

    const Clip view = show(R"svg(
        <g clip:name="chest" transform="translate(100 100)">
          <rect width="200" height="200"/>
          <g clip:name="key"><circle cx="50" cy="50" r="30"/></g>
        </g>
        <rect clip:name="spot" x="400" y="100" width="100" height="100" fill="none"/>
        <g clip:name="dial" clip:area="650 150 50"/>
        <g clip:name="window" clip:mask="800 100 50 50"><rect clip:name="strip" x="800" y="100" width="400" height="50"/></g>
        <g clip:name="button" clip:button="true"><rect clip:name="face" y="400" width="100" height="100"/></g>
        <rect width="1280" height="720" opacity=".2"/>)svg");
    const Point onKey{150, 150};
    const Point onChest{280, 280};
};

TEST_F(Pointing, FindsTheInnermostClipThroughItsParentsArt) {
    const std::pair<Point, std::string> cases[] = {
        {onKey, "key"},       {onChest, "chest"},    {{450, 150}, "spot"}, {{650, 110}, "dial"},
        {{605, 105}, "view"}, {{820, 120}, "strip"}, {{900, 120}, "view"}, {{50, 450}, "button"}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(nameAt(point), name) << point.x << ' ' << point.y;
}

TEST_F(Pointing, InputCanBeSwitchedOffForAClipItsChildrenOrBoth) {
    const Clip chest = view["chest"];
    const std::pair<Input, std::string> cases[] = {
        {Input::off, "view view"}, {Input::selfOnly, "chest chest"}, {Input::childrenOnly, "key view"}};
    for (const auto& [input, names] : cases) {
        chest.setInput(input);
        EXPECT_EQ(nameAt(onKey) + ' ' + nameAt(onChest), names);
    }
    chest.setInput(Input::on);
    chest.setAlpha(0);
    EXPECT_EQ(nameAt(onKey), "key");
    chest.hide();
    EXPECT_EQ(nameAt(onKey), "view");
    chest.setGlow(Glow{.blur = 40});
    EXPECT_EQ(chest.bounds(), (Rect{100, 100, 200, 200}));
}

TEST_F(Pointing, ATapTravelsUpThroughTheParents) {
    view["chest"].on(Pointer::click, note("click:chest")); // once more, to no effect
    tap(onKey);
    EXPECT_EQ(log, "press:key press:chest press:view release:key release:chest release:view "
                   "click:key click:chest click:view ");
}

TEST_F(Pointing, APressThatEndsElsewhereIsCancelled) {
    stage.pointerPress(onKey);
    log.clear();
    stage.pointerRelease(onChest);
    EXPECT_EQ(log, "release:chest release:view cancel:key ");

    stage.pointerPress(onChest);
    log.clear();
    stage.pointerCancel();
    EXPECT_EQ(log, "cancel:chest cancel:view ");
}

TEST_F(Pointing, AHandlerMayRemoveItsOwnClip) {
    view["chest.key"].on(Pointer::press, [&] { view["chest"].remove(); });
    tap(onKey);
    EXPECT_EQ(log, "press:key press:view release:view ");
}

TEST_F(Pointing, ADraggedClipKeepsItsOffset) {
    const Clip key = view["chest.key"];
    view["chest"].setScale({2, 2});
    const Point before = key.bounds().centre();
    stage.pointerPress({190, 190});
    key.startDrag();
    stage.pointerMove({490, 290});
    key.stopDrag();
    stage.pointerMove({0, 0});
    EXPECT_EQ(key.bounds().centre(), before + (Point{300, 100}));
}

TEST_F(Pointing, InAWindowOfAnyShapeThePointerFindsWhatIsShownUnderItAndTheMarginsReachNothing) {
    const std::pair<Point, Rect> cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},     {{1920, 1200}, {0, 60, 1920, 1080}},
        {{2560, 1080}, {320, 0, 1920, 1080}}, {{1024, 768}, {0, 96, 1024, 576}},
        {{500, 900}, {2, 310, 496, 279}},     {{1279, 720}, {7, 4, 1264, 711}},
        {{100, 100}, {2, 23, 96, 54}},
    };
    for (const auto& [window, shown] : cases) {
        const Rect box = stageBoxOn(window.x, window.y);
        EXPECT_EQ(box, shown) << window.x << 'x' << window.y;
        const auto toStage = [&](Point onScreen) { return stageAt(box, onScreen); };
        const double scale = shown.width / stageWidth;
        EXPECT_EQ(nameAt(toStage({shown.x + onKey.x * scale, shown.y + onKey.y * scale})), "key");
        EXPECT_EQ(nameAt(toStage({shown.x + onChest.x * scale, shown.y + onChest.y * scale})), "chest");
        log.clear();
        for (const Point inMargin :
             {Point{shown.x - 1, shown.centre().y}, Point{shown.centre().x, shown.bottom()}})
            if (inMargin.x >= 0 && inMargin.y < window.y)
                tap(toStage(inMargin));
        EXPECT_EQ(log, "") << window.x << 'x' << window.y;
    }
    EXPECT_EQ(nameAt({0, 0}) + nameAt({1279.9, 719.9}), "viewview");
    EXPECT_EQ(nameAt({-0.1, 300}) + nameAt({1280, 300}) + nameAt({600, 720}), "");
}

} // namespace
} // namespace qm
