// korvane-tessaly-cli check of a document of 1,000 random codes in rows, at the default
// 600 dpi: codes per second. bench/check-memory.sh measures the same run's peak memory.

#include <benchmark/benchmark.h>

#include <QString>

#include <random>

#include "check/page/check_render.h"
#include "check/page/check_scene.h"
#include "check/report/check_document.h"
#include "svg/barcode_group.h"
#include "svg/document_frame.h"

namespace {

constexpr int Codes = 1000;
constexpr double Dpi = 600;

kt::Text document(int codes)
{
    std::mt19937 random(7);
    // In the dark ink prepress prints the placeholder spot colour in, so that every code passes.
    kt::Text text =
        kt::documentHead(kt::DocumentExtent{false, codes}, kt::NominalMagnification, "#000000");
    for (int row = 1; row <= codes; ++row) {
        kt::Text body;
        for (int d = 0; d < 12; ++d)
            body += static_cast<char>('0' + random() % 10);
        kt::appendBarcodeGroup(text, body, 0, row);
    }
    return text + kt::Text(kt::DocumentTail);
}

void checkDocument(benchmark::State& state)
{
    const QString source = QString::fromStdString(document(Codes));
    for (auto _ : state) {
        // From the document's text, as the command reads it.
        const kt::check::Result<kt::check::Scene> scene = kt::check::readScene(source);
        kt::check::Result<kt::check::Page> page =
            kt::check::layOutPage(kt::check::sourceWith(*scene, {}), Dpi);
        if (!page || !kt::check::fitPage(*page, kt::check::MostPagePixels)) {
            state.SkipWithError("the page cannot be drawn");
            return;
        }
        const kt::check::Result<kt::check::DocumentCheck> result =
            kt::check::checkDocument(*scene, *page);
        int passed = 0;
        for (const kt::check::CodeCheck& code : result->codes)
            passed += code.passes();
        if (passed != Codes) {
            state.SkipWithError("not every code passed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * Codes);
}
// Tiles are drawn on every core: codes a second by the clock, not by one thread's time.
BENCHMARK(checkDocument)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace
