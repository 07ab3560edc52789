// Entry point of the benchmarks: one application for the whole run, which
// text on page images needs for its fonts, made before the first benchmark
// and ended before the program's exit handlers run. The benchmarks run
// offscreen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "SheetPrinters.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qo::gui::UseSheetFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
