#pragma once
// What a code's measures, grade and digits make of it against the limits a printed code must
// keep: its failures, in a designer's words.

#include "check/finding/check_measure.h"
#include "check/finding/check_sheet.h"
#include "check/grading/symbol_grade.h"
#include "check/page/check_render.h"
#include "check/report/check_document.h"

namespace kt::check {

// Fills in check's measures from bars on page, and fails it where they miss the limits.
void judgeBars(CodeCheck& check, const BarMeasures& bars, const Page& page);

// The grade, and what brings it under the least that retail accepts.
void judgeGrade(CodeCheck& check, const SymbolGrade& grade);

// The digits under symbol, as digits measures them on the render or, where they could not be
// measured, as check.written holds them: the code's digits or not.
void judgeDigitsUnder(CodeCheck& check, const SymbolOnPage& symbol,
                      const std::optional<ShownDigits>& digits, const Page& page);

// Fails check where layers codes are drawn over one another; its count of codes drawn.
void judgeLayers(CodeCheck& check, int layers);

}  // namespace kt::check
