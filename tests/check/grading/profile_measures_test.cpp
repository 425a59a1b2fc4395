#include "check/grading/profile_measures.h"

#include <gtest/gtest.h>

#include <functional>

#include "synthetic_symbol.h"

namespace kt::check {
namespace {

constexpr int Samples = 4;  // a module
constexpr int Margin = 11;

TEST(ProfileMeasures, ContrastsFlawsAndElements)
{
    const std::string modules = symbolModules("4006381333931");
    struct Row {
        const char* name;
        double bar, space;
        std::function<void(std::vector<double>&)> change;
        double symbolContrast, rMin, modulation, defects;
        std::size_t elements;
        double widthTolerance = 1e-9;  // samples
    };
    const auto at = [](int module) { return static_cast<std::size_t>(module * Samples); };
    const std::vector<Row> rows = {
        {"black on white", 0, 1, {}, 1, 0, 1, 0, 59},
        // #E60012 has red 230 of 255: 79 % reflectance once linearised.
        {"red ink", 0.791, 1, {}, 0.209, 0.791, 1, 0, 59},
        {"a grey spot in the left margin",
         0, 1, [&](auto& p) { p[at(5)] = p[at(5) + 1] = 0.6; }, 1, 0, 1, 0.4, 59},
        {"a speck in a bar",
         0.1, 0.9, [&](auto& p) { p[at(Margin) + 1] = 0.3; }, 0.8, 0.1, 1, 0.25, 59},
        // A spot past the threshold is an element of its own, which the decode refuses.
        {"a dark spot in the left margin",
         0, 1, [&](auto& p) { p[at(5)] = 0.2; }, 1, 0, 0.8, 0, 61},
        {"narrow spaces fill in",
         0, 1, [&](auto& p) {
             for (std::size_t i = at(Margin) + 1; i + 1 < at(Margin + 95); ++i)
                 if (p[i] == 1 && p[i - 1] == 0 && p[i + Samples] == 0)
                     for (int k = 0; k < Samples; ++k) p[i + k] = 0.55;
         },
         // The edges of a grey space fall off the sample boundaries, within a sample.
         1, 0, 0.55, 0, 59, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<double> profile = modulesProfile(modules, Samples, row.bar, row.space, Margin);
        if (row.change)
            row.change(profile);
        const ProfileMeasures m = measureProfile(profile);
        EXPECT_NEAR(m.symbolContrast, row.symbolContrast, 1e-9);
        EXPECT_NEAR(m.rMin, row.rMin, 1e-9);
        EXPECT_NEAR(m.modulation, row.modulation, 1e-9);
        EXPECT_NEAR(m.defects, row.defects, 1e-9);
        ASSERT_EQ(m.widths.size(), row.elements);
        if (row.elements != 59)
            continue;
        const std::vector<double> expected = widthsOf(modules);
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_NEAR(m.widths[k], expected[k] * Samples, row.widthTolerance) << "element " << k;
        EXPECT_NEAR(m.firstEdge, Margin * Samples - 0.5, 1e-9);
    }
}

TEST(ProfileMeasures, EdgesFallWhereTheProfileCrossesTheThreshold)
{
    // A ramp from paper to ink over two samples puts the edge between them, in proportion.
    const std::vector<double> profile = {1, 1, 0.8, 0, 0, 0, 0.4, 1, 1};
    const ProfileMeasures m = measureProfile(profile);
    EXPECT_DOUBLE_EQ(m.threshold, 0.5);
    EXPECT_NEAR(m.firstEdge, 2 + 0.3 / 0.8, 1e-12);
    ASSERT_EQ(m.widths.size(), 1u);
    EXPECT_NEAR(m.widths[0], (6 + 0.1 / 0.6) - m.firstEdge, 1e-12);
}

TEST(ProfileMeasures, NothingToMeasure)
{
    struct Row {
        const char* name;
        std::vector<double> profile;
        double modulation;
    };
    const std::vector<Row> rows = {
        {"blank paper", std::vector<double>(40, 0.9), 0},
        {"no profile", {}, 0},
        {"a bar cut by the profile's end", {1, 1, 0, 0, 1, 1, 0, 0}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProfileMeasures m = measureProfile(row.profile);
        EXPECT_TRUE(m.widths.empty());
        EXPECT_EQ(m.modulation, row.modulation);
    }
}

}  // namespace
}  // namespace kt::check
