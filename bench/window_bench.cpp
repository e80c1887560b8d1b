#include <QApplication>
#include <QMainWindow>
#include <exception>
#include <string>

#include <benchmark/benchmark.h>

#include "bare_window.h"
#include "form/window1.h"
#include "main_window_driver.h"
#include "settle.h"

namespace {

// The baseline: a bare Qt window with as many plain widgets, made, shown and destroyed.
void BM_BareQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = bench::MakeBareWindow();
        window->show();
        bench::Settle();
        window.reset();
        bench::Settle();
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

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

// One press of "Esegui il calcolo" with every car row and both main residences filled.
void BM_CalculationRun(benchmark::State& state) {
    bench::StartApplication();
    bench::CloseMainWindow();
    Window1& window = bench::OpenMainWindow();
    try {
        bench::FillCarsAndMainResidences(window);
        bench::RunCalculation(window);
        if (bench::ReportText(window).empty()) {
            state.SkipWithError("the calculation wrote no report");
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
BENCHMARK(BM_CalculationRun)->Unit(benchmark::kMillisecond);

}  // namespace
