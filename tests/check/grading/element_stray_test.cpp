#include "check/grading/element_stray.h"

#include <gtest/gtest.h>

#include "core/module_pattern.h"
#include "synthetic_symbol.h"

namespace kt::check {
namespace {

TEST(ElementStray, FindsTheElementFurthestFromItsNominalWidth)
{
    // Ten samples a module, 30 samples a millimetre: X is 1/3 mm.
    constexpr double Samples = 10;
    constexpr double PixelsPerMm = 30;
    const std::vector<double> modules = widthsOf(symbolModules("5901234123457"));
    const std::vector<int> nominal(modules.begin(), modules.end());
    const auto drawn = [&](std::vector<double> widths) {
        for (double& w : widths)
            w *= Samples;
        return widths;
    };
    // Element 4 is the 9's 1-module bar, 5 its 1-module space, 6 its 2-module bar; 7 the
    // 1-module space that the 0 after it begins with.
    std::vector<double> barWide = modules;
    barWide[4] += 0.3;
    barWide[5] -= 0.3;
    std::vector<double> spaceWide = modules;
    spaceWide[4] -= 0.25;
    spaceWide[5] += 0.5;
    spaceWide[6] -= 0.25;
    std::vector<double> barNarrow = modules;
    barNarrow[6] -= 0.4;
    barNarrow[7] += 0.4;
    std::vector<double> larger = modules;
    for (double& w : larger)
        w *= 1.2;
    struct Row {
        const char* name;
        std::vector<double> widths;
        bool bar;
        int nominalModules;
        double strayModules;
        double strayMm;
    };
    const std::vector<Row> rows = {
        // Its bar 0.3 wider and its space as much narrower: the first of the two.
        {"a bar widened into its space", barWide, true, 1, 0.3, 0.1},
        {"a space widened into both its bars", spaceWide, false, 1, 0.5, 0.5 / 3},
        // Narrower is below 0.
        {"a 2-module bar narrowed by the space after it", barNarrow, true, 2, -0.4, -0.4 / 3},
        // The module is the line's own, so a symbol printed larger strays nowhere.
        {"printed larger", larger, true, 1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<ElementStray> worst = worstElement(drawn(row.widths), nominal,
                                                               PixelsPerMm);
        ASSERT_TRUE(worst);
        EXPECT_EQ(worst->bar, row.bar);
        EXPECT_EQ(worst->nominalModules, row.nominalModules);
        EXPECT_NEAR(worst->modules, row.strayModules, 1e-9);
        EXPECT_NEAR(worst->mm, row.strayMm, 1e-9);
    }
    // Widths that are not the decoded elements' have no stray.
    EXPECT_FALSE(worstElement({10, 10}, {1}, PixelsPerMm));
}

}  // namespace
}  // namespace kt::check
