#pragma once
// Where a subcommand's output goes: standard output, or the file that -o names, written as
// TargetFile writes it. What is written is collected in a buffer and written in large chunks.

#include <QString>

#include <memory>
#include <string_view>

namespace kt {
class TargetFile;
}

namespace kt::cli {

// Why a write to standard output failed, from the system's error number.
QString standardOutputFailure(int error);

class OutputBuffer {
public:
    // Free bytes that room() offers at least, whenever flushWhenFull() has returned true.
    static constexpr std::size_t RoomAtEnd = std::size_t{1} << 14;

    // Standard output.
    OutputBuffer();
    // The file at path, "-" being standard output. A regular file is put in its place by
    // finish() alone, so leaving without finish() leaves an existing one as it was.
    explicit OutputBuffer(const QString& path);
    ~OutputBuffer();

    // False when the file cannot be opened.
    bool isOpen() const { return open_; }

    void append(std::string_view text);
    // Where the next bytes go, for writers that fill the buffer themselves; advance() by
    // the bytes written there.
    char* room() { return buffer_.get() + size_; }
    void advance(std::size_t written) { size_ += written; }

    // Writes the buffer once it holds a large chunk; false when writing failed.
    bool flushWhenFull() { return size_ < ChunkSize || writeBuffer(); }
    // Writes the rest and, for a file, puts it in place.
    bool finish();

    QString errorString() const { return error_; }

private:
    // Large enough to make writes rare, small enough to stay in the processor's cache.
    static constexpr std::size_t ChunkSize = std::size_t{1} << 18;
    static constexpr std::size_t Capacity = ChunkSize + RoomAtEnd;

    bool write(const char* data, std::size_t size);
    bool writeBuffer();

    std::unique_ptr<TargetFile> file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    QString error_;
    bool open_ = true;
};

}  // namespace kt::cli
