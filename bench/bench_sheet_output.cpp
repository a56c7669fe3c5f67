// Sheet rendering and picture export: an A4 sheet with 50 elements of every kind, and an A0 sheet
// written as PNG and JPEG. Peak resident memory of the process is reported with the exports.
#include "sheet/core/outputfiles.h"
#include "sheet/core/sheetrender.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

ControlRecord element(int i) {
    const ControlBounds b{10 + (i % 5) * 120, 10 + (i / 5) * 85, 110, 75, true};
    switch (i % 5) {
    case 0: {
        LabelProps label;
        label.Caption = QStringLiteral("Текст %1").arg(i);
        label.Font.Height = -16;
        return {QStringLiteral("TLabel"), {}, b, label};
    }
    case 1: {
        ShapeProps shape;
        shape.Shape = TShapeType::stEllipse;
        shape.BrushStyle = TBrushStyle::bsDiagCross;
        return {QStringLiteral("TShape"), {}, b, shape};
    }
    case 2: return {QStringLiteral("TBevel"), {}, b, BevelProps{}};
    default: {
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 7 % 360, 200, 200));
        ImageProps image;
        image.Picture = TPicture::fromImage(picture);
        image.Stretch = true;
        image.Proportional = i % 2 == 0;
        return {QStringLiteral("TImage"), {}, b, image};
    }
    }
}

SheetScene a4Scene() {
    SheetScene scene;
    scene.Size = QSize(630, 891);
    scene.Color = 0xE0F0FF;
    for (int i = 0; i < 50; ++i)
        scene.Elements.push_back(element(i));
    return scene;
}

void BM_RenderSheetA4With50Elements(benchmark::State& state) {
    const SheetScene scene = a4Scene();
    for (auto _ : state)
        benchmark::DoNotOptimize(renderSheet(scene));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderSheetA4With50Elements)->Unit(benchmark::kMillisecond);

void BM_ExportA0(benchmark::State& state, const char* format) {
    SheetScene scene = a4Scene();
    scene.Size = QSize(2523, 3567);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a0.") + QLatin1String(format));
    for (auto _ : state) {
        const QImage picture = renderSheet(scene);
        QString error;
        if (!writePictureFile(picture, path, format, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(state.iterations() * 2523LL * 3567 * 4);
}
BENCHMARK_CAPTURE(BM_ExportA0, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportA0, jpeg, "jpg")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
