#include "commands/verify.h"

#include "commands/messages.h"
#include "core/check_digit.h"
#include "core/code_line.h"
#include "core/symbol.h"
#include "toolkit/busy.h"

namespace kt {

namespace {

constexpr char LineBreak[] = "\r\n";

}  // namespace

Text verifyLine(std::string_view line)
{
    Text body = leftText(line, Ean13.bodyLength);
    // A lead byte in the body's last place would pair with what follows it: the rest of the
    // line now, the check digit once written, which the list then reads back as one
    // character. 0x80 alone is the euro sign, which reads back as itself.
    if (cutsPair(body + '0', Ean13.bodyLength)
        && static_cast<unsigned char>(body.back()) != 0x80)
        body.back() = '?';
    const int digit = computeCheckDigit(body);  // a lead byte and "?" alike count 0
    return body + integerToText(digit);
}

VerifyResult verifyText(std::string_view list)
{
    const std::vector<Text> lines = splitText(removeSpaces(list), LineBreak);

    VerifyResult verified;
    // Every line becomes at most a body, a digit and a line break.
    verified.text.reserve(lines.size() * (Ean13.bodyLength + 3));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text& line = lines[i];
        if (!line.empty()) {
            if (!holdsBody(line)) {
                verified.text.clear();
                verified.shortLine = static_cast<int>(i + 1);
                return verified;
            }
            verified.text += verifyLine(line);
        }
        verified.text += LineBreak;
    }
    return verified;
}

void showShortLineMessage(Toolkit& ui)
{
    ui.showMessage(ShortLineMessage, ConfirmTitle, MessageIcon::None, MessageOwner::None);
}

void verifyCodeList(Toolkit& ui)
{
    const BusyCursor busy(ui);
    const VerifyResult verified = verifyText(ui.editText(Control::CodeListEdit));
    if (verified.shortLine != 0) {
        showShortLineMessage(ui);
        return;
    }
    ui.setEditText(Control::CodeListEdit, verified.text);
}

}  // namespace kt
