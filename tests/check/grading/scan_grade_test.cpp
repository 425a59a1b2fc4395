#include "check/grading/scan_grade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace kt::check {
namespace {

ProfileMeasures measures(double rMin, double rMax, double edge, double defects)
{
    ProfileMeasures m;
    m.rMin = rMin;
    m.rMax = rMax;
    m.symbolContrast = rMax - rMin;
    m.minEdgeContrast = edge;
    m.modulation = edge / m.symbolContrast;
    m.defects = defects;
    return m;
}

TEST(ScanGrade, EachParameterAtItsBounds)
{
    struct Row {
        const char* name;
        ProfileMeasures m;
        LineDecode decode;
        std::array<int, ParameterCount> grades;  // in the order of Parameter
    };
    const LineDecode read{true, "4006381333931", 0.8, {}, {}};
    const std::vector<Row> rows = {
        {"black on white", measures(0.03, 0.9, 0.8, 0.05), read, {4, 4, 4, 4, 4, 4, 4}},
        {"red bars", measures(0.79, 1, 0.2, 0), read, {4, 1, 0, 4, 4, 4, 4}},
        {"contrast 56 %", measures(0.25, 0.8125, 0.5, 0), read, {4, 3, 4, 4, 4, 4, 4}},
        {"contrast just under 40 %", measures(0.3, 0.699, 0.399, 0), read,
         {4, 1, 4, 4, 4, 4, 4}},
        {"edge contrast under 15 %", measures(0.1, 0.9, 0.14, 0), read, {4, 4, 4, 0, 0, 4, 4}},
        {"modulation 0.6", measures(0, 1, 0.6, 0), read, {4, 4, 4, 4, 3, 4, 4}},
        {"modulation 0.5", measures(0, 1, 0.5, 0), read, {4, 4, 4, 4, 2, 4, 4}},
        {"defects 20 %", measures(0, 1, 1, 0.2), read, {4, 4, 4, 4, 4, 3, 4}},
        {"defects 30 %", measures(0, 1, 1, 0.3), read, {4, 4, 4, 4, 4, 1, 4}},
        {"defects over 30 %", measures(0, 1, 1, 0.31), read, {4, 4, 4, 4, 4, 0, 4}},
        {"decodability 0.5", measures(0, 1, 1, 0), {true, "x", 0.5, {}, {}},
         {4, 4, 4, 4, 4, 4, 3}},
        {"decodability 0.37", measures(0, 1, 1, 0), {true, "x", 0.37, {}, {}},
         {4, 4, 4, 4, 4, 4, 2}},
        {"decodability 0.25", measures(0, 1, 1, 0), {true, "x", 0.25, {}, {}},
         {4, 4, 4, 4, 4, 4, 1}},
        {"not decoded", measures(0, 1, 1, 0), {false, "", 1, {}, {}},
         {0, 4, 4, 4, 4, 4, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LineGrade line = gradeLine(row.m, row.decode);
        int lowest = 4;
        for (int p = 0; p < ParameterCount; ++p) {
            EXPECT_EQ(line.grades[p], row.grades[static_cast<std::size_t>(p)]) << "parameter " << p;
            lowest = std::min(lowest, row.grades[static_cast<std::size_t>(p)]);
        }
        EXPECT_EQ(line.overall(), lowest);
    }
}

TEST(ScanGrade, SymbolGradeLetterAndNotation)
{
    struct Row {
        std::vector<int> lines;
        double grade;
        char letter;
        const char* notation;
    };
    const std::vector<Row> rows = {
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 4.0, 'A', "4.0/06/660"},
        {{4, 4, 4, 4, 4, 3, 3, 3, 3, 3}, 3.5, 'A', "3.5/06/660"},
        {{4, 4, 4, 4, 3, 3, 3, 3, 3, 3}, 3.4, 'B', "3.4/06/660"},
        {{3, 3, 3, 3, 3, 2, 2, 2, 2, 2}, 2.5, 'B', "2.5/06/660"},
        {{2, 2, 2, 2, 2, 1, 1, 1, 1, 1}, 1.5, 'C', "1.5/06/660"},
        {{2, 2, 2, 2, 1, 1, 1, 1, 1, 1}, 1.4, 'D', "1.4/06/660"},
        {{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, 0.5, 'D', "0.5/06/660"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 0.4, 'F', "0.4/06/660"},
        {{}, 0.0, 'F', "0.0/06/660"},
    };
    for (const Row& row : rows) {
        std::vector<LineGrade> lines;
        for (int g : row.lines) {
            LineGrade line;
            std::fill(std::begin(line.grades), std::end(line.grades), 4);
            line.grades[static_cast<int>(Parameter::Defects)] = g;
            lines.push_back(line);
        }
        const double grade = symbolGrade(lines);
        EXPECT_DOUBLE_EQ(grade, row.grade);
        EXPECT_EQ(gradeLetter(grade), row.letter);
        EXPECT_EQ(gradeNotation(grade, 0.150, 660), row.notation);
    }
    EXPECT_EQ(gradeNotation(2.0, 0.250, 670), "2.0/10/670");
}

}  // namespace
}  // namespace kt::check
