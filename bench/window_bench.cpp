#include <QApplication>
#include <QMainWindow>
#include <exception>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bare_window.h"
#include "form/window1.h"
#include "main_window_driver.h"
#include "plain_qt_form.h"
#include "settle.h"

namespace {

// Times windows made by `make` directly in Qt, shown and destroyed.
template <class Make>
void TimeQtWindows(benchmark::State& state, Make make) {
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = make();
        window->show();
        bench::Settle();
        window.reset();
        bench::Settle();
    }
}

// The baseline: a bare Qt window with as many plain widgets.
void BM_BareQtWindow(benchmark::State& state) {
    TimeQtWindows(state, [] { return bench::MakeBareWindow(); });
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

// The main window's form made directly in Qt: what Qt alone spends on these widgets.
void BM_PlainQtForm(benchmark::State& state) {
    TimeQtWindows(state, [] { return bench::MakePlainQtForm(); });
}
BENCHMARK(BM_PlainQtForm)->Unit(benchmark::kMillisecond);

// Only its tab panel and group boxes: what the style's frames cost.
void BM_PlainQtFormFrames(benchmark::State& state) {
    TimeQtWindows(state, [] { return bench::MakePlainQtForm(true); });
}
BENCHMARK(BM_PlainQtFormFrames)->Unit(benchmark::kMillisecond);

// The main window as start-up opens it: construction of its controls, their open events and
// the window's (the coefficient tables), shown; then closed and released.
void BM_OpenMainWindow(benchmark::State& state) {
    bench::StartApplication();
    bench::CloseMainWindow();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&bench::OpenMainWindow());
        bench::CloseMainWindow();
    }
}
BENCHMARK(BM_OpenMainWindow)->Unit(benchmark::kMillisecond);

// Times presses of "Esegui il calcolo" on a form filled by `fill`; `rows` is how many result
// rows the filled form must give.
void TimeCalculationRuns(benchmark::State& state, void (*fill)(Window1&), int rows) {
    bench::StartApplication();
    bench::CloseMainWindow();
    Window1& window = bench::OpenMainWindow();
    try {
        fill(window);
        bench::RunCalculation(window);
        if (bench::ReportText(window).empty() || window.dati(rows - 1, 0).empty() ||
            !window.dati(rows, 0).empty()) {
            state.SkipWithError("the calculation did not give the rows expected");
            bench::CloseMainWindow();
            return;
        }
        for (auto _ : state) {
            bench::RunCalculation(window);
            bench::Settle();
        }
    } catch (const std::exception& error) {
        state.SkipWithError((std::string("the calculation failed: ") + error.what()).c_str());
    }
    bench::CloseMainWindow();
}

// One press of "Esegui il calcolo" with every car row and both main residences filled.
void BM_CalculationRun(benchmark::State& state) {
    TimeCalculationRuns(state, &bench::FillCarsAndMainResidences, 6);
}
BENCHMARK(BM_CalculationRun)->Unit(benchmark::kMillisecond);

// One press with every row and every single field counted: 22 result rows, the most a run
// can write.
void BM_CalculationRunEveryRow(benchmark::State& state) {
    TimeCalculationRuns(state, &bench::FillEveryRow, 22);
}
BENCHMARK(BM_CalculationRunEveryRow)->Unit(benchmark::kMillisecond);

}  // namespace
