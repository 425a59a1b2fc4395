#include "cli/output_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/file_name.h"
#include "output/target_file.h"

namespace kt::cli {

namespace {

// Straight to the descriptor: the standard library's stream would split every chunk in two
// system calls and copy a part of it.
bool writeToStandardOutput(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

QString standardOutputFailure(int error)
{
    // A descriptor the caller closed says "Bad file descriptor", which names no culprit.
    if (error == EBADF)
        return QStringLiteral("standard output is closed");
    return QString::fromLocal8Bit(std::strerror(error));
}

OutputBuffer::OutputBuffer()
    : buffer_(std::make_unique_for_overwrite<char[]>(Capacity))
{
}

OutputBuffer::OutputBuffer(const QString& path)
    : buffer_(std::make_unique_for_overwrite<char[]>(Capacity))
{
    if (path == u"-")
        return;
    file_ = std::make_unique<TargetFile>(fileNameBytes(path));
    open_ = file_->open();
    if (!open_)
        error_ = file_->errorString();
}

OutputBuffer::~OutputBuffer() = default;

void OutputBuffer::append(std::string_view text)
{
    // A failed write is remembered and reported by the next flush.
    if (size_ + text.size() > Capacity)
        writeBuffer();
    if (text.size() > Capacity) {
        write(text.data(), text.size());
    } else {
        std::memcpy(buffer_.get() + size_, text.data(), text.size());
        size_ += text.size();
    }
}

bool OutputBuffer::write(const char* data, std::size_t size)
{
    if (!error_.isEmpty())
        return false;  // the output is broken already
    if (file_) {
        if (!file_->write(std::string_view(data, size))) {
            error_ = file_->errorString();
            return false;
        }
    } else if (!writeToStandardOutput(data, size)) {
        error_ = standardOutputFailure(errno);
        return false;
    }
    return true;
}

bool OutputBuffer::writeBuffer()
{
    const bool written = write(buffer_.get(), size_);
    size_ = 0;
    return written;
}

bool OutputBuffer::finish()
{
    if (!writeBuffer())
        return false;
    if (file_ && !file_->commit()) {
        error_ = file_->errorString();
        return false;
    }
    return true;
}

}  // namespace kt::cli
