#pragma once
// Grades as a verifier gives them: each parameter of a scan line 4 (A) to 0 (F), the line
// its lowest, the symbol the mean of its lines.

#include <string>
#include <vector>

#include "check/grading/profile_measures.h"
#include "check/grading/reference_decode.h"

namespace kt::check {

// The lowest symbol grade GS1 accepts for retail.
inline constexpr double PassingGrade = 1.5;

enum class Parameter {
    Decode,
    SymbolContrast,
    MinReflectance,
    MinEdgeContrast,
    Modulation,
    Defects,
    Decodability,
};
inline constexpr int ParameterCount = 7;

struct LineGrade {
    int grades[ParameterCount] = {};

    int of(Parameter p) const { return grades[static_cast<int>(p)]; }
    int overall() const;
};

LineGrade gradeLine(const ProfileMeasures& measures, const LineDecode& decode);

// The mean of the lines' grades, to the tenth that verifiers print.
double symbolGrade(const std::vector<LineGrade>& lines);

// A for 3.5 and over, B for 2.5, C for 1.5, D for 0.5, F below.
char gradeLetter(double grade);

// As GS1 writes a grade: grade/aperture in thousandths of an inch/wavelength, "3.5/06/660".
std::string gradeNotation(double grade, double apertureMm, int wavelengthNm);

}  // namespace kt::check
