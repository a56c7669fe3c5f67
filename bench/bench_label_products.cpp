// Loading the label designers' whole product database (the installed glabels-data: every maker's
// file, the paper sizes and the categories) into the registry, as the first use of a product
// does; and a search of it, as each key typed in the chooser's filter does.
#include "sheet/core/labelregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

const QString kFolder = QStringLiteral("/usr/share/libglabels-3.0/templates");

void BM_LoadLabelDatabase(benchmark::State& state) {
    if (!QDir(kFolder).exists()) {
        state.SkipWithError("glabels-data is not installed");
        return;
    }
    size_t products = 0;
    for (auto _ : state) {
        const LabelRegistry r = LabelRegistry::load({kFolder});
        products = r.products().size();
        benchmark::DoNotOptimize(products);
    }
    state.counters["products"] = double(products);
}
BENCHMARK(BM_LoadLabelDatabase)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SearchLabelDatabase(benchmark::State& state) {
    const LabelRegistry r = LabelRegistry::load({kFolder});
    for (auto _ : state)
        benchmark::DoNotOptimize(r.search(QStringLiteral("avery business")).size());
}
BENCHMARK(BM_SearchLabelDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
