#include "synthetic_symbol.h"

#include <algorithm>
#include <cmath>

#include "core/check_digit.h"
#include "core/module_pattern.h"

namespace kt::check {

std::string symbolModules(std::string_view code)
{
    const std::string body(code.substr(0, 12));
    return buildModulePattern(body, computeCheckDigit(body)).substr(0, 95);
}

std::vector<double> widthsOf(std::string_view modules)
{
    std::vector<double> widths;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (i == 0 || modules[i] != modules[i - 1])
            widths.push_back(0);
        ++widths.back();
    }
    return widths;
}

std::vector<double> modulesProfile(std::string_view modules, int samples, double bar,
                                   double space, int margin)
{
    std::vector<double> profile(static_cast<std::size_t>(margin * samples), space);
    for (char m : modules)
        profile.insert(profile.end(), static_cast<std::size_t>(samples), m == '1' ? bar : space);
    profile.insert(profile.end(), static_cast<std::size_t>(margin * samples), space);
    return profile;
}

void SyntheticRaster::fill(int left, int top, int right, int bottom, std::uint32_t colour)
{
    for (int y = std::max(0, top); y < std::min(height, bottom); ++y)
        std::fill(pixels.begin() + y * width + std::max(0, left),
                  pixels.begin() + y * width + std::min(width, right), colour);
}

namespace {

std::uint32_t mix(std::uint32_t ink, std::uint32_t ground, double cover)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double a = (ink >> shift) & 0xFF;
        const double b = (ground >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(std::lround(a * cover + b * (1 - cover))) << shift;
    }
    return out;
}

}  // namespace

SyntheticRaster drawSymbol(std::string_view code, double module, int height, std::uint32_t ink,
                           std::uint32_t ground)
{
    const std::string modules = symbolModules(code);
    const double margin = 14 * module;
    SyntheticRaster r;
    r.width = static_cast<int>(std::ceil(2 * margin + 95 * module));
    r.height = height + 20;
    r.pixels.assign(static_cast<std::size_t>(r.width * r.height), ground);
    r.place = {margin, margin + 95 * module, 10, 10.0 + height, module};
    // Cover of each column by dark modules.
    std::vector<double> cover(static_cast<std::size_t>(r.width), 0);
    for (std::size_t k = 0; k < modules.size(); ++k) {
        if (modules[k] != '1')
            continue;
        const double from = margin + static_cast<double>(k) * module;
        const double to = from + module;
        for (int x = static_cast<int>(from); x < static_cast<int>(std::ceil(to)); ++x)
            cover[static_cast<std::size_t>(x)] +=
                std::min<double>(to, x + 1) - std::max<double>(from, x);
    }
    for (int y = 10; y < 10 + height; ++y) {
        for (int x = 0; x < r.width; ++x)
            r.pixels[static_cast<std::size_t>(y * r.width + x)] =
                mix(ink, ground, std::min(1.0, cover[static_cast<std::size_t>(x)]));
    }
    return r;
}

}  // namespace kt::check
