// The window's long commands at a million lines, each timed beside a NewSequenceButton click
// of a million zero-padded, verified codes in the same iteration, so that a busy machine
// slows both alike. The counter "ratio" is the command's time over the new sequence's.
#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

#include "app/code_list_edit.h"
#include "million_window.h"

namespace kt {
namespace {

// The window with every refusal's box closed at once, which would otherwise wait for the
// user forever.
class Window : public MillionWindow {
public:
    Window()
    {
        QObject::connect(&dismiss_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                refused_ = true;
                modal->close();
            }
        });
        dismiss_.start(1);
    }

    void paste()
    {
        main().codeListEdit().paste();
        QApplication::processEvents();
    }

    void setList(const Text& list)
    {
        main().toolkit().setEditText(Control::CodeListEdit, list);
        QApplication::processEvents();
    }
    bool refused() const { return refused_; }
    CodeListEdit& codeList() { return main().codeListEdit(); }

private:
    QTimer dismiss_;
    bool refused_ = false;
};

// Times `command` after `prepare` in every iteration, beside a new sequence of a million
// lines in an empty list; `expectedSize` is the list's byte count after the command.
void runBesideNewSequence(benchmark::State& state, Window& window,
                          const std::function<void()>& prepare,
                          const std::function<void()>& command, std::size_t expectedSize)
{
    double newSequence = 0;
    double measured = 0;
    for (auto _ : state) {
        window.clear();
        const double baseline = secondsOf([&] { window.sequence(1, Million, true); });
        if (window.list().size() != std::size_t{Million} * 15)
            state.SkipWithError("the new sequence does not hold a million verified codes");
        window.clear();
        prepare();
        const double seconds = secondsOf(command);
        if (window.refused() || window.list().size() != expectedSize)
            state.SkipWithError("the command did not give the list expected");
        state.SetIterationTime(seconds);
        newSequence += baseline;
        measured += seconds;
    }
    state.counters["new sequence s"] = newSequence / static_cast<double>(state.iterations());
    state.counters["ratio"] = measured / newSequence;
}

void addMillionOntoMillion(benchmark::State& state)
{
    Window window;
    // Lines of the old list, an empty line, lines of the new block: 15 bytes each.
    runBesideNewSequence(
        state, window, [&] { window.sequence(1, Million, true); },
        [&] { window.sequence(Million + 1, Million, false); },
        std::size_t{2 * Million + 1} * 15 - 13);
}
BENCHMARK(addMillionOntoMillion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A million codes as another program puts them on the clipboard.
QString millionCodes()
{
    QString codes;
    codes.reserve(Million * 14);
    for (int i = 0; i < Million; ++i)
        codes += QString::number(6'901'200'000'000LL + i) + u'\n';
    return codes;
}

void pasteMillion(benchmark::State& state)
{
    const bool ontoMillion = state.range(0) != 0;
    Window window;
    QApplication::clipboard()->setText(millionCodes());
    runBesideNewSequence(
        state, window,
        [&] {
            if (ontoMillion) {
                window.sequence(1, Million, true);
                window.codeList().moveCursor(QTextCursor::End);
            }
        },
        [&] { window.paste(); }, (ontoMillion ? 2u : 1u) * std::size_t{Million} * 15);
}
BENCHMARK(pasteMillion)
    ->ArgName("ontoMillion")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Copy and save refuse a list of more codes than a document takes (a million bodies without
// their check digits) before they build or verify anything. The time includes the closing of
// the refusal's box.
void refuseMillionCodes(benchmark::State& state)
{
    const Control button = state.range(0) != 0 ? Control::SaveButton : Control::CopyButton;
    Text list;
    list.reserve(std::size_t{Million} * 14);
    for (int i = 0; i < Million; ++i)
        list += std::to_string(690'120'000'000LL + i) + "\r\n";
    Window window;
    window.setList(list);
    // The first box of the process loads what every box needs; that is no refusal's cost.
    window.click(button);
    window.setList(list);
    bool refusedAsItStood = true;
    for (auto _ : state) {
        window.click(button);
        state.PauseTiming();
        refusedAsItStood = refusedAsItStood && window.refused() && window.list() == list;
        window.setList(list);
        state.ResumeTiming();
    }
    if (!refusedAsItStood)
        state.SkipWithError("the list was not refused as it stood");
}
BENCHMARK(refuseMillionCodes)
    ->ArgName("save")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace kt
