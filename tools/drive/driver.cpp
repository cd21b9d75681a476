#include "drive/driver.hpp"

#include "drive/entering.hpp"
#include "drive/failure.hpp"
#include "drive/handling.hpp"
#include "drive/player.hpp"
#include "drive/sight.hpp"
#include "platform/display/renderer.hpp"
#include "platform/record/encoding.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm::drive {
namespace {

std::vector<int> toCounts(std::span<const std::string> words) {
    std::vector<int> counts(words.size());
    std::ranges::transform(words, counts.begin(), toCount);
    return counts;
}

/// The point, if the target is given as one and not by name.
std::optional<Point> toPoint(std::span<const std::string> target) {
    if (target.size() == 1)
        return std::nullopt;
    const auto x = toNumber(target[0]);
    const auto y = toNumber(target[1]);
    if (!x || !y)
        throw Failure("'" + joined(target) + "' is neither a point nor a name");
    return Point{*x, *y};
}

/// Records are shared, and the game goes on changing its own.
Value snapshot(const Record& record) {
    return decodeJson(encodeJson(record));
}

Value member(const Value& of, std::string_view path) {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    const Value value = of.isList() ? of.asList()[toCount(name)] : of.asRecord()[name];
    return dot == path.npos ? value : member(value, path.substr(dot + 1));
}

} // namespace

struct Driver::Command {
    std::string_view name;
    std::string_view usage;
    std::size_t fewest;
    std::size_t most;
    void (*act)(Driver&, Arguments, Record& answer);
};

const Driver::Command& Driver::findCommand(const std::string& name) {
    constexpr std::size_t any = std::numeric_limits<std::size_t>::max();
    using D = Driver&;
    using A = Arguments;
    using R = Record&;
    // clang-format off
    static constexpr Command commands[] = {
        {"wait",       "MS",              1, 1,   [](D d, A a, R) { d.device_.wait(Duration{toCount(a[0])}); }},
        {"settle",     "",                0, 0,   [](D d, A, R) { settle(d.device_); }},
        {"until",      "LABEL",           1, any, [](D d, A a, R) { d.until(joined(a)); }},
        {"tap",        "TARGET",          1, 2,   [](D d, A a, R) { tap(d.device_, d.pointOf(a)); }},
        {"press",      "TARGET",          1, 2,   [](D d, A a, R) { d.device_.press(d.pointOf(a)); }},
        {"move",       "TARGET",          1, 2,   [](D d, A a, R) { d.device_.move(d.pointOf(a)); }},
        {"release",    "",                0, 0,   [](D d, A, R) { d.device_.release(); }},
        {"drag",       "ITEM TARGET",     2, 3,   [](D d, A a, R) {
                                                      dragItem(d.device_, chooseItem(d.device_, a[0]), d.dropPointOf(a.subspan(1))); }},
        {"open",       "ITEM",            1, 1,   [](D d, A a, R) { tap(d.device_, scrollTo(d.device_, toCount(a[0]))); }},
        {"lock",       "TARGET FRAME...", 2, any, [](D d, A a, R) { d.lock(a); }},
        {"view",       "LABEL",           1, 1,   [](D d, A a, R) { d.navigator_.goTo(a[0]); }},
        {"enter",      "LEVEL",           1, 1,   [](D d, A a, R) { enterLevel(d.device_, toCount(a[0])); }},
        {"finish",     "[LABEL]",         0, 1,   [](D d, A a, R) { d.finish(a); }},
        {"back",       "",                0, 0,   [](D d, A, R) { d.device_.backKey(); }},
        {"background", "",                0, 0,   [](D d, A, R) { d.device_.background(); }},
        {"foreground", "",                0, 0,   [](D d, A, R) { d.device_.foreground(); }},
        {"kill",       "",                0, 0,   [](D d, A, R) { d.device_.kill(); }},
        {"disk",       "full|free",       1, 1,   [](D d, A a, R) { d.disk(a[0]); }},
        {"expect",     "KEY VALUE",       2, any, [](D d, A a, R) { d.expect(a[0], joined(a.subspan(1))); }},
        {"holds",      "ITEM...",         0, any, [](D d, A a, R) { d.holds(a); }},
        {"state",      "",                0, 0,   [](D d, A, R answer) { answer = d.state(); }},
        {"targets",    "",                0, 0,   [](D d, A, R answer) { answer = d.listTargets(); }},
        {"frame",      "TARGET",          1, 2,   [](D d, A a, R answer) { answer = d.frame(a); }},
        {"shot",       "FILE",            1, any, [](D d, A a, R) { d.shot(joined(a)); }},
    };
    // clang-format on
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands))
        throw Failure("there is no command '" + name + "'");
    return *command;
}

void Driver::disk(const std::string& state) {
    if (state != "full" && state != "free")
        throw Failure("usage: disk full|free");
    device_.fillDisk(state == "full");
}

Record Driver::run(std::string_view line) {
    const Words words = splitWords(line);
    const Command& command = findCommand(words.empty() ? "" : words[0]);
    const Arguments arguments = Arguments(words).subspan(1);
    if (arguments.size() < command.fewest || arguments.size() > command.most)
        throw Failure("usage: " + words[0] + " " + std::string(command.usage));
    Record answer;
    command.act(*this, arguments, answer);
    return answer;
}

Clip Driver::clipOf(Arguments target) const {
    const auto point = toPoint(target);
    if (!point)
        return requireVisible(device_.stage().root(), target[0]);
    if (Clip clip = device_.stage().clipAt(*point))
        return clip;
    throw Failure("there is no clip at " + joined(target));
}

Point Driver::pointOf(Arguments target) const {
    const auto point = toPoint(target);
    return point ? *point : requireReach(device_.stage(), clipOf(target));
}

Point Driver::dropPointOf(Arguments target) const {
    if (const auto point = toPoint(target))
        return *point;
    const Clip clip = clipOf(target);
    const Clip hit = clip.find("hit");
    return (hit ? hit : clip).bounds().centre();
}

void Driver::until(const std::string& label) {
    waitFor(device_, "'" + label + "'",
            [&] { return device_.screen() == label || viewOf(device_) == label; });
}

void Driver::finish(Arguments lastView) {
    if (!lastView.empty() && viewOf(device_) != "cong")
        navigator_.goTo(lastView[0]);
    finishLevel(device_);
}

void Driver::lock(Arguments arguments) {
    const std::size_t targetWords = toNumber(arguments[0]) ? 2 : 1;
    Clip clip = clipOf(arguments.first(targetWords));
    while (clip && !findVisible(clip, "n1"))
        clip = clip.parent();
    if (!clip)
        throw Failure("there is no lock at " + joined(arguments.first(targetWords)));
    openLock(device_, clip, toCounts(arguments.subspan(targetWords)));
}

Value Driver::lookUp(std::string_view key) const {
    const Value inLevel = member(device_.levelRecord(), key);
    return inLevel.isNull() ? member(device_.settings(), key) : inLevel;
}

void Driver::expect(const std::string& key, const std::string& wanted) const {
    const Value value = lookUp(key);
    const std::string json = encodeJson(value);
    const bool holds = json == wanted || value == Value(wanted) ||
                       (value.isNumber() && value.asNumber() == toNumber(wanted));
    // A counter or flag that has never been written stands at its start.
    if (!holds && !(value.isNull() && (wanted == "0" || wanted == "false")))
        throw Failure(key + " is " + json + ", not " + wanted);
}

void Driver::holds(Arguments items) const {
    const std::vector<int> held = heldItems(device_);
    if (!std::ranges::is_permutation(held, toCounts(items)))
        throw Failure("the strip holds [" + toWords(held) + "], not [" + joined(items) + "]");
}

void Driver::shot(const std::string& file) {
    device_.paint();
    device_.renderer().writePng(file);
}

Record Driver::state() {
    const List items;
    for (const int item : heldItems(device_))
        items.append(item);
    const Output output = device_.takeOutput();
    return Record::of({
        {"time", device_.stage().now().count()},
        {"screen", device_.screen()},
        {"level", device_.level()},
        {"view", viewOf(device_)},
        {"input", inputIsOn(device_)},
        {"items", items},
        {"record", snapshot(device_.levelRecord())},
        {"settings", snapshot(device_.settings())},
        {"sounds", output.sounds},
        {"links", output.links},
        {"events", output.events},
        {"ended", device_.ended()},
    });
}

Record Driver::listTargets() const {
    const List list;
    for (const Clip& clip : targets(device_.stage())) {
        const Rect box = clip.bounds();
        list.append(Record::of({{"path", clip.path()},
                                {"x", std::round(box.x)},
                                {"y", std::round(box.y)},
                                {"width", std::round(box.width)},
                                {"height", std::round(box.height)}}));
    }
    return Record::of({{"targets", list}});
}

Record Driver::frame(Arguments target) const {
    const Clip clip = clipOf(target);
    return Record::of({{"frame", clip.frame()}, {"label", clip.label()}, {"text", clip.text()}});
}

} // namespace qm::drive
