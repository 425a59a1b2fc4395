#pragma once
// PNG files put together chunk by chunk, so that a test can write any picture PNG allows and
// then damage any byte of it.

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::png {

inline constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";

enum Colour { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

inline std::string bigEndian(std::uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// A chunk with its length and CRC.
inline std::string chunk(std::string_view type, std::string_view data)
{
    std::string typed = std::string(type) + std::string(data);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                           static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed
           + bigEndian(static_cast<std::uint32_t>(crc));
}

inline std::string header(std::uint32_t width, std::uint32_t height, int depth, int colour,
                          bool interlaced = false)
{
    return chunk("IHDR", bigEndian(width) + bigEndian(height)
                             + std::string{char(depth), char(colour), 0, 0, char(interlaced)});
}

inline std::string compressed(const std::string& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()));
    out.resize(size);
    return out;
}

inline std::string resolution(int dpi)
{
    const auto perMetre = static_cast<std::uint32_t>(dpi / 0.0254 + 0.5);
    return chunk("pHYs", bigEndian(perMetre) + bigEndian(perMetre) + std::string(1, '\1'));
}

inline int channels(int colour)
{
    switch (colour) {
    case Rgb: return 3;
    case GreyAlpha: return 2;
    case Rgba: return 4;
    default: return 1;
    }
}

// Sample c of the pixel at x, y, at the file's depth.
using Samples = std::function<std::uint32_t(int x, int y, int c)>;

// The rows of a picture of width x height (filter type 0 before each), packed at depth, in the
// seven passes of Adam7 when interlaced.
inline std::string scanlines(int width, int height, int depth, int colour, const Samples& sample,
                             bool interlaced = false)
{
    struct Pass {
        int x, y, dx, dy;
    };
    const std::vector<Pass> passes =
        interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                   : std::vector<Pass>{{0, 0, 1, 1}};
    std::string data;
    for (const Pass& pass : passes) {
        if (pass.x >= width)
            continue;
        for (int y = pass.y; y < height; y += pass.dy) {
            data += '\0';
            std::uint32_t bits = 0;
            int held = 0;
            for (int x = pass.x; x < width; x += pass.dx) {
                for (int c = 0; c < channels(colour); ++c) {
                    bits = bits << depth | sample(x, y, c);
                    for (held += depth; held >= 8; held -= 8)
                        data += char(bits >> (held - 8));
                }
            }
            if (held > 0)
                data += char(bits << (8 - held));
        }
    }
    return data;
}

inline std::string file(const std::vector<std::string>& chunks)
{
    std::string bytes(Signature);
    for (const std::string& one : chunks)
        bytes += one;
    return bytes + chunk("IEND", "");
}

}  // namespace kt::png
