// The layout of the long boxes against Qt's own plain-text layout: the same rows, heights,
// line count and scrolling, whatever the edit.

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>

#include "app/edit_box_style.h"
#include "app/long_text_edit.h"

namespace kt {
namespace {

// What a view shows of its document, block by block.
struct Shown {
    int lineCount = 0;
    int scrollMaximum = 0;
    int scrollValue = 0;
    QRect caret;
    std::vector<std::pair<int, QRectF>> blocks;  // rows and bounding rectangle of each

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "lines " << shown.lineCount << ", scroll " << shown.scrollValue << " of "
         << shown.scrollMaximum << ", " << shown.blocks.size() << " blocks";
}

Shown shownBy(QPlainTextEdit& box)
{
    QApplication::processEvents();
    Shown shown{box.document()->lineCount(), box.verticalScrollBar()->maximum(),
                box.verticalScrollBar()->value(), box.cursorRect(), {}};
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = box.document()->documentLayout()->blockBoundingRect(block);
        shown.blocks.emplace_back(block.layout()->lineCount(), rect);
    }
    return shown;
}

TEST(LineLayout, LaysBlocksOutAsQtsOwnLayoutDoes)
{
    const QString codes = QStringLiteral("4006381333931\n").repeated(40);
    const QString longLine = QStringLiteral("6901234567892,").repeated(60);
    const struct {
        const char* name;
        std::function<void(QPlainTextEdit&)> edit;
    } steps[] = {
        {"set", [&](QPlainTextEdit& box) { box.setPlainText(codes); }},
        {"paste a long line in the middle",
         [&](QPlainTextEdit& box) {
             box.moveCursor(QTextCursor::Start);
             for (int i = 0; i < 20; ++i)
                 box.moveCursor(QTextCursor::Down);
             box.insertPlainText(longLine);
         }},
        {"type until the line wraps",
         [](QPlainTextEdit& box) {
             box.moveCursor(QTextCursor::Start);
             box.moveCursor(QTextCursor::EndOfBlock);
             QTest::keyClicks(&box, QStringLiteral("12345678901234567890"));
         }},
        {"join two lines", [](QPlainTextEdit& box) { QTest::keyClick(&box, Qt::Key_Delete); }},
        {"undo", [](QPlainTextEdit& box) { box.undo(); }},
        {"end", [](QPlainTextEdit& box) { box.moveCursor(QTextCursor::End); }},
        {"paste at the end", [&](QPlainTextEdit& box) { box.insertPlainText(codes + longLine); }},
        {"remove the first lines",
         [](QPlainTextEdit& box) {
             QTextCursor cursor(box.document());
             cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 30);
             cursor.removeSelectedText();
         }},
        {"clear", [](QPlainTextEdit& box) { box.clear(); }},
    };

    LongTextEdit ours(nullptr);
    QPlainTextEdit stock;
    for (QPlainTextEdit* box : {static_cast<QPlainTextEdit*>(&ours), &stock}) {
        box->resize(220, 160);
        wrapAtRightEdge(*box);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->document()->setDocumentMargin(2);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    }
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.edit(ours);
        step.edit(stock);
        EXPECT_EQ(shownBy(ours), shownBy(stock));
    }
}

}  // namespace
}  // namespace kt
