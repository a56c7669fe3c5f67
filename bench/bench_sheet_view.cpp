// Redrawing the work area's sheet: an A4 sheet with 50 elements (texts, shapes, QR symbols) in
// the visible part of a 1366 x 768 screen's work area, at 100 % and at 400 %. A redraw draws only
// what is visible, so it should stay within a frame of 16 ms at any zoom.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "qr/core/qrkinds.h"
#include "sheet/sheet.h"
#include "sheet/sheetview.h"
#include "support/fakeplatform.h"

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <benchmark/benchmark.h>

namespace {

TForm1* gForm = nullptr;

// 50 elements over an A4 sheet (630 x 891): a grid of texts, rectangles and QR symbols.
void fillA4() {
    Exsystem& x = gForm->x();
    gForm->setSheetSize(630, 891);
    Tree& t = x.tree();
    const int kinds[] = {2, 64, qrkind::FreeText};
    for (int i = 0; i < 50; ++i) {
        t.CurrentKind = kinds[i % 3];
        t.NewElementName = QStringLiteral("Элемент");
        t.PlacementX = 20 + (i % 5) * 120;
        t.PlacementY = 20 + (i / 5) * 86;
        x.KindDispatch(1);
    }
    x.FrameCommand(0);
}

void RedrawVisibleA4With50Elements(benchmark::State& state) {
    gForm->setZoom(int(state.range(0)));
    SheetView* view = gForm->SheetView1;
    // The part of the view the scroll box shows, around the middle of the sheet.
    gForm->ScrollBox1->ensureVisible(view->x() + view->width() / 2, view->y() + view->height() / 2,
                                     0, 0);
    const QWidget* viewport = gForm->ScrollBox1->viewport();
    const QRect visible =
        QRect(view->mapFrom(viewport, QPoint(0, 0)), viewport->size()).intersected(view->rect());
    QImage screen(visible.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view->render(&screen, QPoint(), QRegion(visible));
        benchmark::DoNotOptimize(screen.bits());
    }
    state.counters["pixels"] = double(visible.width()) * visible.height();
    int shown = 0;
    for (const QWidget* element : gForm->x().sheet().elementControls())
        shown += view->screenRect(element).translated(-view->pos()).intersects(visible);
    state.counters["elements"] = shown;
}
BENCHMARK(RedrawVisibleA4With50Elements)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakePlatform platform;
    TForm1 form(platform);
    form.resize(1366, 768);
    form.show();
    gForm = &form;
    form.x().ProjectCommand(0);
    fillA4();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    gForm = nullptr;
    return 0;
}
