#include "level/level_context.hpp"

#include "level/rules/level_definition.hpp"
#include "platform/display/stage.hpp"

namespace qm {
namespace {

constexpr double musicVolume = 0.4;
constexpr double effectVolume = 0.8;
constexpr double repeatedEffectVolume = 1;

std::string soundSuffix(const LevelDefinition& level) {
    const std::string_view own = level.habits.soundSuffix;
    return own.empty() ? "_" + std::to_string(level.number) : std::string(own);
}

} // namespace

LevelSounds::LevelSounds(CommonCode& objCommon, Package package, std::string suffix)
    : objCommon_(objCommon), package_(std::move(package)), suffix_(std::move(suffix)),
      timers_(objCommon.stage) {}

void LevelSounds::playsound(const Cue& cue) {
    playEffect(cue.name, cue.times);
    if (!cue.second.empty())
        timers_.after(cue.gap, [this, name = cue.second] { playEffect(name, 1); });
}

void LevelSounds::playEffect(std::string_view name, int times) {
    if (name.empty() || !objCommon_.effctsound)
        return;
    const std::string fullName = std::string(name) + suffix_;
    if (const Sound sound = package_.sound(fullName))
        objCommon_.audio.play(sound, times > 1 ? repeatedEffectVolume : effectVolume, times);
    else
        objCommon_.stage.fault("the level has no sound " + fullName);
}

void LevelSounds::gamesound() {
    stopMusic();
    if (objCommon_.bgsoundon)
        mySoundChanel_ =
            objCommon_.audio.play(objCommon_.library.sound("soundBg"), musicVolume, Audio::forever);
    else
        soundoff();
}

void LevelSounds::stopMusic() {
    objCommon_.audio.stop(std::exchange(mySoundChanel_, 0));
}

void LevelSounds::soundoff() {
    timers_.cancelAll();
    objCommon_.audio.stopAll();
}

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

LevelHelp::Callback HelpAnswers::ifGranted(std::function<void()> action) const {
    return [token = std::weak_ptr(token_), action = std::move(action)](bool granted) {
        if (granted && !token.expired())
            action();
    };
}

} // namespace qm
