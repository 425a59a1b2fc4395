#pragma once
// Symbols drawn without a renderer: profiles and rasters of a module pattern, exact to the
// pixel, for tests of the grading that must not depend on librsvg.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/grading/raster_view.h"
#include "check/grading/symbol_grade.h"

namespace kt::check {

// The 95 modules of code's symbol.
std::string symbolModules(std::string_view code);

// Element widths of a module string that starts with a bar, in modules.
std::vector<double> widthsOf(std::string_view modules);

// A profile of modules at samples a module, light margins of margin modules each side;
// bars reflect bar, spaces and margins space.
std::vector<double> modulesProfile(std::string_view modules, int samples, double bar,
                                   double space, int margin);

// An image of 0x00RRGGBB words with the symbol of code drawn at module pixels a module
// (any real), its data bars height pixels high, edges mixed by cover in sRGB as renderers do.
struct SyntheticRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    SymbolPlace place;

    RasterView view(double pixelsPerMm) const
    {
        return {width,       height, pixels.data(), static_cast<std::size_t>(width),
                pixelsPerMm, 0,      0,             true};
    }
    // Paints a rectangle of pixels in colour.
    void fill(int left, int top, int right, int bottom, std::uint32_t colour);
};

SyntheticRaster drawSymbol(std::string_view code, double module, int height, std::uint32_t ink,
                           std::uint32_t ground = White);

}  // namespace kt::check
