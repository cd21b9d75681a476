#include "level/level_context.hpp"

#include "level/rules/level_definition.hpp"
#include "platform/display/stage.hpp"

namespace qm {
namespace {

std::string soundSuffix(const LevelDefinition& level) {
    const std::string_view own = level.habits.soundSuffix;
    return own.empty() ? "_" + std::to_string(level.number) : std::string(own);
}

} // namespace

LevelContext::LevelContext(CommonCode& common, const LevelDefinition& level, Package own, const Clip& root)
    : package(std::move(own)), objCommon(common), stage(common.stage), help(common.help), definition(level),
      walkNO(level.number), gameMc(add(root, "gameMc")), sounds(common, package, soundSuffix(level)) {}

Symbol LevelContext::getClass(std::string_view className) const {
    const Symbol own = package.getClass(className);
    return own ? own : objCommon.library.getClass(className);
}

Clip LevelContext::add(const Clip& holder, std::string_view className, std::string_view name) const {
    if (const Symbol symbol = getClass(className))
        return holder.add(symbol, name);
    stage.fault("no package has the class " + std::string(className));
    return {};
}

std::optional<std::string> LevelContext::findText(const std::string& key) const {
    const std::optional<std::string> own = package.text(key, stage.language());
    return own ? own : objCommon.library.text(key, stage.language());
}

std::string LevelContext::text(const std::string& key) const {
    const std::optional<std::string> found = findText(key);
    if (!found)
        stage.fault("no package has the text " + key);
    return found.value_or("");
}

} // namespace qm
