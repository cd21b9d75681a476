#include "level/rules/hint.hpp"

namespace qm {
namespace {

constexpr int firstItemId = 100;

} // namespace

Hint Hint::paidAs(int otherId) const {
    Hint hint = *this;
    hint.id = otherId;
    return hint;
}

Hint Hint::from(std::string_view otherView) const {
    Hint hint = *this;
    hint.view = otherView;
    return hint;
}

Hint Hint::deferred() const {
    Hint hint = *this;
    hint.waitsForClose = true;
    return hint;
}

Hint freeMark(std::string_view clip) {
    return {.kind = Hint::Kind::freeMark, .name = clip};
}

Hint backMark() {
    return {.kind = Hint::Kind::backMark};
}

Hint noHintNotice() {
    return {.kind = Hint::Kind::notice};
}

Hint glowOnSpot(int spot) {
    return glowOnSpot(spot, {}, {});
}

Hint glowOnSpot(int spot, std::string_view scene, std::string_view clip) {
    return {.kind = Hint::Kind::spotInScene, .id = spot, .number = spot, .name = clip, .view = scene};
}

Hint useItem(int item) {
    return {.kind = Hint::Kind::item, .id = firstItemId + item, .number = item};
}

Hint picture(int id, std::string_view name) {
    return {.kind = Hint::Kind::picture, .id = id, .name = name};
}

Hint scanSpots() {
    return {.kind = Hint::Kind::scan};
}

Hint scanMark(int spot, std::string_view clip) {
    return {.kind = Hint::Kind::spotHere, .id = spot, .number = spot, .name = clip};
}

Hint firstOf(HintTable rules) {
    return {.kind = Hint::Kind::table, .rules = std::move(rules)};
}

HintTable operator+(HintTable first, const HintTable& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace qm
