#include "drive/session.hpp"

#include "drive/entering.hpp"
#include "drive/failure.hpp"
#include "drive/player.hpp"

#include <cstdlib>
#include <utility>

namespace qm::drive {
namespace {

Options prepared(const Setup& setup, const std::filesystem::path& scratch) {
    Options options = setup.options;
    if (options.storage.empty())
        options.storage = scratch;
    if (options.packages.empty())
        options.packages = QUILLMOOR_PACKAGES;
    completePaths(options);
    if (setup.fromLevel != 0)
        writeHeadStart(options.storage, setup.fromLevel);
    if (setup.prepare)
        setup.prepare(options.storage);
    return options;
}

} // namespace

ScratchDirectory::ScratchDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "quillmoor-XXXXXX";
    if (!mkdtemp(name.data()))
        throw Failure("cannot make " + name);
    path_ = name;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Session::Session(const Setup& setup)
    : fromLevel_(setup.fromLevel), device_(prepared(setup, scratch_.path()), setup.wallClock) {}

Record Session::play(std::string_view script) {
    Record answer;
    for (const std::string& command : splitCommands(script)) {
        transcript_.push_back(command);
        try {
            answer = driver_.run(command);
        } catch (const NoWay&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw Failure(command + ": " + error.what());
        }
    }
    return answer;
}

void Session::chooseLanguage(const Language& language) {
    play("until Title\nsettle");
    closePopups();
    play("tap setting_mc\ntap LangBtn\ntap l" + std::to_string(languageNumber(language)));
    closePopups();
    play("expect Language " + std::string(language.key));
}

void Session::closePopups() {
    constexpr int mostPopups = 10;
    improvise([&] {
        for (int closed = 0; closePopup(device_); ++closed)
            if (closed == mostPopups)
                throw Failure("a popup does not close");
    });
}

void Session::improvise(const std::function<void()>& acts) {
    keepJournal();
    improvising_ = true;
    acts();
    keepJournal();
}

void Session::keepJournal() {
    const Words journal = device_.takeJournal();
    if (std::exchange(improvising_, false))
        transcript_.insert(transcript_.end(), journal.begin(), journal.end());
}

std::string Session::reproduction() {
    keepJournal();
    std::string command = "build/quillmoor-drive --storage \"$(mktemp -d)\"";
    if (fromLevel_ != 0)
        command += " --from-level " + std::to_string(fromLevel_);
    return command + " /dev/stdin <<'END'\n" + joined(transcript_, "\n") + "\nEND\n";
}

} // namespace qm::drive
