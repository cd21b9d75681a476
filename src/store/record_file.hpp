#pragma once

#include "platform/record/encoding.hpp"

#include <optional>

namespace qm {

class Files;
class System;

/// A file that holds one record in AMF 3. Nothing here throws: failures go to standard error, and the
/// game plays on from memory. Content that could not be read is never overwritten before it has been
/// kept under another name. A file that could not be read for other reasons than its content, such as
/// its permissions, makes the game give up, and is never written.
class RecordFile {
public:
    /// Throws `EncodingError` for a record that is within the limits and yet must not be read or written.
    using Check = void (*)(const Record& record);

    /// What is read or written is held to the limits and the check, so that anything read can be written.
    RecordFile(Files& files, System& system, std::string name, Limits limits = {}, Check check = nullptr);

    /// No value within `limits` takes more bytes: a number, the heaviest, weighs one and takes nine. A larger
    /// file is not read.
    static constexpr std::size_t largestFor(Limits limits) { return 9 * limits.weight; }

    /// Nothing if the file is missing, empty or damaged, or no regular file, or too large to hold a record.
    /// A missing file is made, empty.
    std::optional<Record> read();
    void write(const Record& record);
    /// Leaves the file with no bytes, unless it is the only copy of something that could not be read.
    void empty();

private:
    void attempt(const std::function<void()>& writing);
    void replace(std::string_view content);
    void keepCopy(const std::string& content);
    /// A name beside the file that is free, or already holds this content.
    std::string keptName(const std::optional<std::string>& content) const;
    bool holds(const std::string& name, const std::string& content) const;

    Files& files_;
    System& system_;
    std::string name_;
    Limits limits_;
    Check check_;
    bool unkept_ = false;     ///< the file holds the only copy of something that could not be read
    bool unreadable_ = false; ///< reading the file failed, and its content is unknown
};

} // namespace qm
