#include "drive/route.hpp"

#include "drive/player.hpp"
#include "platform/files/directory_files.hpp"

#include <algorithm>

namespace qm::drive {
namespace {

bool isCheck(const std::string& line) {
    const std::string command = splitWords(line)[0];
    return command == "expect" || command == "holds";
}

void addLine(RouteStage& stage, const std::string& line) {
    const Words words = splitWords(line);
    const bool isWay = stage.actions.empty() && words.size() == 2;
    if (isWay && words[0] == "view") {
        stage.view = words[1];
        stage.item.clear();
    } else if (isWay && words[0] == "open") {
        stage.item = words[1];
    } else if (!isCheck(line)) {
        stage.actions.push_back(line);
    } else if (words[0] == "expect" && words.size() == 3 && stage.counter.empty()) {
        stage.counter = words[1];
        stage.value = words[2];
    }
    stage.lines.push_back(line);
}

/// Leaves the view by back, close or a scene button, so that entering it again resets its lock or board.
void stepOut(Session& session) {
    for (const Clip& way : waysOut(session.device()))
        if (!way.name().starts_with("zoom")) {
            session.play("tap " + way.parent().name() + "." + way.name());
            return;
        }
}

} // namespace

bool RouteStage::isReached(const Driver& driver) const {
    const Value now = driver.lookUp(counter);
    return value == "true" ? now.asBool() : now.asNumber() >= toCount(value);
}

Route Route::parse(int level, std::string_view script) {
    Route route{level, {{}}};
    for (const std::string& line : splitCommands(script)) {
        if (splitWords(line)[0] == "finish") {
            route.finish = line;
            break;
        }
        if (const RouteStage& last = route.stages.back(); !last.counter.empty() && !isCheck(line))
            route.stages.push_back({.view = last.view, .item = last.item});
        addLine(route.stages.back(), line);
    }
    if (route.stages.front().view.empty())
        throw Failure(routeName(level) + ".route does not begin with a `view`");
    if (route.stages.back().counter.empty())
        throw Failure(routeName(level) + ".route does not end with an `expect`");
    return route;
}

Route Route::of(int level) {
    const auto script = DirectoryFiles(QUILLMOOR_ROUTES).read(routeName(level) + ".route");
    if (!script)
        throw Failure("level " + std::to_string(level) + " has no route");
    return parse(level, *script);
}

std::string Route::before(std::size_t stage) const {
    std::string script;
    for (const RouteStage& earlier : std::span(stages).first(stage))
        script += joined(earlier.lines, "\n") + "\n";
    return script;
}

std::vector<int> routedLevels() {
    std::vector<int> levels;
    for (const std::string& name : DirectoryFiles(QUILLMOOR_ROUTES).list(""))
        if (name.starts_with("level") && name.ends_with(".route"))
            levels.push_back(std::stoi(name.substr(name.find_first_of("0123456789"))));
    return levels;
}

std::string routeName(int level) {
    return (level < 10 ? "level0" : "level") + std::to_string(level);
}

void takeUp(Session& session, const Route& route, const std::function<void(std::size_t)>& done) {
    const auto isNeeded = [&](const RouteStage& stage) {
        // The last stage ends the level, whatever optional ones were left out before it.
        return viewOf(session.device()) != "cong" && !route.stages.back().isReached(session.driver()) &&
               !stage.isReached(session.driver());
    };
    // Only the view that is shown can have been left half done.
    if (std::ranges::any_of(route.stages, isNeeded))
        stepOut(session);

    const RouteStage* previous = nullptr;
    for (const RouteStage& stage : route.stages) {
        if (!isNeeded(stage))
            continue;
        const bool isInside = previous && !stage.item.empty() && previous->item == stage.item &&
                              viewOf(session.device()).starts_with("iner");
        if (!isInside)
            session.play("view " + stage.view + (stage.item.empty() ? "" : "\nopen " + stage.item));
        if (isNeeded(stage)) // arriving may have been enough
            session.play(joined(stage.actions, "\n"));
        if (isNeeded(stage))
            session.play("expect " + stage.name());
        if (done)
            done(&stage - route.stages.data());
        previous = &stage;
    }
}

} // namespace qm::drive
