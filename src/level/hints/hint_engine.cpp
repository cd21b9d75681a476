#include "level/hints/hint_engine.hpp"

#include "level/hints/hint_panel.hpp"
#include "level/play/play.hpp"
#include "level/saved_keys.hpp"
#include "platform/display/stage.hpp"

#include <algorithm>

namespace qm {
namespace {

using Kind = Hint::Kind;

constexpr Duration beforeSceneChange = 100ms;
/// Input is off for this long, so that a second tap on the button does not take the notice away.
constexpr Duration noticeTime = 300ms;

/// The number by which the shell knows a kind of paid hint.
int ComeId(const Hint& hint) {
    switch (hint.kind) {
    case Kind::spotHere: return 0;
    case Kind::item: return 1;
    case Kind::spotInScene: return 2;
    default: return 4;
    }
}

/// The view on the way back from `view` whose hot spot lies in a scene.
const View* entranceOf(const View* view, const LevelDefinition& level) {
    while (view && level.findView(view->back) && !level.findView(view->back)->isScene())
        view = level.findView(view->back);
    return view;
}

} // namespace

HintEngine::HintEngine(Play& play) : play_(play), gated_(play.context.stage, play.gate) {}

void HintEngine::BghintFun() {
    if (play_.marks.isHandMoving())
        return;
    play_.playsound("hintsnd");
    play_.marks.dropWaitingHint();
    decide(play_.navigation.view().hints);
}

void HintEngine::innerViewClosed() {
    std::vector<Hint> waiting = std::exchange(deferred_, {});
    const std::vector<int>& order = play_.definition.deferredHintOrder;
    const auto rank = [&order](const Hint& hint) {
        return std::ranges::find(order, hint.number) - order.begin();
    };
    std::ranges::stable_sort(waiting, {}, rank);
    for (const Hint& hint : waiting)
        if (play_.isHeld(hint.number))
            ShowHintCheckzoom(hint);
}

bool HintEngine::decide(const HintTable& rules) {
    return std::ranges::any_of(
        rules, [this](const HintRule& rule) { return rule.when(play_) && carryOut(rule.hint); });
}

bool HintEngine::carryOut(const Hint& hint) {
    switch (hint.kind) {
    case Kind::table: return decide(hint.rules);
    case Kind::scan: return scan();
    case Kind::freeMark: play_.marks.DummyHandVis(play_.gameMc()[hint.name]); break;
    case Kind::backMark:
        if (!hint.view.empty())
            play_.goTo(hint.view);
        markWayOut();
        break;
    case Kind::notice: showNotice(); break;
    case Kind::item: askForItem(hint); break;
    case Kind::spotHere:
        if (!hint.view.empty())
            play_.goTo(hint.view);
        [[fallthrough]];
    case Kind::spotInScene:
    case Kind::picture: ShowHintCheckzoom(hint); break;
    }
    return true;
}

bool HintEngine::scan() {
    const View* first = nullptr;
    for (const View& view : play_.definition.views) {
        const bool isOpen = view.spot != 0 && play_.gameMc().find(view.label).onScreen() && !view.seen(play_);
        if (isOpen && (!first || view.spot < first->spot))
            first = &view;
    }
    if (first)
        ShowHintCheckzoom(scanMark(first->spot, first->label));
    return first != nullptr;
}

void HintEngine::askForItem(const Hint& hint) {
    if (hint.waitsForClose && play_.navigation.view().isInner()) {
        std::erase_if(deferred_, [&hint](const Hint& waiting) { return waiting.number == hint.number; });
        deferred_.push_back(hint);
        return markWayOut();
    }
    if (!hint.view.empty())
        play_.goTo(hint.view);
    ShowHintCheckzoom(hint);
}

void HintEngine::markWayOut() {
    play_.marks.DownVisible(play_.navigation.wayOut());
}

void HintEngine::showNotice() {
    play_.marks.showNotice();
    gated_.after(noticeTime);
}

void HintEngine::ShowHintCheckzoom(const Hint& hint) {
    if (hint.kind == Kind::spotHere || hint.kind == Kind::spotInScene)
        HID_ = hint.number;

    const LevelHelp::Callback answer = answers_.ifGranted([this, hint] {
        const List granted = play_.record()[levelKeys::arrShownHint].asList();
        granted.append(HID_);
        play_.record().set(levelKeys::arrShownHint, granted);
        play_.updateCoins();
        showHint(hint);
    });

    LevelHelp& help = play_.context.help;
    const int level = play_.context.walkNO;
    if (help.isHintPaid(level, hint.id, ComeId(hint)))
        help.reduceHint(answer, level);
    else
        help.deductHintPuzzleCoins(answer, level, hint.id, ComeId(hint));
}

void HintEngine::showHint(const Hint& hint) {
    switch (hint.kind) {
    case Kind::spotHere: return play_.marks.BGHintGlow(play_.gameMc().find(hint.name));
    case Kind::spotInScene: return gated_.after(beforeSceneChange, [this, hint] { showSpotInScene(hint); });
    case Kind::item: return play_.marks.InventoryDisplay(hint.number);
    default: return openHintPanel(play_.context, play_.screen, hint.name);
    }
}

void HintEngine::showSpotInScene(const Hint& hint) {
    std::string_view scene = hint.view;
    std::string_view spot = hint.name;
    if (scene.empty()) {
        const View* closeUp = entranceOf(play_.definition.findSpot(hint.number), play_.definition);
        if (!closeUp)
            return play_.context.stage.fault("no view has the spot " + std::to_string(hint.number));
        scene = closeUp->back;
        spot = closeUp->label;
    }
    play_.message.hide();
    play_.goTo(scene);
    if (play_.view() == scene)
        play_.marks.BGHintGlow(play_.gameMc()[spot]);
}

} // namespace qm
