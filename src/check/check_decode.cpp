#include "check/check_decode.h"

#include <zbar.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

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
constexpr int MinimumRows = 3;

}  // namespace

std::vector<Sighting> readCodes(const GreyBand& band)
{
    // zbar decodes EAN-13 from the distances between similar edges, which stay true under a
    // bar width reduction that would throw a reader of bar widths off.
    const std::unique_ptr<zbar::zbar_image_scanner_t, ScannerRelease> scanner(
        zbar::zbar_image_scanner_create());
    const auto set = [&](zbar::zbar_symbol_type_t symbology, zbar::zbar_config_t setting,
                         int value) {
        zbar::zbar_image_scanner_set_config(scanner.get(), symbology, setting, value);
    };
    set(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    set(zbar::ZBAR_EAN13, zbar::ZBAR_CFG_ENABLE, 1);
    // The page is upright: scan rows only.
    set(zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY, 0);
    set(zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY, 1);
    // The rows scanned, one in RowsApart, as an image of their own.
    const int rows = (band.height + RowsApart - 1) / RowsApart;
    std::vector<std::uint8_t> lines(static_cast<std::size_t>(rows)
                                    * static_cast<std::size_t>(band.width));
    for (int r = 0; r < rows; ++r) {
        const std::uint32_t* colour =
            band.colours.data() + static_cast<std::size_t>(r) * RowsApart * band.width;
        std::uint8_t* grey = lines.data() + static_cast<std::size_t>(r) * band.width;
        for (int x = 0; x < band.width; ++x)
            grey[x] = GreyBand::grey(colour[x]);
    }
    const std::unique_ptr<zbar::zbar_image_t, ImageRelease> image(zbar::zbar_image_create());
    zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image.get(), static_cast<unsigned>(band.width),
                              static_cast<unsigned>(rows));
    zbar::zbar_image_set_data(image.get(), lines.data(), lines.size(), nullptr);
    std::vector<Sighting> found;
    if (zbar::zbar_scan_image(scanner.get(), image.get()) <= 0)
        return found;
    for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image.get()); symbol;
         symbol = zbar::zbar_symbol_next(symbol)) {
        // The ends of every scan line that read it. zbar reports codes of the same digits as
        // one, so rows far apart are codes of their own.
        std::vector<std::pair<int, int>> points;  // y, x
        for (unsigned i = 0; i < zbar::zbar_symbol_get_loc_size(symbol); ++i)
            points.emplace_back(zbar::zbar_symbol_get_loc_y(symbol, i) * RowsApart,
                                zbar::zbar_symbol_get_loc_x(symbol, i));
        std::sort(points.begin(), points.end());
        const std::string code = zbar::zbar_symbol_get_data(symbol);
        for (std::size_t i = 0; i < points.size();) {
            Sighting seen{code, INT_MAX, INT_MIN, points[i].first, points[i].first};
            int rows = 0;
            for (; i < points.size() && points[i].first - seen.bottom <= 2 * RowsApart + 2; ++i) {
                seen.left = std::min(seen.left, points[i].second);
                seen.right = std::max(seen.right, points[i].second);
                rows += points[i].first != seen.bottom;
                seen.bottom = points[i].first;
            }
            // A half of a code read on a line or two is not a code: zbar joins halves of
            // neighbouring codes to the code it read last.
            if (rows >= MinimumRows)
                found.push_back(seen);
        }
    }
    return found;
}

}  // namespace kt::check
