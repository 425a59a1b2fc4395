#include "preview/preview.h"

#include "core/check_digit.h"
#include "core/code_line.h"
#include "core/digit_face.h"
#include "core/module_pattern.h"
#include "core/symbol.h"
#include "core/text.h"
#include "preview/caret_line.h"

namespace kt {

namespace {

constexpr int ModuleWidth = 3;
constexpr int BarsLeft = 50;        // left edge of module 1
constexpr int BarTop = 30;
constexpr int BarBottom = 180;      // exclusive
constexpr int GuardBarBottom = 195; // exclusive; guard bars reach down between the digits
constexpr int DigitTop = 183;
constexpr int FontPoints = 25;

struct DigitText {
    int left;
    int start;   // in the body
    int length;
};
constexpr DigitText FirstDigit{23, 1, 1};
constexpr DigitText LeftGroup{63, 2, 6};
constexpr DigitText RightGroup{202, 8, 5};
constexpr int CheckDigitLeft = 303;

// Guard bars reach down between the digits, and so does the light module after each, so
// that the guards' light modules stand as tall as their bars.
bool isLongModule(int m)
{
    return Ean13.isGuardBar(m - 1) || Ean13.isGuardBar(m - 2);
}

int moduleLeft(int m)
{
    return BarsLeft + ModuleWidth * (m - 1);
}

}  // namespace

void drawPreview(Toolkit& ui)
{
    ui.clearCanvas();

    const TextAroundCaret around = ui.editTextAroundCaret(Control::CodeListEdit);
    const Text line = caretLineText(around.text, around.caret);
    if (!holdsBody(line))
        return;

    const int entered = digitValue(midText(line, Ean13.bodyLength + 1, 1));
    const Text body = leftText(line, Ean13.bodyLength);
    const int check = computeCheckDigit(body);
    const Text pattern = buildModulePattern(body, check);

    // Light modules are painted too, so the bars stand on a white field.
    for (int m = 1; m <= textLength(pattern); ++m) {
        ui.setCanvasFillColour(midText(pattern, m, 1) == "1" ? Black : White);
        ui.fillCanvasRect(moduleLeft(m), BarTop, moduleLeft(m + 1),
                          isLongModule(m) ? GuardBarBottom : BarBottom);
    }

    ui.setCanvasFont(Text(WantedDigitFace), FontPoints);
    ui.setCanvasTextColour(Black);
    for (const DigitText& digits : {FirstDigit, LeftGroup, RightGroup})
        ui.writeCanvasText(digits.left, DigitTop, midText(body, digits.start, digits.length));
    ui.setCanvasTextColour(entered == check ? Black : Red);
    ui.writeCanvasText(CheckDigitLeft, DigitTop, integerToText(check));
}

}  // namespace kt
