#include "fake_toolkit.h"

#include <cstdio>

namespace kt {

namespace {

std::string hexColour(Colour colour)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return buffer;
}

}  // namespace

Text FakeToolkit::editText(Control edit)
{
    return texts[edit];
}

void FakeToolkit::setEditText(Control edit, const Text& text)
{
    texts[edit] = text;
    carets[edit] = 0;
    record("setEditText");
}

void FakeToolkit::appendEditText(Control edit, const Text& text)
{
    texts[edit] += text;
    carets[edit] = static_cast<int>(texts[edit].size());
    record("appendEditText");
}

int FakeToolkit::caretOffset(Control edit)
{
    return carets[edit];
}

TextAroundCaret FakeToolkit::editTextAroundCaret(Control edit)
{
    return {texts[edit], carets[edit]};
}

bool FakeToolkit::isChecked(Control check)
{
    return checks[check];
}

void FakeToolkit::setChecked(Control check, bool checked)
{
    checks[check] = checked;
}

void FakeToolkit::setLabelText(Control label, const Text& text)
{
    labels[label] = text;
    record("setLabelText " + text);
}

void FakeToolkit::focusEditText(Control edit)
{
    focusedEdit = edit;
}

void FakeToolkit::showMessage(const Text& text, const Text& title, MessageIcon icon,
                              MessageOwner owner)
{
    messages.push_back({text, title, icon, owner});
    record("message " + text);
}

std::optional<std::string> FakeToolkit::askSaveFileName(const Text& proposedName)
{
    saveDialogNames.push_back(proposedName);
    record("saveDialog " + proposedName);
    return saveDialogAnswer;
}

std::optional<Text> FakeToolkit::writeFile(const std::string& path, const Text& text)
{
    record("writeFile " + path);
    if (writeFailure)
        return writeFailure;
    files[path] = text;
    return std::nullopt;
}

void FakeToolkit::setClipboardText(const Text& text)
{
    clipboard.push_back(text);
    record("clipboard");
}

void FakeToolkit::beginBusy()
{
    ++busyDepth;
    ++busyBegins;
}

void FakeToolkit::endBusy()
{
    --busyDepth;
}

void FakeToolkit::record(std::string entry)
{
    log.push_back(std::move(entry));
    busyDepthAtLog.push_back(busyDepth);
}

std::uint32_t FakeToolkit::tickCount()
{
    return ticks;
}

void FakeToolkit::openSeparatorWindowModally()
{
    ++separatorWindowOpenings;
    separatorWindowCloseRequested = false;
    texts[Control::SourceTextEdit].clear();
    texts[Control::SeparatorEdit].clear();
    record("openSeparatorWindow");
    if (whileSeparatorWindowOpen)
        whileSeparatorWindowOpen(*this);
}

void FakeToolkit::closeSeparatorWindow()
{
    separatorWindowCloseRequested = true;
    record("closeSeparatorWindow");
}

void FakeToolkit::openPrintWindowModally(const std::function<void()>& fill)
{
    ++printWindowOpenings;
    printWindowCloseRequested = false;
    // Built afresh: whatever the last opening left in its controls is gone.
    for (Control edit : {Control::MagnificationEdit, Control::BarReductionEdit, Control::InkEdit})
        texts[edit].clear();
    checks[Control::QuietZoneMarkCheck] = false;
    checks[Control::DigitOutlinesCheck] = false;
    labels[Control::PrintRefusalLabel].clear();
    texts[Control::CheckVerdictEdit].clear();
    swatches[Control::InkSwatchButton].reset();
    focusedEdit.reset();
    fill();
    record("openPrintWindow");
    if (whilePrintWindowOpen)
        whilePrintWindowOpen(*this);
}

void FakeToolkit::closePrintWindow()
{
    printWindowCloseRequested = true;
    record("closePrintWindow");
}

void FakeToolkit::setSwatchColour(Control swatch, std::optional<Colour> colour)
{
    swatches[swatch] = colour;
}

std::optional<Colour> FakeToolkit::askColour(Colour initial)
{
    colourDialogStarts.push_back(initial);
    record("colourDialog");
    return colourAnswer;
}

std::optional<std::vector<DocumentFindings>> FakeToolkit::checkDocuments(
    int count, const std::function<Text(int)>& document)
{
    record("checkDocuments");
    std::vector<DocumentFindings> found;
    for (int i = 0; i < count; ++i) {
        checkedDocuments.push_back(document(i));
        const std::optional<DocumentFindings> findings =
            checkFinds ? checkFinds(checkedDocuments.back()) : DocumentFindings{};
        if (!findings)
            return std::nullopt;
        found.push_back(*findings);
    }
    return found;
}

void FakeToolkit::clearCanvas()
{
    canvas.push_back("clear");
}

void FakeToolkit::setCanvasFillColour(Colour colour)
{
    canvas.push_back("fillColour " + hexColour(colour));
}

void FakeToolkit::fillCanvasRect(int x1, int y1, int x2, int y2)
{
    canvas.push_back("fillRect " + std::to_string(x1) + ' ' + std::to_string(y1) + ' '
                     + std::to_string(x2) + ' ' + std::to_string(y2));
}

void FakeToolkit::setCanvasFont(const Text& face, int points)
{
    canvas.push_back("font " + face + '/' + std::to_string(points));
}

void FakeToolkit::setCanvasTextColour(Colour colour)
{
    canvas.push_back("textColour " + hexColour(colour));
}

void FakeToolkit::writeCanvasText(int x, int y, const Text& text)
{
    canvas.push_back("text " + std::to_string(x) + ' ' + std::to_string(y) + ' ' + text);
}

}  // namespace kt
