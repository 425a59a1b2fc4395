// A PNG file is read as the same pixels whatever form PNG gives them, painted on white where
// they are transparent; its resolution and size come from its chunks.

#include <gtest/gtest.h>

#include "check/page/png_file.h"
#include "png_chunks.h"

namespace kt::check {
namespace {

constexpr int Width = 11;  // rows that end within a byte at every depth below 8
constexpr int Height = 9;  // rows in every pass of Adam7

// One of four greys, 0x00, 0x55, 0xaa or 0xff, which every depth of 2 bits or more holds.
int level(int x, int y) { return (x + 2 * y) % 4; }

std::uint32_t grey(int value) { return std::uint32_t(value) * 0x010101; }

QByteArray bytesOf(const std::string& file) { return QByteArray::fromStdString(file); }

TEST(PngFile, ReadsEveryFormOfOnePictureAsTheSamePixels)
{
    using namespace png;
    // The level's sample at depth, and full alpha.
    const auto at = [](int depth) {
        const std::uint32_t most = (1u << depth) - 1;
        return [most](int x, int y, int c) {
            return c == 1 || c == 3 ? most : most / 3 * std::uint32_t(level(x, y));
        };
    };
    const auto index = [](int x, int y, int) { return std::uint32_t(level(x, y)); };
    std::string greys;
    for (int l = 0; l < 4; ++l)
        greys += std::string(3, char(l * 0x55));
    const std::string palette = chunk("PLTE", greys);
    const struct {
        const char* name;
        int depth;
        int colour;
        bool interlaced;
        Samples sample;
        std::vector<std::string> before;  // chunks before the pixels
    } cases[] = {
        /* 0*/ {"grey, 2 bits", 2, Grey, false, at(2), {}},
        /* 1*/ {"grey, 4 bits", 4, Grey, false, at(4), {}},
        /* 2*/ {"grey, 8 bits", 8, Grey, false, at(8), {}},
        /* 3*/ {"grey, 16 bits", 16, Grey, false, at(16), {}},
        /* 4*/ {"RGB, 8 bits", 8, Rgb, false,
                [](int x, int y, int) { return std::uint32_t(level(x, y)) * 0x55; }, {}},
        /* 5*/ {"RGB, 16 bits", 16, Rgb, false,
                [](int x, int y, int) { return std::uint32_t(level(x, y)) * 0x5555; }, {}},
        /* 6*/ {"palette, 2 bits", 2, Palette, false, index, {palette}},
        /* 7*/ {"palette, 8 bits", 8, Palette, false, index, {palette}},
        /* 8*/ {"grey and alpha, 8 bits", 8, GreyAlpha, false, at(8), {}},
        /* 9*/ {"grey and alpha, 16 bits", 16, GreyAlpha, false, at(16), {}},
        /*10*/ {"RGBA, 16 bits", 16, Rgba, false,
                [](int x, int y, int c) {
                    return c == 3 ? 0xffffu : std::uint32_t(level(x, y)) * 0x5555;
                },
                {}},
        /*11*/ {"grey, 2 bits, interlaced", 2, Grey, true, at(2), {}},
        /*12*/ {"RGB, 8 bits, interlaced", 8, Rgb, true,
                [](int x, int y, int) { return std::uint32_t(level(x, y)) * 0x55; }, {}},
        /*13*/ {"palette, 4 bits, interlaced", 4, Palette, true, index, {palette}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> chunks{header(Width, Height, c.depth, c.colour, c.interlaced)};
        chunks.insert(chunks.end(), c.before.begin(), c.before.end());
        chunks.push_back(chunk(
            "IDAT", compressed(scanlines(Width, Height, c.depth, c.colour, c.sample,
                                         c.interlaced))));
        const Result<Picture> picture = readPng(bytesOf(file(chunks)));
        ASSERT_TRUE(picture) << picture.reason().text.toStdString();
        ASSERT_EQ(picture->width, Width);
        ASSERT_EQ(picture->height, Height);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x)
                ASSERT_EQ(picture->pixels[std::size_t(y * Width + x)], grey(level(x, y) * 0x55))
                    << "at " << x << ", " << y;
        }
    }
}

// Where a pixel is transparent the page shows white; where it is half so, half white.
TEST(PngFile, PaintsTransparencyOnWhite)
{
    using namespace png;
    // Level 0 transparent, by alpha, by a palette's transparency or by a colour key.
    const auto rgba = [](int x, int y, int c) {
        return c == 3 ? (level(x, y) == 0 ? 0u : 255u) : std::uint32_t(level(x, y)) * 0x55;
    };
    const auto index = [](int x, int y, int) { return std::uint32_t(level(x, y)); };
    std::string greys;
    for (int l = 0; l < 4; ++l)
        greys += std::string(3, char(l * 0x55));
    const struct {
        const char* name;
        int colour;
        Samples sample;
        std::vector<std::string> before;
    } cases[] = {
        {"RGBA", Rgba, rgba, {}},
        {"palette with transparency", Palette, index,
         {chunk("PLTE", greys), chunk("tRNS", std::string(1, '\0'))}},
        {"grey with a colour key", Grey,
         [](int x, int y, int) { return std::uint32_t(level(x, y)) * 0x55; },
         {chunk("tRNS", std::string(2, '\0'))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> chunks{header(Width, Height, 8, c.colour)};
        chunks.insert(chunks.end(), c.before.begin(), c.before.end());
        chunks.push_back(
            chunk("IDAT", compressed(scanlines(Width, Height, 8, c.colour, c.sample))));
        const Result<Picture> picture = readPng(bytesOf(file(chunks)));
        ASSERT_TRUE(picture) << picture.reason().text.toStdString();
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const int l = level(x, y);
                ASSERT_EQ(picture->pixels[std::size_t(y * Width + x)],
                          l == 0 ? 0xffffffu : grey(l * 0x55))
                    << "at " << x << ", " << y;
            }
        }
    }
    // Red at a fifth of its strength: a fifth red, four fifths white.
    const std::string faint = file(
        {header(1, 1, 8, Rgba),
         chunk("IDAT", compressed(scanlines(1, 1, 8, Rgba, [](int, int, int c) {
                   return std::uint32_t(c == 0 ? 255 : c == 3 ? 51 : 0);
               })))});
    const Result<Picture> picture = readPng(bytesOf(faint));
    ASSERT_TRUE(picture) << picture.reason().text.toStdString();
    EXPECT_EQ(picture->pixels[0], 0xffccccu);
}

TEST(PngFile, TellsItsSizeAndResolutionFromItsChunks)
{
    using namespace png;
    const auto white = [](int, int, int) { return 255u; };
    const std::string pixels = chunk("IDAT", compressed(scanlines(4, 3, 8, Grey, white)));
    const struct {
        const char* name;
        std::string file;
        std::optional<double> dpi;
    } cases[] = {
        {"600 dpi", png::file({header(4, 3, 8, Grey), resolution(600), pixels}), 600},
        {"2400 dpi", png::file({header(4, 3, 8, Grey), resolution(2400), pixels}), 2400},
        {"no resolution", png::file({header(4, 3, 8, Grey), pixels}), std::nullopt},
        {"only an aspect",
         png::file({header(4, 3, 8, Grey),
                    chunk("pHYs", bigEndian(1) + bigEndian(1) + std::string(1, '\0')), pixels}),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<PngHeader> read = readPngHeader(bytesOf(c.file));
        ASSERT_TRUE(read) << read.reason().text.toStdString();
        EXPECT_EQ(read->width, 4);
        EXPECT_EQ(read->height, 3);
        EXPECT_EQ(read->dotsPerInch, c.dpi);
    }
}

// The size is known before any pixel is read: a picture too large is refused unread, however
// little its file takes.
TEST(PngFile, RefusesAPictureLargerThanItHoldsFromItsHeader)
{
    using namespace png;
    const struct {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        const char* reason;
    } cases[] = {
        {"20000 x 20000", 20000, 20000,
         "it holds 400 million pixels, more than the 80 million check reads"},
        {"a row of 2 million", 2'000'000, 1,
         "it is 2000000 x 1 pixels, wider or higher than the 1000000 pixels check reads"},
        {"non-square pixels", 10, 10, "its pixels are not square (100 by 200 per metre)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> chunks{header(c.width, c.height, 8, Grey)};
        if (c.width == 10)
            chunks.push_back(
                chunk("pHYs", bigEndian(100) + bigEndian(200) + std::string(1, '\1')));
        chunks.push_back(chunk("IDAT", compressed(std::string(16, '\0'))));
        const QByteArray bytes = bytesOf(file(chunks));
        const Result<PngHeader> read = readPngHeader(bytes);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.reason().text.toStdString(), c.reason);
        const Result<Picture> picture = readPng(bytes);
        ASSERT_FALSE(picture);
        EXPECT_EQ(picture.reason().text.toStdString(), c.reason);
    }
}

}  // namespace
}  // namespace kt::check
