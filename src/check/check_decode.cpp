#include "check/check_decode.h"

#include <zbar.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// Rows handed to the reader: enough that a flaw on one does not decide.
constexpr std::size_t RowsRead = 8;
// Paper beside the bars, in modules: more than any light margin the reader asks for.
constexpr double PaperModules = 12;

zbar::zbar_symbol_type_t zbarType(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Ean13:
        break;
    }
    return zbar::ZBAR_EAN13;
}

// The scan rows to read, spread over those that found the symbol.
std::vector<int> rowsToRead(const FoundSymbol& symbol)
{
    std::vector<int> rows;
    const std::size_t count = std::min(RowsRead, symbol.rows.size());
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(symbol.rows[i * symbol.rows.size() / count]);
    return rows;
}

}  // namespace

std::optional<std::string> readSymbol(const RasterView& view, const FoundSymbol& symbol)
{
    // zbar decodes EAN-13 from the distances between similar edges, which stay true under a
    // bar width reduction that would throw a reader of bar widths off.
    const std::unique_ptr<zbar::zbar_image_scanner_t, ScannerRelease> scanner(
        zbar::zbar_image_scanner_create());
    const zbar::zbar_symbol_type_t type = zbarType(symbol.kind);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), type, zbar::ZBAR_CFG_ENABLE, 1);
    // The rows are upright and read across only.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY,
                                        0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY,
                                        1);
    const double paper = PaperModules * symbol.module;
    const int from = static_cast<int>(std::floor(symbol.left - symbol.module / 2));
    const int to = static_cast<int>(std::ceil(symbol.right + symbol.module / 2));
    const int margin = static_cast<int>(std::ceil(paper));
    const int width = to - from + 2 * margin;
    const std::vector<int> rows = rowsToRead(symbol);
    std::vector<std::uint8_t> lines(rows.size() * static_cast<std::size_t>(width), 0xFF);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::uint8_t* line = lines.data() + r * static_cast<std::size_t>(width) + margin;
        for (int x = from; x < to; ++x)
            line[x - from] = lightness(view.at(x, rows[r]));
    }
    const std::unique_ptr<zbar::zbar_image_t, ImageRelease> image(zbar::zbar_image_create());
    zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image.get(), static_cast<unsigned>(width),
                              static_cast<unsigned>(rows.size()));
    zbar::zbar_image_set_data(image.get(), lines.data(), lines.size(), nullptr);
    if (zbar::zbar_scan_image(scanner.get(), image.get()) <= 0)
        return std::nullopt;
    // One symbol drawn alone reads as one; two readings mean its bars are not one code's.
    const zbar::zbar_symbol_t* read = zbar::zbar_image_first_symbol(image.get());
    if (!read || zbar::zbar_symbol_next(read) || zbar::zbar_symbol_get_type(read) != type)
        return std::nullopt;
    return std::string(zbar::zbar_symbol_get_data(read));
}

}  // namespace kt::check
