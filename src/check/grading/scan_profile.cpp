#include "check/grading/scan_profile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>

namespace kt::check {

namespace {

// Subsamples along each side of a pixel when measuring how much of it the disc covers.
constexpr int Subsamples = 8;

const std::array<double, 256>& linearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double c = static_cast<double>(i) / 255;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// The reflectance of each red value. Where a renderer smoothed the edges in sRGB values, an
// edge pixel linearised reads darker than the share of ink it holds, and every bar would
// measure a fifth of a pixel wider an edge; between the darkest and lightest values of the
// line, a value is read instead as that share of the light of the two.
std::array<double, 256> reflectances(const std::vector<std::uint8_t>& reds, bool blendedInSrgb)
{
    std::array<double, 256> light = linearTable();
    if (!blendedInSrgb || reds.empty())
        return light;
    const auto [darkest, lightest] = std::minmax_element(reds.begin(), reds.end());
    const int lo = *darkest, hi = *lightest;
    for (int v = lo + 1; v < hi; ++v) {
        const double share = double(v - lo) / (hi - lo);
        light[static_cast<std::size_t>(v)] =
            light[static_cast<std::size_t>(lo)]
            + share * (light[static_cast<std::size_t>(hi)] - light[static_cast<std::size_t>(lo)]);
    }
    return light;
}

}  // namespace

double linearChannel(std::uint32_t value) { return linearTable()[value & 0xFF]; }

double redReflectance(std::uint32_t colour) { return linearChannel(colour >> 16); }

Aperture circularAperture(double diameterMm, double pixelsPerMm)
{
    const double r = diameterMm * pixelsPerMm / 2;
    Aperture aperture;
    aperture.radius = static_cast<int>(std::ceil(r - 0.5));
    const int side = 2 * aperture.radius + 1;
    aperture.weights.assign(static_cast<std::size_t>(side * side), 0);
    double total = 0;
    for (int dy = -aperture.radius; dy <= aperture.radius; ++dy) {
        for (int dx = -aperture.radius; dx <= aperture.radius; ++dx) {
            int inside = 0;
            for (int sy = 0; sy < Subsamples; ++sy) {
                for (int sx = 0; sx < Subsamples; ++sx) {
                    const double px = dx - 0.5 + (sx + 0.5) / Subsamples;
                    const double py = dy - 0.5 + (sy + 0.5) / Subsamples;
                    inside += px * px + py * py <= r * r;
                }
            }
            const auto at = static_cast<std::size_t>((dy + aperture.radius) * side + dx
                                                     + aperture.radius);
            aperture.weights[at] = inside;
            total += inside;
        }
    }
    // An aperture smaller than a pixel's subsample still sees its own pixel.
    if (total == 0) {
        aperture.weights[aperture.weights.size() / 2] = 1;
        total = 1;
    }
    for (double& w : aperture.weights)
        w /= total;
    return aperture;
}

ScanProfile scanProfile(const RasterView& raster, const Aperture& aperture, int y, int x0, int x1)
{
    ScanProfile profile{x0, {}};
    if (x1 <= x0)
        return profile;
    const int r = aperture.radius;
    const int side = 2 * r + 1;
    const int span = x1 - x0 + 2 * r;
    // Each row the aperture covers, read once: red values, then reflectances.
    std::vector<std::uint8_t> reds(static_cast<std::size_t>(side * span));
    for (int dy = -r; dy <= r; ++dy) {
        for (int i = 0; i < span; ++i)
            reds[static_cast<std::size_t>((dy + r) * span + i)] =
                static_cast<std::uint8_t>(raster.at(x0 - r + i, y + dy) >> 16);
    }
    const std::array<double, 256> light = reflectances(reds, raster.blendedInSrgb);
    std::vector<double> rows(reds.size());
    for (std::size_t i = 0; i < reds.size(); ++i)
        rows[i] = light[reds[i]];
    profile.reflectance.resize(static_cast<std::size_t>(x1 - x0));
    for (int x = 0; x < x1 - x0; ++x) {
        double sum = 0;
        for (int row = 0; row < side; ++row) {
            const double* line = &rows[static_cast<std::size_t>(row * span + x)];
            const double* w = &aperture.weights[static_cast<std::size_t>(row * side)];
            for (int k = 0; k < side; ++k)
                sum += w[k] * line[k];
        }
        profile.reflectance[static_cast<std::size_t>(x)] = sum;
    }
    return profile;
}

}  // namespace kt::check
