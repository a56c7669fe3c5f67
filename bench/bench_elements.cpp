// Picture elements and the project tree: loading a 4000 x 3000 JPEG into a new picture element
// (next to decoding the same file alone, the yardstick), and restacking a tree of 1000 elements.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "platform/core/tpicture.h"
#include "support/fakeplatform.h"

#include <QAction>
#include <QApplication>
#include <QImageWriter>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// A photo-like 4000 x 3000 JPEG: smooth gradients with noise, so it does not compress to nothing.
QString largeJpeg(FakePlatform& platform) {
    const QString path = platform.tempPath(QStringLiteral("photo.jpg"));
    QImage img(4000, 3000, QImage::Format_RGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng() % 24);
            line[x] = qRgb((x / 16 + n) % 256, (y / 12 + n) % 256, ((x + y) / 28 + n) % 256);
        }
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.write(img);
    return path;
}

} // namespace

static void BM_DecodeJpeg4000x3000(benchmark::State& state) {
    FakePlatform platform;
    const QString path = largeJpeg(platform);
    for (auto _ : state) {
        auto picture = TPicture::fromFile(path);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_DecodeJpeg4000x3000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

static void BM_LoadJpeg4000x3000IntoPictureElement(benchmark::State& state) {
    FakePlatform platform;
    const QString path = largeJpeg(platform);
    TForm1 form(platform);
    form.show();
    Exsystem& x = form.x();
    x.ProjectCommand(0);
    for (auto _ : state) {
        platform.answerFile(path);
        x.tree().CurrentKind = 3;
        x.KindDispatch(1); // the file dialog answers, the picture decodes, the element is made
        x.KindDispatch(2); // selected: panel, preview and frame
        QCoreApplication::processEvents();
        state.PauseTiming();
        x.TreeCommand(10);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadJpeg4000x3000IntoPictureElement)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// 1000 rectangles: 500 at the top level, then 10 groups of 50.
static void buildTree(Exsystem& x) {
    Tree& t = x.tree();
    for (int i = 0; i < 1000; ++i) {
        if (i >= 500 && i % 50 == 0) {
            t.selectNode(t.projectNode());
            t.CurrentKind = 169;
            x.KindDispatch(1);
        }
        t.CurrentKind = 64;
        t.PlacementX = i % 400;
        t.PlacementY = i % 300;
        x.KindDispatch(1);
    }
}

static void BM_Restack1000Elements(benchmark::State& state) {
    FakePlatform platform;
    TForm1 form(platform);
    form.show();
    form.x().ProjectCommand(0);
    buildTree(form.x());
    for (auto _ : state)
        form.x().tree().restack();
}
BENCHMARK(BM_Restack1000Elements)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole "to the back" command on a tree of 1000 elements: move, restack, select again.
static void BM_ToTheBackIn1000Elements(benchmark::State& state) {
    FakePlatform platform;
    TForm1 form(platform);
    form.show();
    Exsystem& x = form.x();
    x.ProjectCommand(0);
    buildTree(x);
    QTreeWidgetItem* top = x.tree().projectNode();
    for (auto _ : state) {
        // The last top-level element goes to the back each time.
        x.tree().selectNode(top->child(499));
        form.action(QStringLiteral("Action62"))->trigger();
    }
}
BENCHMARK(BM_ToTheBackIn1000Elements)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
