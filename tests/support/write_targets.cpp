#include "write_targets.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kt {

namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;

void put(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A small file system of its own; false where this process may not mount one.
bool mountSmall(const fs::path& at, const char* options)
{
    fs::create_directory(at);
    return ::mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
}

// Fills a file system to the last byte.
void fill(const fs::path& folder)
{
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

}  // namespace

WriteTargets::WriteTargets()
{
    std::string pattern = (fs::temp_directory_path() / "kt-targets-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    folder_ = pattern;
    // Open to the writer that runs without the super-user's rights.
    fs::permissions(folder_, fs::perms::all);
    const fs::path f = folder_;

    put(f / "regular.svg", "old regular");
    targets_.push_back({"regular file", f / "regular.svg", f / "regular.svg", "old regular", ""});
    targets_.push_back({"new file", f / "new.svg", f / "new.svg", "", ""});

    put(f / "linked.svg", "old linked");
    fs::create_symlink("linked.svg", f / "link.svg");
    targets_.push_back({"symbolic link", f / "link.svg", f / "linked.svg", "old linked", ""});
    fs::create_symlink("sub/dangling.svg", f / "dangling.svg");
    fs::create_directory(f / "sub");
    fs::permissions(f / "sub", fs::perms::all);
    targets_.push_back({"link to a file not there yet", f / "dangling.svg",
                        f / "sub/dangling.svg", "", ""});

    if (::mkfifo((f / "pipe").c_str(), 0666) == 0)
        targets_.push_back({"named pipe with a reader", f / "pipe", f / "pipe", "", ""});
    else
        skipped_ += "named pipe; ";

    if (::mknod((f / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0
        && ::mknod((f / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        targets_.push_back({"device that swallows all", f / "null", f / "null", "", ""});
        targets_.push_back({"device that is always full", f / "full", f / "full", "",
                            "No space left on device"});
    } else {
        skipped_ += "devices (no right to make a device node); ";
    }

    fs::create_directory(f / "readonly");
    put(f / "readonly/old.svg", "old in a read-only folder");
    fs::permissions(f / "readonly/old.svg", fs::perms::all);
    fs::permissions(f / "readonly", fs::perms::owner_read | fs::perms::owner_exec
                                        | fs::perms::group_read | fs::perms::group_exec
                                        | fs::perms::others_read | fs::perms::others_exec);
    targets_.push_back({"file in a read-only folder", f / "readonly/old.svg",
                        f / "readonly/old.svg", "old in a read-only folder", "Permission denied",
                        ::geteuid() == 0});

    if (mountSmall(f / "full-fs", "size=64k,mode=0777")) {
        mounts_.push_back(f / "full-fs");
        put(f / "full-fs/old.svg", "old on a full disk");
        fill(f / "full-fs");
        targets_.push_back({"file on a full file system", f / "full-fs/old.svg",
                            f / "full-fs/old.svg", "old on a full disk",
                            "No space left on device"});
    } else {
        skipped_ += "full file system (no right to mount one); ";
    }
    if (mountSmall(f / "ro-fs", "size=64k,mode=0777")) {
        mounts_.push_back(f / "ro-fs");
        put(f / "ro-fs/old.svg", "old on a read-only disk");
        if (::mount(nullptr, (f / "ro-fs").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
            == 0) {
            targets_.push_back({"file on a read-only file system", f / "ro-fs/old.svg",
                                f / "ro-fs/old.svg", "old on a read-only disk",
                                "Read-only file system"});
        }
    } else {
        skipped_ += "read-only file system (no right to mount one); ";
    }
    for (WriteTarget& target : targets_) {
        if (!target.old.empty() && contentOf(target.content) != target.old)
            throw std::runtime_error("target not set up: " + target.name);
    }
}

WriteTargets::~WriteTargets()
{
    for (const fs::path& mount : mounts_)
        ::umount2(mount.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::permissions(folder_ / "readonly", fs::perms::all, ignored);
    fs::remove_all(folder_, ignored);
}

std::string WriteTargets::asNobodyPrefix(const WriteTarget& target)
{
    return target.asNobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

std::string WriteTargets::write(const WriteTarget& target, const std::function<void()>& write,
                                bool inProcess) const
{
    std::string got;
    std::thread reader;
    int held = -1;
    if (fs::is_fifo(target.path)) {
        // Both ends are open before the writer comes, and this write end is held until it has
        // gone: the reader cannot miss it, nor wait forever for a writer that never came.
        const int fd = ::open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        held = ::open(target.path.c_str(), O_WRONLY | O_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        reader = std::thread([&got, fd] {
            char buffer[65536];
            for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                got.append(buffer, static_cast<std::size_t>(n));
            ::close(fd);
        });
    }
    if (inProcess && target.asNobody && ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0) {
        write();
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            std::abort();  // the rest of the tests would run without their rights
    } else {
        write();
    }
    if (reader.joinable()) {
        ::close(held);
        reader.join();
    }
    return got;
}

std::string WriteTargets::contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string WriteTargets::kindOf(const fs::path& path)
{
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status))
        return "link to " + fs::read_symlink(path).string();
    if (fs::is_fifo(status))
        return "pipe";
    if (fs::is_character_file(status))
        return "device";
    if (fs::is_regular_file(status))
        return "file";
    return fs::exists(status) ? "other" : "nothing";
}

}  // namespace kt
