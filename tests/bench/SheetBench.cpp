// Each central-unit data sheet of an 18-section two-tier sectional unit
// drawn on page images of A4 at screen resolution, as the print window
// previews it: the unit drawing, the frame, the data blocks, the section
// list and the footer, in the fonts the benchmarks' application sets up
// (bench_main.cpp). A sheet is expected to take well under 100 ms.
#include <benchmark/benchmark.h>

#include <QPrinter>

#include "QtSheetPages.h"
#include "SheetPrinters.h"
#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/SheetUnits.h"

namespace qo {
namespace {

void BM_SheetToPageImages(benchmark::State& state, SheetKind kind, QPageLayout::Orientation orientation)
{
    Model m = test::SheetUnit();
    m.view.settings.Combo2 = kind == SheetKind::TwoPage ? 5 : 0;
    QPrinter printer;
    gui::SetUpPrinter(printer, gui::PdfFileEntry(), orientation);
    SheetChoices choices;
    choices.prices = true;
    test::FakeSheetWindows windows;
    for (auto _ : state) {
        std::vector<QImage> images;
        ImagePages pages(images, PrintablePageTwips(printer), SheetPictures(m));
        benchmark::DoNotOptimize(DrawSheet(kind, m, pages, choices, windows.Windows()).pages);
    }
}
BENCHMARK_CAPTURE(BM_SheetToPageImages, OnePage, SheetKind::OnePage, QPageLayout::Landscape)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetToPageImages, TwoPage, SheetKind::TwoPage, QPageLayout::Portrait)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qo
