#include "cli/check_decode.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace kt::check {

std::vector<Sighting> readCodes(const GreyBand& band)
{
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::EAN13);
    hints.setTryRotate(false);   // the page is upright
    hints.setTryDownscale(false);
    const ZXing::ImageView image(band.pixels.data(), band.width, band.height,
                                 ZXing::ImageFormat::Lum);
    std::vector<Sighting> found;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(image, hints)) {
        if (!result.isValid())
            continue;
        const ZXing::Position& at = result.position();
        const auto [left, right] = std::minmax({at.topLeft().x, at.topRight().x,
                                                at.bottomLeft().x, at.bottomRight().x});
        const auto [top, bottom] = std::minmax({at.topLeft().y, at.topRight().y,
                                                at.bottomLeft().y, at.bottomRight().y});
        found.push_back({result.text(), left, right, top, bottom});
    }
    return found;
}

}  // namespace kt::check
