#include "level_check.hpp"

#include "drive/handling.hpp"
#include "platform/display/renderer.hpp"

#include <csignal>
#include <cstdlib>

namespace qm::drive {
namespace {

/// While it lives, a crash prints the session's script on its way out.
class CrashReport {
public:
    explicit CrashReport(Session& session) {
        watched = &session;
        for (std::size_t i = 0; i < signals.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = report;
            sigaction(signals[i], &action, &before[i]);
        }
    }
    ~CrashReport() { restore(); }

private:
    static void restore() {
        for (std::size_t i = 0; i < signals.size(); ++i)
            sigaction(signals[i], &before[i], nullptr);
    }
    // On return the fault happens again, and meets the handler that was there before.
    static void report(int /*signal*/) {
        restore();
        std::cerr << "The game crashed. To see it again:\n" << watched->reproduction();
    }

    static constexpr std::array signals{SIGSEGV, SIGABRT, SIGFPE};
    static inline std::array<struct sigaction, signals.size()> before;
    static inline Session* watched = nullptr;
};

std::string environment(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

} // namespace

void Level::attempt(const std::string& what, const std::function<void(Session&)>& trial,
                    const Language& language) const {
    if (HasFailure()) // one script is enough to read
        return;
    Session session({.fromLevel = route.level});
    const CrashReport crashReport(session);
    try {
        if (language.key != languages.front().key)
            session.chooseLanguage(language);
        session.play(route.enter());
        trial(session);
    } catch (const std::exception& error) {
        ADD_FAILURE() << what << ": " << error.what() << "\nTo see it again:\n" << session.reproduction();
    }
}

std::vector<Step> Level::rehearse() const {
    std::vector<Step> steps;
    attempt("undisturbed", [&](Session& session) {
        const auto step = [&](const std::string& command, std::size_t stage) {
            session.device().takeJournal();
            session.play(command);
            steps.push_back({command, stage, session.device().takeJournal(), heldItems(session.device())});
        };
        for (std::size_t stage = 0; stage < route.stages.size(); ++stage)
            for (const std::string& line : route.stages[stage].lines)
                step(line, stage);
        step(route.finish, route.stages.size());
    });
    return HasFailure() ? std::vector<Step>{} : steps;
}

unsigned Level::seed() const {
    return toCount(environment("QUILLMOOR_SEED", "0")) * 100 + route.level;
}

int Level::allowance(std::size_t share) {
    const std::string depth = environment("QUILLMOOR_CHECKS", "share");
    if (depth == "all")
        return std::numeric_limits<int>::max();
    return static_cast<int>(depth == "brief" ? (share + 3) / 4 : share);
}

void require(bool holds, const std::string& otherwise) {
    if (!holds)
        throw Failure(otherwise);
}

void requireTextsFit(const Device& device) {
    const Words unfit = unfitTexts(device.stage());
    require(unfit.empty(), joined(unfit, "; "));
}

void requireFinish(Session& session, int level) {
    session.play(Route::of(level).finish + "\nexpect completed.Game" + std::to_string(level) + " true");
}

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::ValuesIn(routedLevels()),
                         [](const auto& level) { return routeName(level.param); });

} // namespace qm::drive
