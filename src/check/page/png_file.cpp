#include "check/page/png_file.h"

#include <QtEndian>

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <string>
#include <string_view>

namespace kt::check {

namespace {

constexpr qsizetype SignatureBytes = 8;
// A chunk: its length, its type, its data and a CRC of 4 bytes.
constexpr qsizetype ChunkFrame = 12;
constexpr qsizetype HeaderEnd = SignatureBytes + ChunkFrame + 13;
// The chunks kept (header, palette, transparency, resolution) are a few hundred bytes; every
// other is read through unkept. This bounds what a chunk may claim.
constexpr png_alloc_size_t MostChunkBytes = png_alloc_size_t{8} << 20;
constexpr png_uint_32 MostKeptChunks = 16;
constexpr double MetresPerInch = 0.0254;
// Pixels per metre are whole numbers: 600 dpi is written as 23622, which reads as 599.9988;
// a tenth of a dot per inch is as close as they tell.
constexpr double DpiDecimals = 10;

struct Source {
    const QByteArray& bytes;
    qsizetype at = 0;
    bool cutShort = false;
    std::string error;    // libpng's words, "IDAT: CRC error" for a chunk's fault
    std::string warning;  // the first, which names what is wrong in a header it refuses
};

void readPiece(png_structp png, png_bytep data, size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->bytes.size() - source->at < qsizetype(length)) {
        source->cutShort = true;
        png_error(png, "cut short");
    }
    std::memcpy(data, source->bytes.constData() + source->at, length);
    source->at += qsizetype(length);
}

void onError(png_structp png, png_const_charp message)
{
    static_cast<Source*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message)
{
    auto* source = static_cast<Source*>(png_get_error_ptr(png));
    if (source->warning.empty())
        source->warning = message;
}

quint32 word(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The chunk that holds byte at, as the file's lengths lay them out: where it starts, or -1.
qsizetype chunkHolding(const QByteArray& bytes, qsizetype at)
{
    for (qsizetype chunk = SignatureBytes; chunk + 8 <= bytes.size();) {
        const qint64 end = chunk + qint64{word(bytes, chunk)} + ChunkFrame;
        if (at < end)
            return chunk;
        chunk = end;
    }
    return -1;
}

QString chunkWords(const QByteArray& name)
{
    static const struct {
        const char* name;
        const char* words;
    } known[] = {
        {"IHDR", "its header (IHDR)"},           {"PLTE", "its palette (PLTE)"},
        {"IDAT", "its pixel data (IDAT)"},        {"IEND", "its end (IEND)"},
        {"tRNS", "its transparency (tRNS)"},      {"pHYs", "its resolution (pHYs)"},
    };
    for (const auto& chunk : known) {
        if (name == chunk.name)
            return QString::fromLatin1(chunk.words);
    }
    return QStringLiteral("its %1 chunk").arg(QString::fromLatin1(name));
}

// What a file cut short lacks: the chunk it ends within, or the one whose frame it ends in.
Reason cutShort(const Source& source)
{
    const QByteArray& bytes = source.bytes;
    const QString ends = QStringLiteral("it is cut short: the file ends after %1 bytes")
                             .arg(bytes.size());
    const qsizetype chunk = chunkHolding(bytes, source.at);
    if (chunk < 0 || chunk + 8 > bytes.size())
        return {ends};
    const QByteArray name = bytes.mid(chunk + 4, 4);
    return {QStringLiteral("%1, within %2, which claims %3 bytes")
                .arg(ends, chunkWords(name))
                .arg(word(bytes, chunk))};
}

// A chunk that claims more than libpng reads: the file's own header of it was the last read.
Reason tooLong(const Source& source)
{
    const qsizetype chunk = source.at - 8;
    const quint32 length = word(source.bytes, chunk);
    if (qint64{length} + 4 > source.bytes.size() - source.at)
        return cutShort(source);
    return {QStringLiteral("%1 claims %2 bytes, more than check reads of a chunk")
                .arg(chunkWords(source.bytes.mid(chunk + 4, 4)))
                .arg(length)};
}

const char* colourName(int type)
{
    switch (type) {
    case PNG_COLOR_TYPE_GRAY: return "grey";
    case PNG_COLOR_TYPE_RGB: return "RGB";
    case PNG_COLOR_TYPE_PALETTE: return "palette";
    case PNG_COLOR_TYPE_GRAY_ALPHA: return "grey and alpha";
    case PNG_COLOR_TYPE_RGB_ALPHA: return "RGB and alpha";
    default: return nullptr;
    }
}

// The header that libpng refused, in its own numbers, with the warning that told why.
Reason badHeader(const Source& source)
{
    const QByteArray& bytes = source.bytes;
    if (bytes.size() < HeaderEnd || bytes.mid(SignatureBytes + 4, 4) != "IHDR"
        || word(bytes, SignatureBytes) != 13)
        return {QStringLiteral("its header (IHDR) is missing or not 13 bytes long")};
    const qsizetype data = SignatureBytes + 8;
    const quint32 width = word(bytes, data), height = word(bytes, data + 4);
    const int depth = static_cast<unsigned char>(bytes[data + 8]);
    const int colour = static_cast<unsigned char>(bytes[data + 9]);
    const std::string_view warning = source.warning;
    const auto says = [&](std::string_view words) {
        return warning.find(words) != std::string_view::npos;
    };
    if (says("width is zero") || says("height is zero"))
        return {QStringLiteral("its header gives a size of %1 x %2 pixels").arg(width).arg(height)};
    if (says("exceeds user limit") || says("Invalid image width") || says("Invalid image height"))
        return {QStringLiteral("it is %1 x %2 pixels, wider or higher than the %3 pixels check "
                               "reads")
                    .arg(width)
                    .arg(height)
                    .arg(WidestPicture)};
    if (!colourName(colour))
        return {QStringLiteral("its header gives colour type %1, which PNG does not have")
                    .arg(colour)};
    if (says("bit depth"))
        return {QStringLiteral("its header gives a bit depth of %1 to a %2 image, which PNG "
                               "does not allow")
                    .arg(depth)
                    .arg(QString::fromLatin1(colourName(colour)))};
    if (says("compression"))
        return {QStringLiteral("its header names a compression method PNG does not have")};
    if (says("filter"))
        return {QStringLiteral("its header names a filter method PNG does not have")};
    if (says("interlace"))
        return {QStringLiteral("its header names an interlace method PNG does not have")};
    return {QStringLiteral("its header (IHDR) is invalid")};
}

// libpng's error, or the read's, in a designer's words.
Reason reasonOf(const Source& source)
{
    if (source.cutShort)
        return cutShort(source);
    std::string_view error = source.error;
    QByteArray chunk;
    if (error.size() > 6 && error.substr(4, 2) == ": ") {
        chunk = QByteArray(error.data(), 4);
        error.remove_prefix(6);
    }
    const auto says = [&](std::string_view words) {
        return error.find(words) != std::string_view::npos;
    };
    if (says("CRC error"))
        return {QStringLiteral("the checksum (CRC) of %1 is wrong: the file is damaged")
                    .arg(chunkWords(chunk))};
    if (says("IHDR"))
        return badHeader(source);
    if (says("chunk data is too large") || says("unsigned integer out of range"))
        return tooLong(source);
    if (says("Missing PLTE"))
        return {QStringLiteral("it is a palette image without its palette (PLTE)")};
    if (says("Not enough image data") || says("Not enough compressed data"))
        return {QStringLiteral("its pixel data (IDAT) ends before its last row")};
    if (says("Too much image data") || says("Extra compressed data"))
        return {QStringLiteral("its pixel data (IDAT) holds more than its rows")};
    if (says("bad adaptive filter value"))
        return {QStringLiteral("a row of its pixel data names a filter type PNG does not "
                               "have: the file is damaged")};
    if (says("incorrect data check"))
        return {QStringLiteral("the checksum (Adler-32) of its compressed pixel data is "
                               "wrong: the file is damaged")};
    if (chunk == "IDAT")
        return {QStringLiteral("its compressed pixel data (IDAT) is damaged: %1")
                    .arg(QString::fromLatin1(error.data(), qsizetype(error.size())))};
    if (says("unknown critical chunk"))
        return {QStringLiteral("it holds a chunk %1 that a reader must know, and check does "
                               "not")
                    .arg(QString::fromLatin1(chunk))};
    if (says("ut of memory") || says("Insufficient memory"))
        return {QStringLiteral("there is not enough memory to read it")};
    return {QStringLiteral("%1 is damaged (%2)")
                .arg(chunk.isEmpty() ? QStringLiteral("it") : chunkWords(chunk),
                     QString::fromLatin1(error.data(), qsizetype(error.size())))};
}

// One libpng reader over bytes, which alone knows the jumps libpng makes on an error: no
// object that needs destroying lives within a step.
class Reader {
public:
    explicit Reader(const QByteArray& bytes);
    ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The header, or why not.
    Result<PngHeader> readHeader();
    // After readHeader: the pixels, or why not.
    Result<Done> readPixels(Picture& picture);

private:
    template <typename Step>
    bool guarded(Step step)
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        step();
        return true;
    }
    Reason failure() const
    {
        return info_ ? reasonOf(source_)
                     : Reason{QStringLiteral("there is not enough memory to read it")};
    }

    Source source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

Reader::Reader(const QByteArray& bytes) : source_{bytes, 0, false, {}, {}}
{
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source_, onError, onWarning);
    if (png_)
        info_ = png_create_info_struct(png_);
    if (!info_)
        return;
    png_set_read_fn(png_, &source_, readPiece);
    png_set_user_limits(png_, WidestPicture, WidestPicture);
    png_set_chunk_malloc_max(png_, MostChunkBytes);
    png_set_chunk_cache_max(png_, MostKeptChunks);
    // Every chunk but those the pixels need is read through, unkept; the resolution is kept.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    static const png_byte resolution[] = "pHYs";
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_AS_DEFAULT, resolution, 1);
    // A damaged chunk is a damaged file, whichever it is.
    png_set_crc_action(png_, PNG_CRC_DEFAULT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(png_, 0);
}

Result<PngHeader> Reader::readHeader()
{
    if (!info_ || !guarded([&] { png_read_info(png_, info_); }))
        return failure();
    PngHeader header{int(png_get_image_width(png_, info_)),
                     int(png_get_image_height(png_, info_)), std::nullopt};
    const double pixels = double(header.width) * header.height;
    if (pixels > MostPicturePixels)
        return Reason{QStringLiteral("it holds %1 million pixels, more than the %2 million "
                                     "check reads")
                          .arg(pixels / 1e6, 0, 'f', 0)
                          .arg(MostPicturePixels / 1e6, 0, 'f', 0)};
    png_uint_32 perMetreX = 0, perMetreY = 0;
    int unit = 0;
    if (png_get_pHYs(png_, info_, &perMetreX, &perMetreY, &unit)
        && unit == PNG_RESOLUTION_METER) {
        if (perMetreX != perMetreY)
            return Reason{QStringLiteral("its pixels are not square (%1 by %2 per metre)")
                              .arg(perMetreX)
                              .arg(perMetreY)};
        if (perMetreX > 0)
            header.dotsPerInch =
                std::round(perMetreX * MetresPerInch * DpiDecimals) / DpiDecimals;
    }
    return header;
}

// Four bytes a pixel, R, G, B and A, whatever the file holds.
void askForRgba(png_structp png, png_infop info)
{
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, transparency to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if (!(png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA)
        && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
}

// A row of R, G, B, A bytes, in place, as 0x00RRGGBB words painted on white.
void paintOnWhite(std::uint32_t* row, int width)
{
    auto* bytes = reinterpret_cast<const unsigned char*>(row);
    for (int x = 0; x < width; ++x, bytes += 4) {
        const unsigned alpha = bytes[3];
        const auto over = [alpha](unsigned c) {
            return (c * alpha + 255 * (255 - alpha) + 127) / 255;
        };
        row[x] = over(bytes[0]) << 16 | over(bytes[1]) << 8 | over(bytes[2]);
    }
}

Result<Done> Reader::readPixels(Picture& picture)
{
    int passes = 1;
    png_uint_32 width = 0;
    if (!guarded([&] {
            askForRgba(png_, info_);
            passes = png_set_interlace_handling(png_);
            png_read_update_info(png_, info_);
            width = png_get_image_width(png_, info_);
        }))
        return failure();
    if (png_get_rowbytes(png_, info_) != std::size_t{width} * 4)
        return Reason{QStringLiteral("its pixels cannot be read as RGBA")};
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(png_get_image_height(png_, info_));
    picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
    // Each pass of an interlaced file fills in the rows the passes before it began.
    std::uint32_t* const pixels = picture.pixels.data();
    const int rows = picture.height;
    const std::size_t stride = std::size_t(picture.width);
    if (!guarded([&] {
            for (int pass = 0; pass < passes; ++pass) {
                for (int y = 0; y < rows; ++y)
                    png_read_row(png_, reinterpret_cast<png_bytep>(pixels + y * stride),
                                 nullptr);
            }
            png_read_end(png_, nullptr);
        }))
        return failure();
    for (int y = 0; y < rows; ++y)
        paintOnWhite(pixels + y * stride, picture.width);
    return Done{};
}

}  // namespace

Result<PngHeader> readPngHeader(const QByteArray& bytes)
{
    return Reader(bytes).readHeader();
}

Result<Picture> readPng(const QByteArray& bytes)
{
    Reader reader(bytes);
    if (const Result<PngHeader> header = reader.readHeader(); !header)
        return header.reason();
    Picture picture;
    if (const Result<Done> read = reader.readPixels(picture); !read)
        return read.reason();
    return picture;
}

}  // namespace kt::check
