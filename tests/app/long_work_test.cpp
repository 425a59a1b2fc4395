#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QPlainTextEdit>

#include "app/document_text.h"
#include "main_window_fixture.h"
#include "modal_closer.h"

namespace kt {
namespace {

bool waitCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// A document as setPlainText leaves it, in raw form: one paragraph separator per block break.
QString rawTextAfterSetPlainText(const QString& text)
{
    QPlainTextEdit reference;
    reference.setPlainText(text);
    return reference.document()->toRawText();
}

TEST(SetDocumentText, LeavesTheBoxAsSetPlainTextWouldWhateverItHeld)
{
    struct Case {
        QString before;
        QString after;
    };
    const Case cases[] = {
        /* 0*/ {"", "4006381333931\n6901234567892\n"},
        /* 1*/ {"1\n2\n", "1\n2\n\n3\n4\n"},        // a block added at the end
        /* 2*/ {"1\n2\n3\n4", "1\n2\nX\n3\n4"},     // a line changed in the middle
        /* 3*/ {"1\n2\n3", "1\n3"},
        /* 4*/ {"1\n2", ""},
        /* 5*/ {"123", "456"},
        /* 6*/ {"1\n2", "1\r\n2\r3\n"},             // CR LF and a lone CR break once
        /* 7*/ {"1\n2", "1\n2"},
        /* 8*/ {QString("1") + QChar::LineSeparator + "2", "1\n2"},
        /* 9*/ {"1\n2", QString("1") + QChar::LineSeparator + "2"},
        /*10*/ {"条码\n１", "条码\n１２\n"},
        /*11*/ {QString("1") + QChar(0x00A0) + "2\n3", "1 2\n3\n4"},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        QPlainTextEdit box;
        box.setPlainText(c.before);
        box.moveCursor(QTextCursor::End);
        box.insertPlainText("typed");  // an undo step that must not outlive the new text

        setDocumentText(box, c.after);

        EXPECT_EQ(box.document()->toRawText(), rawTextAfterSetPlainText(c.after)) << "row " << row;
        EXPECT_EQ(box.textCursor().position(), 0) << "row " << row;
        EXPECT_FALSE(box.textCursor().hasSelection()) << "row " << row;
        EXPECT_FALSE(box.document()->isUndoAvailable()) << "row " << row;
    }
}

TEST_F(MainWindowTest, PasteInsertsTheTextAsQtsOwnPasteDoes)
{
    struct Case {
        QString list;
        int anchor;  // the selection, or the caret when both are equal
        int position;
        QString pasted;
        QString expected;
    };
    const Case cases[] = {
        /* 0*/ {"", 0, 0, "4006381333931\n6901234567892\n", "4006381333931\n6901234567892\n"},
        /* 1*/ {"400638\n123", 3, 3, "12\n34", "40012\n34638\n123"},
        /* 2*/ {"4006381333931\n6901234567892", 2, 16, "99", "409901234567892"},
        /* 3*/ {"1", 1, 1, "\r\n2\r\n3", "1\n2\n3"},
        /* 4*/ {"1", 1, 1, "\r2\r", "1\n2\n"},
        /* 5*/ {"1", 0, 0, "2\n\n", "2\n\n1"},
        /* 6*/ {"条码\n1", 1, 1, "形１\n", "条形１\n码\n1"},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        QApplication::clipboard()->setText(c.pasted);
        QPlainTextEdit stock;  // Qt's own paste, which copies a whole second document in
        for (QPlainTextEdit* box : {static_cast<QPlainTextEdit*>(&codeList()), &stock}) {
            box->setPlainText(c.list);
            QTextCursor selection = box->textCursor();
            selection.setPosition(c.anchor);
            selection.setPosition(c.position, QTextCursor::KeepAnchor);
            box->setTextCursor(selection);
        }

        codeList().paste();
        stock.paste();

        EXPECT_EQ(listText(), c.expected) << "row " << row;
        EXPECT_EQ(codeList().document()->toRawText(), stock.document()->toRawText())
            << "row " << row;
        EXPECT_EQ(codeList().textCursor().position(), stock.textCursor().position())
            << "row " << row;
        EXPECT_FALSE(codeList().textCursor().hasSelection()) << "row " << row;
        EXPECT_FALSE(waitCursorShown()) << "row " << row;
    }
}

TEST_F(MainWindowTest, OneUndoTakesAPasteAwayAndKeepsWhatCameBefore)
{
    codeList().setFocus();
    QTest::keyClicks(&codeList(), "123");
    QApplication::clipboard()->setText("4006381333931\n6901234567892\n");
    codeList().paste();
    ASSERT_EQ(listText(), "1234006381333931\n6901234567892\n");

    codeList().undo();
    EXPECT_EQ(listText(), "123");
    EXPECT_EQ(codeList().textCursor().position(), 3);
    codeList().redo();
    EXPECT_EQ(listText(), "1234006381333931\n6901234567892\n");
    codeList().undo();
    codeList().undo();
    EXPECT_EQ(listText(), "");
}

TEST_F(MainWindowTest, WaitCursorNestsAndPausesWhileABoxWaits)
{
    ModalCloser closer;
    QtToolkit& ui = window.toolkit();
    ui.beginBusy();
    ui.beginBusy();
    ui.endBusy();
    EXPECT_TRUE(waitCursorShown());
    ui.showMessage("x", "y", MessageIcon::None, MessageOwner::None);
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_FALSE(closer.seen[0].waitCursor);
    EXPECT_TRUE(waitCursorShown());
    ui.endBusy();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, CommandsLeaveNoWaitCursorOverTheirBoxesOrAfterThem)
{
    struct Case {
        const char* name;
        Control button;
        const char* list;
    };
    const Case cases[] = {
        {"verify, short line", Control::VerifyButton, "123"},
        {"copy, short line", Control::CopyButton, "123"},
        {"new sequence, empty fields", Control::NewSequenceButton, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalCloser closer;
        window.toolkit().setEditText(Control::CodeListEdit, c.list);
        click(c.button);
        QApplication::processEvents();
        for (const SeenModal& modal : closer.seen)
            EXPECT_FALSE(modal.waitCursor) << modal.title.toStdString();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
}  // namespace kt
