#include "check/check_sheet.h"

#include <algorithm>
#include <cmath>

#include "check/check_decode.h"
#include "check/check_tiles.h"
#include "check/digit_shapes.h"
#include "core/check_digit.h"
#include "core/module_pattern.h"
#include "core/symbol.h"

namespace kt::check {

namespace {

constexpr SymbolKind Kinds[] = {SymbolKind::Ean13};
// Tiles are cut so that a symbol of the most magnification lies whole in one.
constexpr double LargestModuleMm = NominalModuleMm * MostMagnification / 100;
// What a symbol's view holds beside its bars, in modules.
constexpr double ViewLeft = 12;
constexpr double ViewRight = 8;
constexpr double ViewAbove = 2;
constexpr double ViewBelow = 16;
// Beyond an item's box that a stroke or smoothing may draw.
constexpr double ItemPadMm = 3;
constexpr int WidestTile = 8192;
// Items taller than this are tested against every tile rather than found by their top.
constexpr double TallestSortedItem = 4096;
// A symbol's own render may take this many tiles' pixels.
constexpr std::int64_t SymbolTiles = 2;

int rowStep(const Page& page)
{
    return std::max(1, static_cast<int>(std::lround(ScanStepMm * page.pixelsPerMm)));
}

int pixels(double value) { return static_cast<int>(std::ceil(value)) + 2; }

TileLimits limitsFor(const Page& page, bool atOnce)
{
    const double module = LargestModuleMm * page.pixelsPerMm;
    const int step = rowStep(page);
    TileLimits limits;
    limits.pixels = TilePixels;
    limits.left = pixels(ViewLeft * module);
    limits.up = step + pixels(ViewAbove * module);
    limits.right = pixels((Ean13.modules + ViewRight) * module);
    limits.down = step
                  + pixels(Ean13.barHeightMm * MostMagnification / 100 * page.pixelsPerMm
                           + ViewBelow * module);
    limits.widest = std::max(WidestTile, 2 * limits.right + limits.left);
    if (atOnce) {
        limits.pixels = std::int64_t{page.width} * page.height;
        limits.widest = page.width;
    }
    return limits;
}

// The part of the page a symbol's view takes, within the page.
PixelBox viewOf(const FoundSymbol& found, int step, const Page& page)
{
    const double m = found.module;
    return {std::max(0, static_cast<int>(found.left - ViewLeft * m) - 1),
            std::max(0, found.firstRow() - step - static_cast<int>(ViewAbove * m) - 1),
            std::min(page.width, pixels(found.right + ViewRight * m)),
            std::min(page.height, found.lastRow() + step + pixels(ViewBelow * m))};
}

bool owns(const PixelBox& own, const FoundSymbol& found)
{
    return found.firstRow() >= own.top && found.firstRow() < own.bottom
           && found.left >= own.left && found.left < own.right;
}

// The items a render of a part of the page draws, in the order of the source.
class ItemIndex {
public:
    ItemIndex(const Scene& scene, const Page& page)
    {
        const double pad = ItemPadMm * page.pixelsPerMm;
        for (std::size_t i = 0; i < scene.items.size(); ++i) {
            Box box = page.toDevice.map(scene.items[i].box);
            box = {box.left - pad, box.top - pad, box.right + pad, box.bottom + pad};
            boxes_.push_back(box);
            if (box.height() > TallestSortedItem) {
                giants_.push_back(i);
            } else {
                byTop_.push_back(i);
                tallest_ = std::max(tallest_, box.height());
            }
        }
        std::sort(byTop_.begin(), byTop_.end(),
                  [&](std::size_t a, std::size_t b) { return boxes_[a].top < boxes_[b].top; });
    }

    std::vector<std::size_t> within(const PixelBox& area) const
    {
        const auto meets = [&](std::size_t i) {
            const Box& b = boxes_[i];
            return b.right >= area.left && b.left <= area.right && b.bottom >= area.top
                   && b.top <= area.bottom;
        };
        std::vector<std::size_t> kept;
        std::copy_if(giants_.begin(), giants_.end(), std::back_inserter(kept), meets);
        auto from = std::lower_bound(
            byTop_.begin(), byTop_.end(), area.top - tallest_,
            [&](std::size_t i, double y) { return boxes_[i].top < y; });
        for (; from != byTop_.end() && boxes_[*from].top <= area.bottom; ++from) {
            if (meets(*from))
                kept.push_back(*from);
        }
        std::sort(kept.begin(), kept.end());
        return kept;
    }

private:
    std::vector<Box> boxes_;
    std::vector<std::size_t> byTop_;
    std::vector<std::size_t> giants_;
    double tallest_ = 0;
};

// What the digits' shapes read as, held against the digit face at their height; it counts
// only where no texts are written.
std::optional<std::string> readShapes(const RasterView& view, const DigitMeasures& digits)
{
    int height = 0;
    for (const DigitGroupMeasure& group : digits.groups) {
        for (const GlyphBox& glyph : group.glyphs)
            height = std::max(height, glyph.bottom - glyph.top);
    }
    if (height == 0)
        return std::nullopt;
    return readOutlines(view, digits, digitFaceShapes(height));
}

class SheetReader {
public:
    explicit SheetReader(const SheetInput& input)
        : input_(input), items_(input.scene, input.page), step_(rowStep(input.page))
    {
    }
    SheetResult read();

private:
    bool draw(const PixelBox& area);
    void examine(const RasterView& view, const FoundSymbol& found);
    void examineAlone(const FoundSymbol& found);

    const SheetInput& input_;
    ItemIndex items_;
    int step_;
    Raster raster_;
    SheetResult result_;
};

bool SheetReader::draw(const PixelBox& area)
{
    return renderArea(sourceWith(input_.scene, items_.within(area)), input_.page, area, raster_,
                      &result_.error);
}

void SheetReader::examine(const RasterView& view, const FoundSymbol& found)
{
    const std::optional<std::string> code = readSymbol(view, found);
    if (!code)
        return;
    const Text body = code->substr(0, static_cast<std::size_t>(Ean13.bodyLength));
    const Text pattern = buildModulePattern(body, computeCheckDigit(body));
    const PageExtent extent{input_.page.deviceWidth(), input_.page.height};
    SymbolOnPage symbol{*code, found, {}, {}};
    const auto measured = measureBars(view, found, pattern, input_.marks, extent);
    if (const auto* bars = std::get_if<BarMeasures>(&measured)) {
        const SymbolPlace place{bars->left, bars->right, bars->top, bars->bottom, bars->module};
        symbol.bars = *bars;
        symbol.grade = gradeSymbol(view, place, *code);
        symbol.digits = measureDigits(view, place);
        symbol.outlines = readShapes(view, *symbol.digits);
    } else {
        symbol.failure = std::get<MeasureFailure>(measured);
    }
    result_.symbols.push_back(std::move(symbol));
}

// A symbol that its tile does not draw whole is drawn again on its own.
void SheetReader::examineAlone(const FoundSymbol& found)
{
    PixelBox area = viewOf(found, step_, input_.page);
    const std::int64_t most = SymbolTiles * TilePixels;
    if (area.pixels() > most)
        area.bottom = area.top + static_cast<int>(most / area.width());
    if (!draw(area))
        return;
    const RasterView view = raster_.view(input_.page.pixelsPerMm);
    for (const FoundSymbol& again : findSymbols(view, step_, Kinds)) {
        if (again.firstRow() == found.firstRow()
            && std::abs(again.left - found.left) < found.module) {
            examine(view, again);
            return;
        }
    }
}

SheetResult SheetReader::read()
{
    const Page& page = input_.page;
    const std::vector<Tile> tiles = planTiles(page.width, page.height, limitsFor(page, input_.scene.filtered));
    std::vector<FoundSymbol> cut;  // owned by a tile that does not draw them whole
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        if (!draw(tiles[t].drawn))
            return std::move(result_);
        const RasterView view = raster_.view(page.pixelsPerMm);
        for (const FoundSymbol& found : findSymbols(view, step_, Kinds)) {
            if (!owns(tiles[t].own, found))
                continue;
            if (tiles[t].drawn.holds(viewOf(found, step_, page)))
                examine(view, found);
            else
                cut.push_back(found);
        }
        if (input_.progress)
            input_.progress(static_cast<int>(t + 1), static_cast<int>(tiles.size() + 1));
    }
    for (const FoundSymbol& found : cut) {
        examineAlone(found);
        if (!result_.error.isEmpty())
            break;
    }
    std::sort(result_.symbols.begin(), result_.symbols.end(),
              [](const SymbolOnPage& a, const SymbolOnPage& b) {
                  return a.found.firstRow() != b.found.firstRow()
                             ? a.found.firstRow() < b.found.firstRow()
                             : a.found.left < b.found.left;
              });
    return std::move(result_);
}

}  // namespace

SheetResult findEverySymbol(const SheetInput& input) { return SheetReader(input).read(); }

}  // namespace kt::check
