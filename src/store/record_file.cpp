#include "store/record_file.hpp"

#include "platform/files/files.hpp"
#include "platform/host.hpp"
#include "platform/record/encoding.hpp"

namespace qm {

RecordFile::RecordFile(Files& files, System& system, std::string name, Limits limits, Check check)
    : files_(files), system_(system), name_(std::move(name)), limits_(limits), check_(check) {}

std::optional<Record> RecordFile::read() {
    std::optional<std::string> content;
    try {
        content = files_.read(name_, largestFor(limits_));
    } catch (const UnfitFileError& error) {
        // Nothing of it is copied: it is kept as it stands, under another name, before the first write.
        system_.warn(name_ + " cannot be read: " + error.what());
        unkept_ = true;
        return std::nullopt;
    } catch (const FileError& error) {
        // Nothing is known of its content, which may be sound: the game cannot go on without it.
        unreadable_ = true;
        system_.fail(name_ + " cannot be read: " + error.what());
        return std::nullopt;
    }
    try {
        if (!content)
            empty();
        if (!content || content->empty())
            return std::nullopt;
        const Value value = decodeAmf3(*content, limits_);
        if (!value.isRecord())
            throw EncodingError("it holds no record");
        if (check_)
            check_(value.asRecord());
        return value.asRecord();
    } catch (const std::runtime_error& error) {
        system_.warn(name_ + " cannot be read: " + error.what());
    }

    unkept_ = true;
    if (content)
        attempt([&] { keepCopy(*content); });
    return std::nullopt;
}

void RecordFile::write(const Record& record) {
    attempt([&] {
        if (check_)
            check_(record);
        replace(encodeAmf3(record, limits_));
    });
}

void RecordFile::empty() {
    // What could not be read may be readable at the next start, if nothing is saved before then.
    if (!unkept_)
        attempt([&] { replace({}); });
}

void RecordFile::attempt(const std::function<void()>& writing) {
    if (unreadable_)
        return;
    try {
        writing();
    } catch (const std::runtime_error& error) {
        system_.warn(name_ + " is not saved: " + error.what());
    }
}

void RecordFile::replace(std::string_view content) {
    if (unkept_ && files_.exists(name_)) {
        const std::string kept = keptName(std::nullopt);
        files_.rename(name_, kept);
        system_.warn(name_ + " is kept as " + kept);
    }
    unkept_ = false;
    files_.replace(name_, content);
}

void RecordFile::keepCopy(const std::string& content) {
    const std::string kept = keptName(content);
    files_.replace(kept, content);
    unkept_ = false;
    system_.warn(name_ + " is kept as " + kept);
}

std::string RecordFile::keptName(const std::optional<std::string>& content) const {
    for (int number = 1;; ++number) {
        std::string name = name_ + ".damaged" + (number == 1 ? "" : "-" + std::to_string(number));
        if (!files_.exists(name) || (content && holds(name, *content)))
            return name;
    }
}

bool RecordFile::holds(const std::string& name, const std::string& content) const {
    try {
        return files_.read(name, content.size()) == content;
    } catch (const UnfitFileError&) {
        return false;
    }
}

} // namespace qm
