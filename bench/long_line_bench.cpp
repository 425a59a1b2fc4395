// One long line, as a spreadsheet row export puts codes on the clipboard: comma-separated
// codes pasted into the code list, and into the separator window's source box and converted
// there. Each is timed beside a NewSequenceButton click of a million zero-padded, verified
// codes in the same iteration, so that a busy machine slows both alike. Then the largest
// pastes and conversions a box takes, with the memory they hold; run each in a process of its
// own (--benchmark_filter=pasteLargest/kind:N), so that none finds the pages of another.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "app/code_list_edit.h"
#include "app/control_tag.h"
#include "app/long_text_edit.h"
#include "app/separator_window.h"
#include "commands/text_size.h"
#include "million_window.h"

namespace kt {
namespace {

// count codes on one line, a comma between two.
QString commaLine(int count)
{
    QString line;
    line.reserve(count * 14);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += u',';
        line += QString::number(6'901'200'000'000LL + i);
    }
    return line;
}

class Window : public MillionWindow {
public:
    // Seconds of a new sequence of a million lines into an empty list.
    double newSequence()
    {
        clear();
        const double seconds = secondsOf([&] { sequence(1, Million, true); });
        if (list().size() != std::size_t{Million} * 15)
            throw std::runtime_error("the new sequence does not hold a million verified codes");
        clear();
        return seconds;
    }

    // Seconds of a paste of the clipboard into the empty list, until the window has drawn it.
    double pasteIntoList()
    {
        clear();
        return secondsOf([&] {
            main().codeListEdit().paste();
            QApplication::processEvents();
        });
    }

    // Seconds from opening the separator window to its close after the clipboard was pasted
    // into its source box and converted with ",".
    double pasteAndConvert()
    {
        clear();
        std::chrono::steady_clock::time_point start;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* separator = qobject_cast<SeparatorWindow*>(QApplication::activeModalWidget());
            if (!separator)
                return;
            poll.stop();
            start = std::chrono::steady_clock::now();
            qobject_cast<QPlainTextEdit*>(findControl(*separator, Control::SourceTextEdit))
                ->paste();
            QApplication::processEvents();
            qobject_cast<QLineEdit*>(findControl(*separator, Control::SeparatorEdit))
                ->setText(QStringLiteral(","));
            qobject_cast<QAbstractButton*>(findControl(*separator, Control::ConvertButton))
                ->click();
        });
        poll.start(1);
        click(Control::SeparatorButton);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

// A line of 20,000 codes and one of 40,000 pasted into the list. "doubled" is the longer
// line's time over the shorter's: about 2 when the time grows with the line's length. A paste
// takes a tenth of a second, which a busy machine's hiccups can lengthen by a third: each is
// timed as the fastest of a few.
void pasteCommaLine(benchmark::State& state)
{
    constexpr int Tries = 3;
    Window window;
    const QString shorter = commaLine(20'000);
    const QString longer = commaLine(40'000);
    const auto fastestPaste = [&window](const QString& line) {
        QApplication::clipboard()->setText(line);
        double fastest = window.pasteIntoList();
        for (int i = 1; i < Tries; ++i)
            fastest = std::min(fastest, window.pasteIntoList());
        return fastest;
    };
    double newSequence = 0;
    double shorterSeconds = 0;
    double longerSeconds = 0;
    for (auto _ : state) {
        newSequence += window.newSequence();
        shorterSeconds += fastestPaste(shorter);
        const double seconds = fastestPaste(longer);
        if (window.list() != longer.toStdString())
            state.SkipWithError("the list does not hold the pasted line");
        longerSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["doubled"] = longerSeconds / shorterSeconds;
    state.counters["ratio"] = longerSeconds / newSequence;
}
BENCHMARK(pasteCommaLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 150,000 comma-separated codes pasted into the separator window's source box and converted
// into the list. "ratio" is its time over the new sequence's: at most 1.
void pasteAndConvertCommaLine(benchmark::State& state)
{
    constexpr int Codes = 150'000;
    Window window;
    const QString line = commaLine(Codes);
    double newSequence = 0;
    double converted = 0;
    for (auto _ : state) {
        newSequence += window.newSequence();
        QApplication::clipboard()->setText(line);
        const double seconds = window.pasteAndConvert();
        if (window.list().size() != std::size_t{Codes} * 15 - 2)
            state.SkipWithError("the list does not hold the converted codes");
        converted += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["new sequence s"] = newSequence / static_cast<double>(state.iterations());
    state.counters["ratio"] = converted / newSequence;
}
BENCHMARK(pasteAndConvertCommaLine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A figure of /proc/self/status, in bytes.
std::size_t memoryFigure(std::string_view name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name))
            return std::stoull(line.substr(name.size())) * 1024;
    }
    return 0;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// count lines of line, each ended by a line feed.
QString lines(std::int64_t count, const QString& line)
{
    return (line + u'\n').repeated(count);
}

// A line of count codes, a comma after each.
QString codesWithCommas(std::int64_t count)
{
    QString text;
    text.reserve(count * 14);
    for (std::int64_t i = 0; i < count; ++i)
        text += QString::number(6'901'200'000'000LL + i) + u',';
    return text;
}

// The largest pastes and conversions a box takes (boxTakes), into the empty list or through
// the separator window. Per pasted byte, "peak" is the most memory the process held above
// the window at rest, "held" what it still holds once the work is done and drawn; the time
// must stay far below a frozen window's.
enum Kind {
    MillionCodes,          // a million code lines, the realistic largest list
    LeastTextPerLine,      // the most line breaks with the fewest characters a line
    EmptyLines,            // the most empty lines
    LongestLine,           // the longest line
    ConvertedCodes,        // the most codes one line holds, converted with ","
    LeastTextPerLineConverted,  // the most pieces of the fewest characters, converted
};

QString largestText(Kind kind)
{
    switch (kind) {
    case MillionCodes:
        return lines(Million, QStringLiteral("6901200000000"));
    case LeastTextPerLine:
        return lines(MaxTextLineBreaks, QString(MinAverageLineCharacters - 1, u'7'));
    case EmptyLines:
        return QString(FreeLineBreaks, u'\n');
    case LongestLine:
        return QString(MaxLineCharacters, u'7');
    case ConvertedCodes:
        return codesWithCommas(MaxLineCharacters / 14);
    case LeastTextPerLineConverted:
        // Each piece and its CR LF: MinAverageLineCharacters.
        return (QString(MinAverageLineCharacters - 2, u'7') + u',')
            .repeated(MaxLineCharacters / (MinAverageLineCharacters - 1));
    }
    return {};
}

void pasteLargest(benchmark::State& state)
{
    const auto kind = static_cast<Kind>(state.range(0));
    const bool converted = kind == ConvertedCodes || kind == LeastTextPerLineConverted;
    const QString text = largestText(kind);
    Window window;
    QApplication::clipboard()->setText(text);
    double peak = 0;
    double held = 0;
    for (auto _ : state) {
        window.clear();
        // Pages freed earlier would take the paste unseen.
        malloc_trim(0);
        resetPeakMemory();
        const std::size_t before = memoryFigure("VmHWM:");
        const double seconds = converted ? window.pasteAndConvert() : window.pasteIntoList();
        state.SetIterationTime(seconds);
        peak = static_cast<double>(memoryFigure("VmHWM:") - before);
        malloc_trim(0);
        held = static_cast<double>(memoryFigure("VmRSS:")) - static_cast<double>(before);
        if (window.list().empty())
            state.SkipWithError("the list is empty: the text was refused");
    }
    state.counters["peak per byte"] = peak / static_cast<double>(text.size());
    state.counters["held per byte"] = held / static_cast<double>(text.size());
    state.counters["MB held"] = held / 1e6;
}
BENCHMARK(pasteLargest)
    ->ArgName("kind")
    ->DenseRange(MillionCodes, LeastTextPerLineConverted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace kt
