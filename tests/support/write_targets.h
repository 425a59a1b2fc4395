#pragma once
// The places a user may name for a document, each set up in a folder of its own, for tests
// that hold every writer to them: what must be written through, what must be refused, and
// what an old file holds afterwards.

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kt {

struct WriteTarget {
    std::string name;
    std::filesystem::path path;     // what the writer is told
    std::filesystem::path content;  // where the bytes land, or the file that must keep old
    std::string old;                // what content holds before the write
    std::string reason;             // empty: the write succeeds; else the failure names it
    bool asNobody = false;          // run the writer without the super-user's rights
};

class WriteTargets {
public:
    // The targets that this machine can set up; skipped() names the others.
    WriteTargets();
    ~WriteTargets();
    WriteTargets(const WriteTargets&) = delete;
    WriteTargets& operator=(const WriteTargets&) = delete;

    const std::vector<WriteTarget>& targets() const { return targets_; }
    const std::string& skipped() const { return skipped_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Runs write for target while a reader drains the named pipe; returns what the reader
    // got. A writer in this process runs without the super-user's rights when the target
    // asks; a program that write starts is to drop them itself (setpriv: see asNobodyPrefix).
    std::string write(const WriteTarget& target, const std::function<void()>& write,
                      bool inProcess) const;

    // What starts a shell command as nobody, when the target asks for it.
    static std::string asNobodyPrefix(const WriteTarget& target);

    // The bytes of a file.
    static std::string contentOf(const std::filesystem::path& file);

    // What a target is after a write: its kind (file, link to ..., pipe, device).
    static std::string kindOf(const std::filesystem::path& path);

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> mounts_;
    std::vector<WriteTarget> targets_;
    std::string skipped_;
};

}  // namespace kt
