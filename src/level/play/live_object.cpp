#include "level/play/live_object.hpp"

#include "level/play/lock_board.hpp"
#include "level/play/play.hpp"
#include "platform/display/stage.hpp"

namespace qm {

LiveObject::LiveObject(Play& play, const SceneObject& object, GatedTimers& gated)
    : play_(play), object_(object), gated_(gated), clip_(play.gameMc()[object.name]) {}

template <class Rule>
std::vector<const Rule*> LiveObject::open() const {
    std::vector<const Rule*> found;
    for (const ObjectRule& row : object_.rules)
        if (const Rule* rule = std::get_if<Rule>(&row.what);
            rule && row.label == label_ && !play_.isDone(rule->step))
            found.push_back(rule);
    return found;
}

void LiveObject::pose() {
    if (moving_)
        return;
    if (const std::string resting = object_.restingLabel(play_, clip_); resting != label_) {
        disarm();
        if (clip_.hasLabel(resting))
            clip_.gotoAndStop(resting);
        label_ = resting;
        justArrived_ = true;
        arm();
    }
    object_.showDeeds(play_, clip_);
    // A clue read in an inner view over the close-up wakes its board at once.
    if (waiting_ && waiting_->clue(play_)) {
        waiting_ = nullptr;
        board_->reset();
    }
    for (const AwaitTap* tap : open<AwaitTap>())
        part(tap->part).setHandCursor(tap->when(play_));
}

void LiveObject::act() {
    for (const PlayOn* rule : open<PlayOn>())
        if (rule->when(play_))
            return perform(rule->step, rule->sound);

    if (!std::exchange(justArrived_, false))
        return;
    for (const CodeLock* lock : open<CodeLock>())
        sayWaiting(lock->clue, lock->waiting);
    for (const Mechanism* mechanism : open<Mechanism>())
        sayWaiting(mechanism->clue, mechanism->waiting);
    // An action that leaves the view disarms the object, which ends the run.
    for (const ObjectRule& row : object_.rules)
        if (const Action* action = std::get_if<Action>(&row.what); action && row.label == label_)
            (*action)(play_);
}

void LiveObject::arm() {
    for (const AwaitTap* tap : open<AwaitTap>())
        listen(part(tap->part), [this, tap] {
            if (tap->when(play_))
                perform(tap->step, tap->sound);
        });
    for (const OfferItem* offer : open<OfferItem>())
        listen(part(offer->part), [this, offer] { take(*offer); });
    for (const Mechanism* mechanism : open<Mechanism>()) {
        startBoard(mechanism->board, mechanism->step, mechanism->sound);
        if (!mechanism->clue(play_)) {
            board_->stop();
            waiting_ = mechanism;
            // Without a hand: it is no button, only the board answering a try.
            clip_.on(Pointer::click, [this, mechanism] { sayWaiting(mechanism->clue, mechanism->waiting); });
            listening_.push_back(clip_);
        }
    }
    for (const CodeLock* lock : open<CodeLock>())
        startBoard(board<LockBoard>(std::cref(*lock)), lock->step, lock->sound);
}

void LiveObject::disarm() {
    label_.clear();
    waiting_ = nullptr;
    for (const Clip& target : std::exchange(listening_, {})) {
        target.off(Pointer::click);
        target.setHandCursor(false);
    }
    if (board_) {
        board_->stop();
        // It may be the board's own winning move that brought us here.
        play_.context.stage.retire(std::move(board_));
    }
}

void LiveObject::listen(const Clip& target, std::function<void()> listener) {
    target.on(Pointer::click, std::move(listener));
    target.setHandCursor(true);
    listening_.push_back(target);
}

void LiveObject::sayWaiting(const Condition& clue, std::string_view message) {
    if (!message.empty() && !clue(play_))
        play_.Mcfun(message);
}

void LiveObject::take(const OfferItem& offer) {
    play_.playsound(offer.sound);
    play_.GlowVisFalseFun();
    part(offer.part).hide();
    play_.items.clickFunction(offer);
}

void LiveObject::startBoard(const BoardMaker& make, Step step, const Cue& sound) {
    const auto onSolved = [this, step, sound](Duration pause) { perform(step, sound, pause); };
    board_ = make({play_, play_.context.stage, play_.gate, clip_, onSolved});
    board_->reset();
}

const AwaitDrop* LiveObject::awaitedDrop(int item) const {
    for (const AwaitDrop* drop : open<AwaitDrop>())
        if (drop->fits(item) && drop->when(play_))
            return drop;
    return nullptr;
}

const AwaitDrop* LiveObject::laterDrop(int item) const {
    if (label_.empty() || awaitedDrop(item))
        return nullptr;
    for (const ObjectRule& row : object_.rules)
        if (const auto* drop = std::get_if<AwaitDrop>(&row.what);
            drop && drop->fits(item) && !play_.isDone(drop->step))
            return drop;
    return nullptr;
}

void LiveObject::perform(Step step, const Cue& sound, Duration pause) {
    const auto comeToRest = [this] { moving_ = false; };
    moving_ = true;
    gated_.after(pause, [this, from = label_, comeToRest] {
        // With other steps still open at this label, it stays there.
        object_.restingLabel(play_, clip_) == from ? comeToRest() : gated_.playOn(clip_, comeToRest);
    });
    disarm();
    play_.GlowVisFalseFun();
    play_.playsound(sound);
    play_.advance(step);
}

} // namespace qm
