#include "check/finding/check_decode.h"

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
    case SymbolKind::Ean8:
        return zbar::ZBAR_EAN8;
    case SymbolKind::UpcE:
        return zbar::ZBAR_UPCE;
    default:
        return zbar::ZBAR_EAN13;
    }
}

// The scan rows to read, spread over those that found the symbol, from the fraction from of
// them on.
std::vector<int> rowsToRead(const FoundSymbol& symbol, double from = 0)
{
    const auto first = static_cast<std::size_t>(from * static_cast<double>(symbol.rows.size()));
    const std::size_t rows = symbol.rows.size() - first;
    std::vector<int> read;
    const std::size_t count = std::min(RowsRead, rows);
    for (std::size_t i = 0; i < count; ++i)
        read.push_back(symbol.rows[first + i * rows / count]);
    return read;
}

struct Reading {
    zbar::zbar_symbol_type_t type;
    std::string data;
};

// What zbar, reading the symbologies types alone, reads on rows between from and to, with
// paper of margin pixels each side.
std::vector<Reading> scanRows(const RasterView& view, const std::vector<int>& rows, int from,
                              int to, int margin,
                              std::initializer_list<zbar::zbar_symbol_type_t> types)
{
    const std::unique_ptr<zbar::zbar_image_scanner_t, ScannerRelease> scanner(
        zbar::zbar_image_scanner_create());
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    for (const zbar::zbar_symbol_type_t type : types)
        zbar::zbar_image_scanner_set_config(scanner.get(), type, zbar::ZBAR_CFG_ENABLE, 1);
    // The rows are upright and read across only.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY,
                                        0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY,
                                        1);
    const int width = to - from + 2 * margin;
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
    std::vector<Reading> readings;
    if (zbar::zbar_scan_image(scanner.get(), image.get()) <= 0)
        return readings;
    for (const zbar::zbar_symbol_t* read = zbar::zbar_image_first_symbol(image.get()); read;
         read = zbar::zbar_symbol_next(read))
        readings.push_back({zbar::zbar_symbol_get_type(read), zbar::zbar_symbol_get_data(read)});
    return readings;
}

}  // namespace

std::optional<std::string> readSymbol(const RasterView& view, const FoundSymbol& symbol)
{
    // zbar decodes the family from the distances between similar edges, which stay true
    // under a bar width reduction that would throw a reader of bar widths off.
    const zbar::zbar_symbol_type_t type = zbarType(symbol.kind);
    const int from = static_cast<int>(std::floor(symbol.left - symbol.module / 2));
    const int to = static_cast<int>(std::ceil(symbol.right + symbol.module / 2));
    const int margin = static_cast<int>(std::ceil(PaperModules * symbol.module));
    const std::vector<Reading> readings =
        scanRows(view, rowsToRead(symbol), from, to, margin, {type});
    // One symbol drawn alone reads as one; two readings mean its bars are not one code's.
    if (readings.size() != 1 || readings.front().type != type)
        return std::nullopt;
    return readings.front().data;
}

std::optional<std::string> readAddOn(const RasterView& view, const FoundSymbol& symbol)
{
    // Its bars begin lower than the symbol's, so only the lower rows cross them.
    constexpr double LowerRows = 0.25;
    const double m = symbol.module;
    const int from = static_cast<int>(std::floor(symbol.right + (LeastAddOnGapModules - 2) * m));
    const int to = static_cast<int>(
        std::ceil(symbol.right + (MostAddOnGapModules + addOnModules(5) + 1) * m));
    const int margin = static_cast<int>(std::ceil(PaperModules * m));
    const std::vector<Reading> readings = scanRows(
        view, rowsToRead(symbol, LowerRows), from, to, margin, {zbar::ZBAR_EAN2, zbar::ZBAR_EAN5});
    if (readings.size() != 1)
        return std::nullopt;
    return readings.front().data;
}

}  // namespace kt::check
