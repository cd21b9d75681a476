#include "store/online/local/local_sign_in.hpp"

#include "store/online/local/cloud_folder.hpp"

#include <utility>

namespace qm {

LocalSignIn::LocalSignIn(const Host& host, Clip screen)
    : screen_(std::move(screen)), lastProfile_(host.storage, host.system, "Profile.conf"),
      timers_(host.stage) {
    for (const std::string_view profile : profiles) {
        const Clip card = screen_.child("profile", profileNumber(profile));
        card["portrait"].gotoAndStop(profileNumber(profile));
        card["name"].setText(std::string(profile));
        card.on(Pointer::click, [this, profile] { pick(profile); });
    }
    screen_["close_btn"].on(Pointer::click, [this] { cancel(); });
}

void LocalSignIn::silentSignIn(Outcome done) {
    timers_.after(localLatency, [this, done = std::move(done)] {
        const std::string last = lastProfile_.read().value_or(Record())["profile"].asText();
        if (profileNumber(last) != 0)
            profile_ = last;
        done(signedIn());
    });
}

void LocalSignIn::signIn(Outcome done) {
    if (onChoice_)
        return;
    onChoice_ = std::move(done);
    screen_.show();
}

void LocalSignIn::signOut(Outcome done) {
    timers_.after(localLatency, [this, done = std::move(done)] {
        become({});
        done(true);
    });
}

bool LocalSignIn::cancel() {
    if (!onChoice_)
        return false;
    screen_.hide();
    std::exchange(onChoice_, nullptr)(false);
    return true;
}

void LocalSignIn::pick(std::string_view profile) {
    screen_.hide();
    become(std::string(profile));
    if (const Outcome done = std::exchange(onChoice_, nullptr))
        done(true);
}

void LocalSignIn::become(std::string profile) {
    profile_ = std::move(profile);
    lastProfile_.write(Record::of({{"profile", profile_}}));
}

} // namespace qm
