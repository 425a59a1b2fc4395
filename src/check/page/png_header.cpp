#include "check/page/png_header.h"

#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

namespace kt::check {

namespace {

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
// A chunk: its length, its type, its data and a CRC of 4 bytes.
constexpr qsizetype ChunkFrame = 12;
constexpr int HeaderBytes = 13;
constexpr int ResolutionBytes = 9;
constexpr unsigned char UnitIsMetre = 1;
constexpr double MetresPerInch = 0.0254;
// Pixels per metre are whole numbers: 600 dpi is written as 23622, which reads as 599.9988;
// a tenth of a dot per inch is as close as they tell.
constexpr double DpiDecimals = 10;

quint32 word(const char* at) { return qFromBigEndian<quint32>(at); }

}  // namespace

bool isPng(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))
        .starts_with(Signature);
}

Result<PngHeader> readPngHeader(const QByteArray& bytes)
{
    if (!isPng(bytes))
        return Reason{QStringLiteral("not a PNG file")};
    PngHeader header;
    bool sized = false;
    // The header comes first and the resolution, when given, before the pixels.
    for (qsizetype at = Signature.size(); at + ChunkFrame <= bytes.size();) {
        const quint32 length = word(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        const char* data = bytes.constData() + at + 8;
        if (length > quint32(bytes.size() - at - ChunkFrame) || type == "IDAT")
            break;
        if (type == "IHDR" && length == HeaderBytes) {
            header.width = static_cast<int>(std::min<quint32>(word(data), INT_MAX));
            header.height = static_cast<int>(std::min<quint32>(word(data + 4), INT_MAX));
            sized = true;
        } else if (type == "pHYs" && length == ResolutionBytes
                   && static_cast<unsigned char>(data[8]) == UnitIsMetre) {
            if (word(data) != word(data + 4))
                return Reason{QStringLiteral("its pixels are not square (%1 by %2 per metre)")
                                  .arg(word(data))
                                  .arg(word(data + 4))};
            if (word(data) > 0)
                header.dotsPerInch =
                    std::round(word(data) * MetresPerInch * DpiDecimals) / DpiDecimals;
        }
        at += ChunkFrame + length;
    }
    if (!sized || header.width == 0 || header.height == 0)
        return Reason{QStringLiteral("a PNG file without its header")};
    return header;
}

}  // namespace kt::check
