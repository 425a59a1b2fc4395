#include "output/target_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kt {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinks = 40;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Where a chain of symbolic links ends, whether or not a file is there yet.
QString followLinks(const QString& path)
{
    QString target = path;
    for (int link = 0; link < MaxLinks; ++link) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return path;  // a loop: opening it names the fault
}

// Something that exists and is neither a regular file nor a folder.
bool isSpecialFile(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// Qt words some refusals in its own terms ("Existing file ... is not writable"); the system's
// reason (a read-only file system, a folder without the right to write) says more.
QString openFailure(const QString& path, const QString& qtReason)
{
    // Checked with the rights that the writes have.
    const QByteArray file = QFile::encodeName(path);
    if (::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return systemReason(errno);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0)
        return systemReason(errno);
    return qtReason;
}

}  // namespace

TargetFile::TargetFile(const QString& path)
    : path_(followLinks(path))
{
}

TargetFile::~TargetFile() = default;

bool TargetFile::fail(const QString& reason)
{
    error_ = reason.isEmpty() ? QStringLiteral("unknown failure") : reason;
    descriptor_ = -1;
    if (replaced_)
        replaced_->cancelWriting();
    return false;
}

bool TargetFile::open()
{
    if (isSpecialFile(path_)) {
        inPlace_ = std::make_unique<QFile>(path_);
        if (!inPlace_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(inPlace_->errorString());
        descriptor_ = inPlace_->handle();
        return true;
    }
    replaced_ = std::make_unique<QSaveFile>(path_);
    if (!replaced_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(openFailure(path_, replaced_->errorString()));
    descriptor_ = replaced_->handle();
    return true;
}

bool TargetFile::write(std::string_view bytes)
{
    // Straight to the descriptor, so that a failure keeps the system's reason.
    if (descriptor_ < 0)
        return false;
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    while (size > 0) {
        const ssize_t written = ::write(descriptor_, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(systemReason(errno));
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool TargetFile::commit()
{
    if (descriptor_ < 0)
        return false;
    descriptor_ = -1;
    if (inPlace_) {
        inPlace_->close();
        return true;
    }
    if (!replaced_->commit())
        return fail(replaced_->errorString());
    return true;
}

QString writeWholeFile(const QString& path, std::string_view bytes)
{
    TargetFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return QString();
    return file.errorString();
}

}  // namespace kt
