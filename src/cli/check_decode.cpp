#include "cli/check_decode.h"

#include <zbar.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace kt::check {

namespace {

struct ScannerRelease {
    void operator()(zbar::zbar_image_scanner_t* scanner) const
    {
        zbar::zbar_image_scanner_destroy(scanner);
    }
};
struct ImageRelease {
    void operator()(zbar::zbar_image_t* image) const { zbar::zbar_image_destroy(image); }
};

// Rows between two scan lines: an EAN-13 is 60 modules or more high, so it is crossed many
// times, and scanning every row would cost the most of a check.
constexpr int RowsApart = 16;

}  // namespace

std::vector<Sighting> readCodes(const GreyBand& band)
{
    // zbar decodes EAN-13 from the distances between similar edges, which stay true under a
    // bar width reduction that would throw a reader of bar widths off.
    const std::unique_ptr<zbar::zbar_image_scanner_t, ScannerRelease> scanner(
        zbar::zbar_image_scanner_create());
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_EAN13, zbar::ZBAR_CFG_ENABLE, 1);
    // The page is upright: scan rows only.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY,
                                        RowsApart);
    const std::unique_ptr<zbar::zbar_image_t, ImageRelease> image(zbar::zbar_image_create());
    zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image.get(), static_cast<unsigned>(band.width),
                              static_cast<unsigned>(band.height));
    zbar::zbar_image_set_data(image.get(), band.pixels.data(), band.pixels.size(), nullptr);
    std::vector<Sighting> found;
    if (zbar::zbar_scan_image(scanner.get(), image.get()) <= 0)
        return found;
    for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image.get()); symbol;
         symbol = zbar::zbar_symbol_next(symbol)) {
        Sighting seen{zbar::zbar_symbol_get_data(symbol), INT_MAX, INT_MIN, INT_MAX, INT_MIN};
        // The ends of every scan line that read it.
        for (unsigned i = 0; i < zbar::zbar_symbol_get_loc_size(symbol); ++i) {
            const int x = zbar::zbar_symbol_get_loc_x(symbol, i);
            const int y = zbar::zbar_symbol_get_loc_y(symbol, i);
            seen.left = std::min(seen.left, x);
            seen.right = std::max(seen.right, x);
            seen.top = std::min(seen.top, y);
            seen.bottom = std::max(seen.bottom, y);
        }
        if (seen.left <= seen.right)
            found.push_back(std::move(seen));
    }
    return found;
}

}  // namespace kt::check
