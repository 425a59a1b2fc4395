#pragma once
// A recording stand-in for the window: holds control texts, check states and carets, and
// records what commands show, copy, write and draw, in order.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace kt {

struct RecordedMessage {
    Text text;
    Text title;
    MessageIcon icon;
    MessageOwner owner;
    bool operator==(const RecordedMessage&) const = default;
};

class FakeToolkit : public Toolkit {
public:
    std::map<Control, Text> texts;
    std::map<Control, int> carets;
    std::map<Control, bool> checks;
    std::map<Control, Text> labels;
    std::optional<Control> focusedEdit;  // the last box given the focus by a command

    std::vector<RecordedMessage> messages;
    std::vector<Text> clipboard;                // every clipboard write
    std::vector<Text> saveDialogNames;          // every proposed name shown
    std::optional<std::string> saveDialogAnswer;  // what the user picks; nothing cancels
    std::map<std::string, Text> files;          // what was written where
    std::optional<Text> writeFailure;           // makes every write fail with this reason
    std::uint32_t ticks = 0;
    int separatorWindowOpenings = 0;
    bool separatorWindowCloseRequested = false;
    // Stands in for the user while SeparatorWindow is open.
    std::function<void(FakeToolkit&)> whileSeparatorWindowOpen;
    int printWindowOpenings = 0;
    bool printWindowCloseRequested = false;
    // Stands in for the user while PrintWindow is open, its fields filled.
    std::function<void(FakeToolkit&)> whilePrintWindowOpen;
    std::map<Control, std::optional<Colour>> swatches;
    std::vector<Colour> colourDialogStarts;  // every colour dialog shown
    std::optional<Colour> colourAnswer;      // what the user picks; nothing cancels
    // Every document given to the check, and what the check finds on each; nothing there
    // stands for the user cancelling.
    std::vector<Text> checkedDocuments;
    std::function<std::optional<DocumentFindings>(const Text&)> checkFinds;

    // Canvas calls in order: "clear", "fillColour FFFFFF", "fillRect 50 30 53 195",
    // "font OCR-B 10 BT/25", "textColour 0000FF", "text 23 183 4".
    std::vector<std::string> canvas;
    // Every call with a visible effect, in order, for tests of sequencing.
    std::vector<std::string> log;
    // The busy cursor: begins not yet ended, every begin, and the depth at each log entry.
    int busyDepth = 0;
    int busyBegins = 0;
    std::vector<int> busyDepthAtLog;

    Text editText(Control edit) override;
    void setEditText(Control edit, const Text& text) override;
    void appendEditText(Control edit, const Text& text) override;
    int caretOffset(Control edit) override;
    TextAroundCaret editTextAroundCaret(Control edit) override;
    bool isChecked(Control check) override;
    void setChecked(Control check, bool checked) override;
    void setLabelText(Control label, const Text& text) override;
    void focusEditText(Control edit) override;
    void showMessage(const Text& text, const Text& title, MessageIcon icon,
                     MessageOwner owner) override;
    std::optional<std::string> askSaveFileName(const Text& proposedName) override;
    std::optional<Text> writeFile(const std::string& path, const Text& text) override;
    void setClipboardText(const Text& text) override;
    void beginBusy() override;
    void endBusy() override;
    std::uint32_t tickCount() override;
    void openSeparatorWindowModally() override;
    void closeSeparatorWindow() override;
    void openPrintWindowModally(const std::function<void()>& fill) override;
    void closePrintWindow() override;
    void setSwatchColour(Control swatch, std::optional<Colour> colour) override;
    std::optional<Colour> askColour(Colour initial) override;
    std::optional<std::vector<DocumentFindings>> checkDocuments(
        int count, const std::function<Text(int)>& document) override;
    void clearCanvas() override;
    void setCanvasFillColour(Colour colour) override;
    void fillCanvasRect(int x1, int y1, int x2, int y2) override;
    void setCanvasFont(const Text& face, int points) override;
    void setCanvasTextColour(Colour colour) override;
    void writeCanvasText(int x, int y, const Text& text) override;

private:
    void record(std::string entry);
};

}  // namespace kt
