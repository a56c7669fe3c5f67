// The scan check's costs. The keystroke path of a QR payload editor with the live check off and
// on (the check waits for a pause in typing and runs on a worker; "no pause" hands a check to the
// worker after every key, the worst case for the interface thread); one element check as the
// worker runs it; the sheet check of an A4 sheet with 20 QR elements at each output resolution
// (symbols are checked side by side on every core: wall time, and the CPU time of all threads),
// and the same sheet over a 12-megapixel photo.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "platform/core/picturebudget.h"
#include "platform/qtplatform.h"
#include "qr/core/qrkinds.h"
#include "qr/qreditors.h"
#include "qr/qrkind.h"
#include "qr/qrscanwatch.h"
#include "qr/tqrimage.h"
#include "sheet/core/sheetscan.h"
#include "support/photo.h"
#include "support/qrscene.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

TForm1* gForm = nullptr;

QLineEdit* field(const char* control) {
    return qobject_cast<QLineEdit*>(gForm->x().qr().editors().control(QLatin1String(control)));
}

// A business card of 300 bytes, placed and selected.
Tqrimage* placeBusinessCard() {
    Exsystem& x = gForm->x();
    Tree& t = x.tree();
    t.CurrentKind = qrkind::BusinessCard;
    t.NewElementName = QStringLiteral("QR: Визитная карточка");
    t.PlacementX = 20;
    t.PlacementY = 20;
    x.KindDispatch(1);
    x.KindDispatch(2);
    auto* qr = qobject_cast<Tqrimage*>(t.CurrentElement.data());
    field("LabeledEdit3")->setText(QStringLiteral("Иванов"));
    field("LabeledEdit4")->setText(QStringLiteral("Пётр"));
    field("LabeledEdit6")->setText(QStringLiteral("+7 900 123-45-67"));
    field("LabeledEdit21")->setText(QStringLiteral("n"));
    const qsizetype base = qr->fields().tx1.toUtf8().size();
    field("LabeledEdit21")->setText(QString(300 - base + 1, u'n'));
    return qr;
}

enum class Live { Off, On, NoPause };

void Keystroke(benchmark::State& state, Live live) {
    // One element for every run, so that each measures the same sheet.
    static Tqrimage* qr = placeBusinessCard();
    QrScanWatch& watch = gForm->x().qr().scanWatch();
    watch.watch(live == Live::Off ? nullptr : qr);
    watch.setPause(live == Live::NoPause ? 0 : 120);
    QLineEdit* note = field("LabeledEdit21");
    QString text = note->text();
    int i = 0;
    for (auto _ : state) {
        text[text.size() - 1] = QChar(u'a' + (i++ % 26));
        note->setText(text);
        qr->repaint();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
    // Let the last check end before the next benchmark measures.
    while (watch.pending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    watch.setPause(120);
}
BENCHMARK_CAPTURE(Keystroke, CheckOff, Live::Off)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, CheckOn, Live::On)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, CheckOnNoPause, Live::NoPause)->Unit(benchmark::kMicrosecond);

// 20 links of different lengths in five rows of four, at their natural size.
SheetScene a4WithTwentySymbols() {
    SheetScene scene = a4Sheet();
    for (int i = 0; i < 20; ++i) {
        const QString link =
            QStringLiteral("https://example.org/card/%1/%2").arg(i).arg(QString(i * 3, u'x'));
        scene.Elements.push_back(
            qrRecord(QStringLiteral("QR %1").arg(i), link, 20 + (i % 4) * 150, 20 + (i / 4) * 170));
    }
    return scene;
}

// The editor's live verdict of one selected symbol: read for pictures and for print.
void ElementCheck(benchmark::State& state) {
    const SheetScene scene = a4WithTwentySymbols();
    for (auto _ : state)
        benchmark::DoNotOptimize(scanElementForOutputs(scene, 7));
}
BENCHMARK(ElementCheck)->Unit(benchmark::kMillisecond);

void SheetCheck(benchmark::State& state, double scale) {
    const SheetScene scene = a4WithTwentySymbols();
    for (auto _ : state) {
        const auto scans = scanSheet(scene, scale);
        if (!allReadable(scans) || scans.size() != 20)
            state.SkipWithError("a symbol of the sample sheet does not read");
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK_CAPTURE(SheetCheck, Picture76dpi, kPictureTarget.scale)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(SheetCheck, Print300dpi, kPrintTarget.scale)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void SheetCheckOfOutputPicture(benchmark::State& state) {
    const SheetScene scene = a4WithTwentySymbols();
    const QImage picture = renderSheet(scene);
    for (auto _ : state)
        benchmark::DoNotOptimize(scanSheetPicture(scene, picture));
}
BENCHMARK(SheetCheckOfOutputPicture)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void SheetCheckForBothOutputs(benchmark::State& state) {
    const SheetScene scene = a4WithTwentySymbols();
    for (auto _ : state)
        benchmark::DoNotOptimize(scanSheetForOutputs(scene));
}
BENCHMARK(SheetCheckForBothOutputs)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same sheet over a 12-megapixel photo as its background, decoded for the size the sheet
// shows it, as after opening the project.
void SheetCheckOverAPhoto(benchmark::State& state) {
    SheetScene scene = a4WithTwentySymbols();
    const auto photo = TPicture::fromStored(noisyJpeg(), QStringLiteral("TJPEGImage"));
    scene.Background = *photo->decodedFor(scene.Size, kPicturePixelBudget);
    scene.BackgroundShown = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(scanSheetForOutputs(scene));
}
BENCHMARK(SheetCheckOverAPhoto)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QtPlatform platform;
    TForm1 form(platform);
    form.show();
    gForm = &form;
    form.x().ProjectCommand(0);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    gForm = nullptr;
    return 0;
}
