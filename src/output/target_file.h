#pragma once
// A file written where the user named it. A regular file, or a new one, is written beside
// its place and renamed over it only once complete, so a failure leaves the old content. A
// pipe, a device or a socket is written in place, as a shell redirection would: replacing
// it would break whatever reads it. A symbolic link keeps pointing where it did; what it
// points to is written. Failures say the system's own reason.

#include <QString>

#include <memory>
#include <string_view>

class QFile;
class QSaveFile;

namespace kt {

class TargetFile {
public:
    explicit TargetFile(const QString& path);
    ~TargetFile();
    TargetFile(const TargetFile&) = delete;
    TargetFile& operator=(const TargetFile&) = delete;

    // Each returns false on failure, after which errorString() says why and nothing more is
    // written.
    bool open();
    bool write(std::string_view bytes);
    // Puts a regular file in its place; closes one written in place.
    bool commit();

    QString errorString() const { return error_; }

private:
    bool fail(const QString& reason);

    QString path_;
    std::unique_ptr<QSaveFile> replaced_;
    std::unique_ptr<QFile> inPlace_;
    int descriptor_ = -1;
    QString error_;
};

// Writes all of bytes to path as TargetFile does; the reason of a failure, or an empty text.
QString writeWholeFile(const QString& path, std::string_view bytes);

}  // namespace kt
