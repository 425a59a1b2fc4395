// The boxes that may hold a million lines: the wait cursor over their long work, the size a
// paste may bring, and what selecting offers other programs.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/edit_box_style.h"
#include "app/long_text_edit.h"
#include "commands/text_size.h"
#include "main_window_fixture.h"
#include "modal_closer.h"

namespace kt {
namespace {

const QString Codes = QStringLiteral("6901234567892\n4006381333931\n");

bool waitCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Both kinds of box: the code list, and a bare box as the separator window's source box is.
class LongTextEditTest : public MainWindowTest {
protected:
    std::vector<std::pair<const char*, LongTextEdit*>> boxes()
    {
        return {{"code list", &codeList()}, {"source box", &bare}};
    }

    void SetUp() override
    {
        MainWindowTest::SetUp();
        wrapAtRightEdge(bare);
        bare.show();
    }

    LongTextEdit bare{nullptr};
};

TEST_F(LongTextEditTest, LongWorkShowsTheWaitCursor)
{
    const struct {
        const char* name;
        QKeySequence::StandardKey key;
        std::function<void(LongTextEdit&)> before;
    } cases[] = {
        {"paste", QKeySequence::Paste, [](LongTextEdit&) {}},
        {"select all", QKeySequence::SelectAll, [](LongTextEdit& box) { box.setPlainText(Codes); }},
        {"cut", QKeySequence::Cut, [](LongTextEdit& box) { box.setPlainText(Codes); box.selectAll(); }},
        {"undo", QKeySequence::Undo,
         [](LongTextEdit& box) { box.clear(); box.insertPlainText(Codes); }},
        {"redo", QKeySequence::Redo,
         [](LongTextEdit& box) { box.clear(); box.insertPlainText(Codes); box.undo(); }},
    };
    for (auto [boxName, box] : boxes()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(boxName) + ": " + c.name);
            QApplication::clipboard()->setText(Codes);
            c.before(*box);
            box->setFocus();
            bool changed = false;
            bool waitedThroughout = true;
            const auto seen = [&] {
                changed = true;
                waitedThroughout = waitedThroughout && waitCursorShown();
            };
            const QMetaObject::Connection onText =
                QObject::connect(box->document(), &QTextDocument::contentsChanged, seen);
            const QMetaObject::Connection onSelection =
                QObject::connect(box, &QPlainTextEdit::selectionChanged, seen);
            QTest::keySequence(box, QKeySequence(c.key));
            QObject::disconnect(onText);
            QObject::disconnect(onSelection);
            EXPECT_TRUE(changed) << "the key did nothing";
            EXPECT_TRUE(waitedThroughout);
            EXPECT_FALSE(waitCursorShown()) << "the wait cursor stayed";
        }
    }
}

// The same work chosen from the box's context menu.
TEST_F(LongTextEditTest, LongWorkFromTheContextMenuShowsTheWaitCursor)
{
    const struct {
        const char* action;  // Qt's name for it
        bool selectFirst;
        bool emptiesTheBox;
    } cases[] = {
        {"select-all", false, false},
        {"edit-cut", true, true},
        {"edit-undo", false, true},
    };
    for (auto [boxName, box] : boxes()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(boxName) + ": " + c.action);
            box->clear();
            box->insertPlainText(Codes);
            if (c.selectFirst)
                box->selectAll();
            box->setFocus();
            bool changed = false;
            bool waitedThroughout = true;
            const auto seen = [&] {
                changed = true;
                waitedThroughout = waitedThroughout && waitCursorShown();
            };
            const QMetaObject::Connection onText =
                QObject::connect(box->document(), &QTextDocument::contentsChanged, seen);
            const QMetaObject::Connection onSelection =
                QObject::connect(box, &QPlainTextEdit::selectionChanged, seen);
            QTimer::singleShot(50, [&c] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction* action : menu->actions()) {
                    if (action->objectName() == QLatin1String(c.action))
                        menu->setActiveAction(action);
                }
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QContextMenuEvent event(QContextMenuEvent::Keyboard, {5, 5},
                                    box->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(box->viewport(), &event);
            QObject::disconnect(onText);
            QObject::disconnect(onSelection);
            EXPECT_TRUE(changed) << "the action did nothing";
            EXPECT_TRUE(waitedThroughout);
            EXPECT_EQ(box->toPlainText().isEmpty(), c.emptiesTheBox);
            EXPECT_FALSE(waitCursorShown()) << "the wait cursor stayed";
        }
    }
}

// Lines of text, each line followed by a line break.
QString lines(qsizetype count, const QString& line, const QString& lineBreak)
{
    return (line + lineBreak).repeated(count);
}

// A paste past the size a box takes is refused with a message and changes nothing; up to
// that size it goes in. Past the free line breaks, a line must hold its characters on
// average, the line break counted (CR LF is one line break of two characters); no line may
// be longer than its limit, its line break left out.
TEST_F(LongTextEditTest, APasteLargerThanTheBoxTakesIsRefused)
{
    const qsizetype many = FreeLineBreaks + 1;
    // Lines that, with a break of one character, hold just enough characters, and one less.
    const QString enough(MinAverageLineCharacters - 1, u'7');
    const QString fewer(MinAverageLineCharacters - 2, u'7');
    const QString crLfFewer(MinAverageLineCharacters - 3, u'7');
    const QChar paragraph = QChar::ParagraphSeparator;
    const struct {
        QString text;
        bool taken;
    } cases[] = {
        {QString(MaxTextCharacters + 1, u'7'), false},
        {lines(MaxTextLineBreaks + 1, enough, QStringLiteral("\n")), false},
        {QString(FreeLineBreaks, u'\n'), true},
        {QString(many, u'\n'), false},
        {lines(many, enough, QStringLiteral("\n")), true},
        {lines(many, fewer, QStringLiteral("\n")), false},
        {lines(many, fewer, QStringLiteral("\r\n")), true},
        {lines(many, crLfFewer, QStringLiteral("\r\n")), false},
        {lines(many, enough, QStringLiteral("\r")), true},
        {lines(many, fewer, QStringLiteral("\r")), false},
        {lines(many, enough, paragraph), true},
        {lines(many, fewer, paragraph), false},
        {QString(MaxLineCharacters, u'7') + QStringLiteral("\r\n1"), true},
        {QStringLiteral("1\n") + QString(MaxLineCharacters + 1, u'7') + u'\n', false},
        {QStringLiteral("1\r") + QString(MaxLineCharacters + 1, u'7'), false},
    };
    for (auto [boxName, box] : boxes()) {
        for (std::size_t row = 0; row < std::size(cases); ++row) {
            SCOPED_TRACE(testing::Message() << boxName << " row " << row);
            box->setPlainText(QStringLiteral("0123456789"));
            box->moveCursor(QTextCursor::Start);
            QApplication::clipboard()->setText(cases[row].text);
            std::optional<ModalCloser> closer(std::in_place);
            box->paste();
            if (cases[row].taken) {
                EXPECT_TRUE(closer->seen.empty());
                EXPECT_EQ(box->document()->characterCount(),
                          11 + cases[row].text.size()
                              - cases[row].text.count(QStringLiteral("\r\n")));
                EXPECT_TRUE(box->document()->isUndoAvailable());
                continue;
            }
            ASSERT_EQ(closer->seen.size(), 1u);
            EXPECT_EQ(closer->seen[0].text,
                      QStringLiteral("粘贴的文本过长：一次最多粘贴15000000个字符、1000000行，"
                                     "一行最多2500000个字符；超过10000行时平均每行至少6个字符"));
            EXPECT_FALSE(closer->seen[0].waitCursor) << "a box that waits for the user";
            EXPECT_EQ(box->toPlainText(), QStringLiteral("0123456789"));
            EXPECT_FALSE(waitCursorShown());
        }
    }
}

// Selecting offers the text to other programs as it is when they ask; a copy or a cut takes
// it at once, so that what follows in the box does not change what was copied.
TEST_F(LongTextEditTest, SelectingOffersTheTextAndCopyingTakesIt)
{
    for (auto [boxName, box] : boxes()) {
        SCOPED_TRACE(boxName);
        box->setPlainText(Codes);
        box->moveCursor(QTextCursor::Start);
        box->setFocus();
        QTest::keySequence(box, QKeySequence(QKeySequence::SelectAll));
        const std::unique_ptr<QMimeData> offer(box->selectionOffer());
        EXPECT_EQ(offer->formats(), QStringList{QStringLiteral("text/plain")});
        EXPECT_EQ(offer->text(), Codes);

        QTest::keySequence(box, QKeySequence(QKeySequence::Copy));
        box->setPlainText(QStringLiteral("other"));
        EXPECT_EQ(QApplication::clipboard()->text(), Codes);

        box->selectAll();
        QTest::keySequence(box, QKeySequence(QKeySequence::Cut));
        EXPECT_EQ(box->toPlainText(), QString());
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("other"));
    }
}

}  // namespace
}  // namespace kt
