#include "check/page/embedded_image.h"

#include <cstdlib>

#include "check/page/file_kind.h"

namespace kt::check {

namespace {

unsigned byteAt(const QByteArray& bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]);
}

qint64 bigEndian(const QByteArray& bytes, qsizetype at, int count)
{
    qint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | byteAt(bytes, at + i);
    return value;
}

qint64 littleEndian(const QByteArray& bytes, qsizetype at, int count)
{
    qint64 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | byteAt(bytes, at + i);
    return value;
}

MeasuredImage sized(const char* kind, qint64 width, qint64 height)
{
    return {ImageKind::Raster, {QString::fromLatin1(kind), width, height}};
}

MeasuredImage tooShort() { return {ImageKind::Short, {}}; }

// The frame header (SOFn) gives the size; the segments before it are stepped over.
MeasuredImage measureJpeg(const QByteArray& bytes)
{
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        if (byteAt(bytes, at) != 0xff)
            return {};
        const unsigned marker = byteAt(bytes, at + 1);
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9)) {
            at += 2;
            continue;
        }
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8
                           && marker != 0xcc;
        if (frame) {
            if (at + 9 > bytes.size())
                return tooShort();
            return sized("JPEG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return tooShort();
}

MeasuredImage measureBmp(const QByteArray& bytes)
{
    if (bytes.size() < 26)
        return tooShort();
    if (littleEndian(bytes, 14, 4) == 12)
        return sized("BMP", littleEndian(bytes, 18, 2), littleEndian(bytes, 20, 2));
    // Rows stored top down give a negative height.
    const auto height = static_cast<qint32>(littleEndian(bytes, 22, 4));
    return sized("BMP", static_cast<qint32>(littleEndian(bytes, 18, 4)), std::abs(qint64{height}));
}

MeasuredImage measureWebP(const QByteArray& bytes)
{
    if (bytes.size() < 30)
        return tooShort();
    const QByteArray chunk = bytes.mid(12, 4);
    if (chunk == "VP8X")
        return sized("WebP", littleEndian(bytes, 24, 3) + 1, littleEndian(bytes, 27, 3) + 1);
    if (chunk == "VP8 ")
        return sized("WebP", littleEndian(bytes, 26, 2) & 0x3fff,
                     littleEndian(bytes, 28, 2) & 0x3fff);
    if (chunk == "VP8L") {
        const qint64 bits = littleEndian(bytes, 21, 4);
        return sized("WebP", (bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1);
    }
    return {};
}

}  // namespace

std::optional<QByteArray> dataUrlBytes(QStringView href, qsizetype most)
{
    href = href.trimmed();
    if (!href.startsWith(u"data:", Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype comma = href.indexOf(u',');
    if (comma < 0)
        return QByteArray();
    const QStringView header = href.first(comma);
    QStringView data = href.sliced(comma + 1);
    if (header.endsWith(u";base64", Qt::CaseInsensitive)) {
        // Four characters for three bytes, and some more for the white space between them.
        if (most >= 0)
            data = data.first(std::min(data.size(), most / 3 * 4 + 256));
        QByteArray bytes = QByteArray::fromBase64(data.toLatin1());
        return most >= 0 ? bytes.left(most) : bytes;
    }
    if (most >= 0)
        data = data.first(std::min(data.size(), most * 3));
    QByteArray bytes = QByteArray::fromPercentEncoding(data.toUtf8());
    return most >= 0 ? bytes.left(most) : bytes;
}

MeasuredImage measureImage(const QByteArray& start)
{
    switch (kindOf(start)) {
    case FileKind::Png:
        if (start.size() < 24)
            return tooShort();
        return start.mid(12, 4) == "IHDR"
                   ? sized("PNG", bigEndian(start, 16, 4), bigEndian(start, 20, 4))
                   : MeasuredImage{};
    case FileKind::Jpeg: return measureJpeg(start);
    case FileKind::Gif:
        if (start.size() < 10)
            return tooShort();
        return sized("GIF", littleEndian(start, 6, 2), littleEndian(start, 8, 2));
    case FileKind::Bmp: return measureBmp(start);
    case FileKind::WebP: return measureWebP(start);
    case FileKind::Svg:
    case FileKind::CompressedSvg: return {ImageKind::Svg, {QStringLiteral("SVG"), 0, 0}};
    default: return {};
    }
}

}  // namespace kt::check
