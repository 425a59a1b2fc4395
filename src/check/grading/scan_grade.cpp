#include "check/grading/scan_grade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>

namespace kt::check {

namespace {

constexpr double MmPerThousandthInch = 0.0254;

// The least value that earns grades 4, 3, 2 and 1; below the last, 0.
using Bounds = std::array<double, 4>;
constexpr Bounds SymbolContrastBounds = {0.70, 0.55, 0.40, 0.20};
constexpr Bounds ModulationBounds = {0.70, 0.60, 0.50, 0.40};
constexpr Bounds DecodabilityBounds = {0.62, 0.50, 0.37, 0.25};
// The most that earns grades 4, 3, 2 and 1.
constexpr Bounds DefectsBounds = {0.15, 0.20, 0.25, 0.30};
// Pass or fail: the bars at most half as light as the lightest space, and every edge 15 %.
constexpr double MostBarToSpace = 0.5;
constexpr double LeastEdgeContrast = 0.15;

int atLeast(double value, const Bounds& bounds)
{
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (value >= bounds[i])
            return 4 - static_cast<int>(i);
    }
    return 0;
}

int atMost(double value, const Bounds& bounds)
{
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (value <= bounds[i])
            return 4 - static_cast<int>(i);
    }
    return 0;
}

}  // namespace

int LineGrade::overall() const { return *std::min_element(std::begin(grades), std::end(grades)); }

LineGrade gradeLine(const ProfileMeasures& m, const LineDecode& decode)
{
    LineGrade line;
    const auto set = [&](Parameter p, int grade) { line.grades[static_cast<int>(p)] = grade; };
    set(Parameter::Decode, decode.decoded ? 4 : 0);
    set(Parameter::SymbolContrast, atLeast(m.symbolContrast, SymbolContrastBounds));
    set(Parameter::MinReflectance, m.rMin <= MostBarToSpace * m.rMax ? 4 : 0);
    set(Parameter::MinEdgeContrast, m.minEdgeContrast >= LeastEdgeContrast ? 4 : 0);
    set(Parameter::Modulation, atLeast(m.modulation, ModulationBounds));
    set(Parameter::Defects, atMost(m.defects, DefectsBounds));
    set(Parameter::Decodability, decode.decoded ? atLeast(decode.decodability, DecodabilityBounds)
                                                : 0);
    return line;
}

double symbolGrade(const std::vector<LineGrade>& lines)
{
    if (lines.empty())
        return 0;
    int sum = 0;
    for (const LineGrade& line : lines)
        sum += line.overall();
    return std::round(10.0 * sum / static_cast<double>(lines.size())) / 10;
}

char gradeLetter(double grade)
{
    if (grade >= 3.5)
        return 'A';
    if (grade >= 2.5)
        return 'B';
    if (grade >= 1.5)
        return 'C';
    if (grade >= 0.5)
        return 'D';
    return 'F';
}

std::string gradeNotation(double grade, double apertureMm, int wavelengthNm)
{
    // Formed without the locale, which might write a decimal comma.
    std::array<char, 16> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), grade,
                                   std::chars_format::fixed, 1).ptr;
    const long aperture = std::lround(apertureMm / MmPerThousandthInch);
    return std::string(digits.data(), end) + (aperture < 10 ? "/0" : "/")
           + std::to_string(aperture) + '/' + std::to_string(wavelengthNm);
}

}  // namespace kt::check
