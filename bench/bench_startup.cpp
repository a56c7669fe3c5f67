// Start-up of the editor: building both windows and running the start-up sequence, offscreen.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "support/fakeplatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Each timed iteration constructs, shows and destroys a whole form, so teardown counts too; the
// platform object is created once, before the loop, and outlives every form.
static void BM_StartUp(benchmark::State& state) {
    FakePlatform platform;
    for (auto _ : state) {
        TForm1 form(platform);
        form.show();
        form.x().ProjectCommand(0);
        // Handles events already queued by showing the form, so their cost falls inside this
        // iteration.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin on construction; a non-empty
    // value from the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
