// One export of the four default formulas with every text on the page, in
// each format: the layout of the texts alone; for PNG the composition of the
// page bitmap (layout, frame, texts, axes and curves) and the writing of the
// file, timed apart; for SVG and PDF, which are painted straight into the
// file, both together. The curves are traced once, before.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "DefaultFormulas.h"
#include "export/ExportPage.h"

namespace vantorel::bench {
namespace {

// The memo's text: one formula a line, each but the last ending in ";".
std::string MemoText() { return vantorel::kDefaultFormulas; }

// The default formulas traced on -2..2 with the fixed parameters, and the
// fields' texts as the window shows such values.
struct DefaultPage {
    DefaultPage() {
        for (std::int32_t g = 1; g <= kMaxFormulas + 1; ++g)
            for (std::int32_t i = 1; i <= (g == 1 ? 4 : 3); ++i) {
                const double value = kParameters[g == 1 ? i - 1 : 3 + i];
                Drawing.TakeParameter({g, i}, value);
                Input.ParamCaptions[TParamAddress{g, i}] = std::to_string(value).substr(0, 7);
            }
        Drawing.Draw({-2, -2}, {2, 2}, MemoText());
    }

    TDrawing Drawing;
    TPageInput Input{Drawing, {}, {"-2", "2", "-2", "2"}};
    const TPageSettings Settings{"The four default formulas", {true, true}, "Exported with every text shown"};
};

void BM_LayOutPage(benchmark::State& state) {
    DefaultPage page;
    TExportPage exportPage;
    for (auto _ : state) exportPage.Layout(page.Input, page.Settings);
}
BENCHMARK(BM_LayOutPage)->Unit(benchmark::kMillisecond);

void BM_ComposePage(benchmark::State& state) {
    DefaultPage page;
    TExportPage exportPage;
    for (auto _ : state) exportPage.Compose(page.Input, page.Settings);
    state.counters["height"] = exportPage.theBm->Height();
}
BENCHMARK(BM_ComposePage)->Unit(benchmark::kMillisecond);

void BM_WritePagePng(benchmark::State& state) {
    DefaultPage page;
    TExportPage exportPage;
    exportPage.Compose(page.Input, page.Settings);
    const QTemporaryDir folder;
    const std::string name = folder.filePath("page.png").toStdString();
    for (auto _ : state) exportPage.theBm->SaveToFile(name);
}
BENCHMARK(BM_WritePagePng)->Unit(benchmark::kMillisecond);

// Composed and written: the page is painted into the file.
void BM_ComposeAndWrite(benchmark::State& state, const char* fileName) {
    DefaultPage page;
    TExportPage exportPage;
    const QTemporaryDir folder;
    const std::string name = folder.filePath(fileName).toStdString();
    for (auto _ : state) exportPage.Write(name, page.Input, page.Settings);
    state.counters["bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(name)).size());
}
BENCHMARK_CAPTURE(BM_ComposeAndWrite, Png, "page.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComposeAndWrite, Svg, "page.svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComposeAndWrite, Pdf, "page.pdf")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
