// One keystroke in a QR payload editor, the whole way: the editor's change event reads the
// editors, composes a 300-byte business card, encodes it at module size 3, draws and keeps the
// bitmap and repaints the element where the work area shows it, at 100 % and at 400 %. Next to it, in the same run, the bare libqrencode call for
// the same payload: the yardstick of what a keystroke may cost. Runs headless in a temporary
// data folder.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "platform/qtplatform.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrsymbol.h"
#include "qr/qreditors.h"
#include "qr/qrkind.h"
#include "qr/tqrimage.h"
#include "sheet/sheetview.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <qrencode.h>

namespace {

TForm1* gForm = nullptr;
Tqrimage* gCard = nullptr; // the business card both benchmarks work on

void setField(const char* control, const QString& text) {
    qobject_cast<QLineEdit*>(gForm->x().qr().editors().control(QLatin1String(control)))
        ->setText(text);
}

// Places a business card and fills it to a payload of 300 bytes.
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
    setField("LabeledEdit3", QStringLiteral("Иванов"));
    setField("LabeledEdit4", QStringLiteral("Пётр"));
    setField("LabeledEdit6", QStringLiteral("+7 900 123-45-67"));
    setField("LabeledEdit7", QStringLiteral("ООО «Ромашка»"));
    setField("LabeledEdit17", QStringLiteral("petr@example.ru"));
    setField("LabeledEdit21", QStringLiteral("n"));
    const qsizetype base = qr->fields().tx1.toUtf8().size();
    setField("LabeledEdit21", QString(300 - base + 1, u'n'));
    return qr;
}

// The card's place in the sheet's view, scrolled into sight at `percent`.
QRect cardOnView(int percent) {
    SheetView* view = gForm->SheetView1;
    gForm->setZoom(percent);
    const QRect onScreen = view->screenRect(gCard);
    gForm->ScrollBox1->ensureVisible(onScreen.center().x(), onScreen.center().y(),
                                     onScreen.width() / 2, onScreen.height() / 2);
    return onScreen.translated(-view->pos());
}

void KeystrokeBusinessCard300(benchmark::State& state) {
    if (gCard->fields().tx1.toUtf8().size() != 300) {
        state.SkipWithError("payload is not 300 bytes");
        return;
    }
    const QRect shown = cardOnView(int(state.range(0)));
    auto* note = qobject_cast<QLineEdit*>(
        gForm->x().qr().editors().control(QStringLiteral("LabeledEdit21")));
    QString text = note->text();
    int i = 0;
    for (auto _ : state) {
        // A different last character each time: the payload really changes.
        text[text.size() - 1] = QChar(u'a' + (i++ % 26));
        note->setText(text);
        gForm->SheetView1->repaint(shown);
    }
    state.SetItemsProcessed(state.iterations());
    gForm->setZoom(100);
}
BENCHMARK(KeystrokeBusinessCard300)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// The encoder alone on the card's payload, at the level the card is drawn with.
void RawLibqrencode(benchmark::State& state) {
    const QByteArray payload = gCard->fields().tx1.toUtf8();
    const auto level = QRecLevel(QR_ECLEVEL_L + qrLevelIndex(gCard->fields().tb3));
    for (auto _ : state) {
        QRcode* code = QRcode_encodeData(
            int(payload.size()), reinterpret_cast<const unsigned char*>(payload.data()), 0, level);
        benchmark::DoNotOptimize(code->data);
        QRcode_free(code);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RawLibqrencode)->Unit(benchmark::kMicrosecond);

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
    gCard = placeBusinessCard();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    gForm = nullptr;
    return 0;
}
