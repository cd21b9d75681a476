#include "workshop_test.hpp"

#include "platform/paint/display_list.hpp"

#include <set>

namespace qm::workshop {
namespace {

const Rect screen{0, 0, 1920, 1080};

/// The drawings that the stage shows, but for glows, which come from the drawing that they light.
std::set<std::size_t> drawingsShown(const Stage& stage) {
    std::set<std::size_t> keys;
    for (const Sprite& sprite : displayList(stage.state(), screen))
        if (sprite.picture.drawing && !sprite.picture.glow)
            keys.insert(sprite.picture.key());
    return keys;
}

TEST_F(Workshop, WhatASlotOrTheHintButtonLaysOverAViewWasWishedForBeforehand) {
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"a press on a slot", [this] { press("i1"); }},
        {"the hint button where there is no hint", [this] { click("Bg_hint"); }},
    };
    for (const auto& [name, act] : presses) {
        resumeIn("zoom2", {}, {oil});
        std::set<std::size_t> ready = drawingsShown(stage);
        for (const Picture& picture : picturesFor(std::exchange(stage.state().wishes, {}), screen))
            if (picture.drawing)
                ready.insert(picture.key());
        act();
        for (const std::size_t key : drawingsShown(stage))
            EXPECT_TRUE(ready.contains(key)) << name;
        stage.pointerRelease(stage.pointer());
    }
}

} // namespace
} // namespace qm::workshop
