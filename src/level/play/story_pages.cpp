#include "level/play/story_pages.hpp"

#include "level/play/play.hpp"
#include "level/screens/level_end.hpp"

namespace qm {
namespace {

/// The handles of a story that is on show: cheap to copy into its buttons' listeners.
struct OpenStory {
    Play& play;
    Story story;
    Clip frame;
    Clip pages;

    void showPage(int page) const {
        pages.gotoAndStop(page);
        frame["txt"].setText(play.context.text(std::string(story.name) + "_" + std::to_string(page)));
        if (page < pages.frameCount())
            pages.prepare(page + 1);
        if (endsLevel())
            prepareLevelEnd(play.context);
    }

    bool endsLevel() const { return story.flag.key == endtext.flag.key; }

    void nextFun() const {
        if (pages.frame() < pages.frameCount())
            showPage(pages.frame() + 1);
        else
            skipFun();
    }

    void skipFun() const {
        play.record().set(story.flag.key, true);
        play.gated().after(story.linger, [self = *this] {
            self.frame.remove();
            if (self.endsLevel())
                self.play.complete();
        });
    }
};

} // namespace

void openStory(Play& play, const Story& story) {
    const Clip holder = play.screen["overlays"];
    if (holder.find(story.name))
        return;

    play.GlowVisFalseFun();
    const Clip frame = play.context.add(holder, "StoryPage", story.name);
    const OpenStory open{play, story, frame, play.context.add(frame["picture"], story.name, "pages")};
    open.showPage(1);
    frame["nxtbtn"].on(Pointer::press, [open] {
        open.play.playsound(clickSound);
        open.nextFun();
    });
    frame["skipbtn"].on(Pointer::press, [open] {
        open.play.playsound(clickSound);
        open.skipFun();
    });
}

} // namespace qm
