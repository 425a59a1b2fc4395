#include "check/page/file_kind.h"

#include <zlib.h>

#include <algorithm>
#include <string_view>

namespace kt::check {

namespace {

// Each kind's first bytes; '?' stands for any byte.
struct Signature {
    FileKind kind;
    std::string_view start;
};

constexpr Signature Signatures[] = {
    {FileKind::Png, "\x89PNG\r\n\x1a\n"},
    {FileKind::CompressedSvg, "\x1f\x8b"},
    {FileKind::Jpeg, "\xff\xd8\xff"},
    {FileKind::Gif, "GIF87a"},
    {FileKind::Gif, "GIF89a"},
    {FileKind::Tiff, std::string_view("II*\0", 4)},
    {FileKind::Tiff, std::string_view("MM\0*", 4)},
    {FileKind::WebP, "RIFF????WEBP"},
    {FileKind::Pdf, "%PDF-"},
    {FileKind::PostScript, "%!PS"},
    {FileKind::PostScript, "\xc5\xd0\xd3\xc6"},  // EPS with a preview
};

bool startsAs(const QByteArray& bytes, std::string_view start)
{
    if (bytes.size() < qsizetype(start.size()))
        return false;
    return std::equal(start.begin(), start.end(), bytes.constData(),
                      [](char want, char is) { return want == '?' || want == is; });
}

// "BM" alone begins words too: a BMP file also gives the size of its second header, which
// is one of a few.
bool isBmp(const QByteArray& bytes)
{
    constexpr qsizetype InfoSizeAt = 14;
    if (!bytes.startsWith("BM") || bytes.size() < InfoSizeAt + 4)
        return false;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.constData() + InfoSizeAt);
    const unsigned size = at[0] | at[1] << 8 | at[2] << 16 | unsigned(at[3]) << 24;
    constexpr unsigned InfoSizes[] = {12, 40, 52, 56, 64, 108, 124};
    return std::find(std::begin(InfoSizes), std::end(InfoSizes), size) != std::end(InfoSizes);
}

// A PNG's header chunk stands after its signature, whatever becomes of the signature.
bool isDamagedPng(const QByteArray& bytes)
{
    return bytes.mid(12, 4) == "IHDR" || bytes.mid(1, 3) == "PNG";
}

// Control characters that no text holds, in the first bytes; UTF-16 begins with a mark of its
// own and is left to the XML reader.
bool isBinary(const QByteArray& bytes)
{
    constexpr qsizetype Looked = 1024;
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return false;
    const QByteArray start = bytes.left(Looked);
    return std::any_of(start.begin(), start.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f';
    });
}

}  // namespace

FileKind kindOf(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return FileKind::Empty;
    for (const Signature& signature : Signatures) {
        if (startsAs(bytes, signature.start))
            return signature.kind;
    }
    if (isBmp(bytes))
        return FileKind::Bmp;
    if (isDamagedPng(bytes))
        return FileKind::DamagedPng;
    return isBinary(bytes) ? FileKind::Binary : FileKind::Svg;
}

QString kindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Empty: return QStringLiteral("an empty file");
    case FileKind::Png:
    case FileKind::DamagedPng: return QStringLiteral("a PNG image");
    case FileKind::Svg: return QStringLiteral("an SVG document");
    case FileKind::CompressedSvg: return QStringLiteral("a compressed SVG document");
    case FileKind::Jpeg: return QStringLiteral("a JPEG image");
    case FileKind::Gif: return QStringLiteral("a GIF image");
    case FileKind::Bmp: return QStringLiteral("a BMP image");
    case FileKind::Tiff: return QStringLiteral("a TIFF image");
    case FileKind::WebP: return QStringLiteral("a WebP image");
    case FileKind::Pdf: return QStringLiteral("a PDF document");
    case FileKind::PostScript: return QStringLiteral("a PostScript or EPS document");
    case FileKind::Binary: return QStringLiteral("a file of no kind check knows");
    }
    return {};
}

Result<QByteArray> inflateGzip(const QByteArray& bytes, qint64 most)
{
    constexpr qsizetype Piece = qsizetype{1} << 20;
    constexpr int GzipWindow = 16 + MAX_WBITS;
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK)
        return Reason{QStringLiteral("there is not enough memory to inflate it")};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    QByteArray content;
    int status = Z_OK;
    for (;;) {
        const qsizetype had = content.size();
        content.resize(had + Piece);
        stream.next_out = reinterpret_cast<Bytef*>(content.data() + had);
        stream.avail_out = static_cast<uInt>(Piece);
        status = inflate(&stream, Z_NO_FLUSH);
        content.resize(had + Piece - stream.avail_out);
        if (content.size() > most || (status != Z_OK && status != Z_STREAM_END))
            break;
        // gzip may hold several members one after the other, as cat joins them.
        const QByteArray rest = QByteArray::fromRawData(
            reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
        if (status == Z_STREAM_END
            && !(rest.startsWith("\x1f\x8b") && inflateReset(&stream) == Z_OK))
            break;
    }
    const QString damage = QString::fromLatin1(stream.msg ? stream.msg : "");
    inflateEnd(&stream);
    if (content.size() > most)
        return Reason{QStringLiteral("it inflates to more than %1 MB, the most check reads")
                          .arg(most >> 20)};
    if (status == Z_BUF_ERROR)
        return Reason{QStringLiteral("its compressed data is cut short")};
    if (status == Z_DATA_ERROR && damage == u"incorrect data check")
        return Reason{QStringLiteral("the checksum (CRC-32) of its compressed data is wrong: the "
                                     "file is damaged")};
    if (status != Z_STREAM_END)
        return Reason{QStringLiteral("its compressed data is damaged (%1)").arg(damage)};
    return content;
}

}  // namespace kt::check
