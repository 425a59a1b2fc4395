#pragma once
// The one seam between the system's commands and the window toolkit. Commands take a
// Toolkit& and reach controls only through it; src/app implements it on Qt, the tests
// with a recording fake. No Qt header may be included here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/text.h"

namespace kt {

// Every named control of MainWindow, SeparatorWindow and PrintWindow.
enum class Control {
    SequenceGroup,
    SequenceFieldsGroup,
    PrefixLabel,
    PrefixEdit,
    StartLabel,
    StartEdit,
    EndLabel,
    EndEdit,
    StepLabel,
    StepEdit,
    ZeroPadCheck,
    SyncVerifyCheck,
    NewSequenceButton,
    AddSequenceButton,
    PreviewCanvas,
    CopyButton,
    SaveButton,
    PasteHintLabel,
    StackedOutputCheck,
    CodeListEdit,
    VerifyButton,
    ClearButton,
    SeparatorButton,
    InputLimitCheck,
    SaveDialog,
    SourceTextEdit,
    SeparatorLabel,
    SeparatorEdit,
    ConvertButton,
    // MainWindow's way to the print settings, and what they are while not the defaults.
    PrintSettingsButton,
    PrintSummaryLabel,
    // PrintWindow
    MagnificationEdit,
    BarReductionEdit,
    QuietZoneMarkCheck,
    DigitOutlinesCheck,
    InkEdit,
    InkSwatchButton,
    PrintRefusalLabel,
    PrintCheckButton,
    PrintOkButton,
    CheckVerdictEdit,
};

// 0xBBGGRR
using Colour = std::uint32_t;
inline constexpr Colour Black = 0x000000;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour White = 0xFFFFFF;

enum class MessageIcon { None, Error };
// Owner::None boxes are modal for the whole application; Owner::MainWindow ones sit on it.
enum class MessageOwner { None, MainWindow };

// A stretch of an edit box's text around the caret, with the caret's offset into it.
// It begins at the start of the text or with a line break, and ends at the end of the text
// or just before a line break, wide enough that every rule about the caret's line gives the
// same answer on it as on the whole text. Cheap to take from a list of a million lines.
struct TextAroundCaret {
    Text text;
    int caret = 0;
};

// One code as the self-check found it on a document, in the words of the command line's
// check.
struct CodeFinding {
    Text code;          // as read; where none could be read, the digits written there
    double topMm = 0;   // below the page's top: of its bars, or of its digits where none were read
    int drawn = 1;      // codes drawn over one another there
    std::optional<double> grade;  // 0.0 to 4.0, as a verifier grades it
    Text gradeText;     // "3.5/06/660 A", "-" without a grade
    std::vector<Text> failures;  // none when it passes
};

// What the self-check found on one document, or why it could not check it.
struct DocumentFindings {
    std::vector<CodeFinding> codes;
    std::optional<Text> failure;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Edit boxes. Texts are code page 936 bytes with CR LF between lines.
    virtual Text editText(Control edit) = 0;
    virtual void setEditText(Control edit, const Text& text) = 0;
    // Caret to the end, box scrolled there, text inserted, no undo entry.
    virtual void appendEditText(Control edit, const Text& text) = 0;
    // Bytes of the text before the caret, or before the start of the selection.
    virtual int caretOffset(Control edit) = 0;
    virtual TextAroundCaret editTextAroundCaret(Control edit) = 0;

    virtual bool isChecked(Control check) = 0;
    virtual void setChecked(Control check, bool checked) = 0;

    virtual void setLabelText(Control label, const Text& text) = 0;
    // The focus to an edit box with its whole text selected, for the user to correct it.
    virtual void focusEditText(Control edit) = 0;

    // One OK button; returns when dismissed.
    virtual void showMessage(const Text& text, const Text& title, MessageIcon icon,
                             MessageOwner owner) = 0;

    // Shows SaveDialog with the proposed file name; the chosen path (the platform's own
    // form, opaque to commands), or nothing when the user cancelled.
    virtual std::optional<std::string> askSaveFileName(const Text& proposedName) = 0;
    // Writes the text atomically, in the same encoding as the clipboard. Returns the
    // reason of a failure (a system text), or nothing on success.
    virtual std::optional<Text> writeFile(const std::string& path, const Text& text) = 0;
    virtual void setClipboardText(const Text& text) = 0;

    // The application-wide busy cursor, for commands that may take a while; calls nest, and
    // the cursor shows busy until every begin has had its end. Message boxes, the save
    // dialog and SeparatorWindow show the normal cursor while they wait for the user.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;

    // Milliseconds of a monotonic clock; only its changes matter.
    virtual std::uint32_t tickCount() = 0;

    // Builds SeparatorWindow afresh and returns once it has closed.
    virtual void openSeparatorWindowModally() = 0;
    // Closes SeparatorWindow once the running handler has returned.
    virtual void closeSeparatorWindow() = 0;

    // Builds PrintWindow afresh, runs fill to write its fields, shows it and returns once it
    // has closed.
    virtual void openPrintWindowModally(const std::function<void()>& fill) = 0;
    // Closes PrintWindow once the running handler has returned.
    virtual void closePrintWindow() = 0;
    // A button that shows a colour, or none.
    virtual void setSwatchColour(Control swatch, std::optional<Colour> colour) = 0;
    // The colour dialog over PrintWindow, starting at initial; nothing when cancelled.
    virtual std::optional<Colour> askColour(Colour initial) = 0;
    // Renders documents one after another and checks every code on them as the command
    // line's check does, while a progress bar with a cancel button shows over PrintWindow;
    // document(i) gives the i-th of count when its turn comes. Their findings in order, or
    // nothing when the user cancelled.
    virtual std::optional<std::vector<DocumentFindings>> checkDocuments(
        int count, const std::function<Text(int)>& document) = 0;

    // PreviewCanvas, in pixels of its client area.
    virtual void clearCanvas() = 0;
    virtual void setCanvasFillColour(Colour colour) = 0;
    // Corners in any order; pixels x1..x2-1, y1..y2-1; zero width or height widened to one.
    virtual void fillCanvasRect(int x1, int y1, int x2, int y2) = 0;
    virtual void setCanvasFont(const Text& face, int points) = 0;
    virtual void setCanvasTextColour(Colour colour) = 0;
    // Top-left of the text's cell at (x, y), transparent background.
    virtual void writeCanvasText(int x, int y, const Text& text) = 0;
};

}  // namespace kt
