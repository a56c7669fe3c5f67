// The QR encoder binding next to the raw libqrencode call it is built on, for a 300-byte business
// card at module size 3: what the library-style call adds (drawing and PNG writing), and what
// the render of an element adds (drawing only).
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrencoder.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrsymbol.h"

#include <benchmark/benchmark.h>
#include <qrencode.h>

namespace {

// Composes the card twice: first with a one-letter note to measure it, then with the note padded
// so that the payload reaches 300 bytes.
QByteArray businessCard300() {
    QrFields f;
    setInitialQrFields(qrkind::BusinessCard, f);
    f.tx[0] = QStringLiteral("Иванов");
    f.tx[1] = QStringLiteral("Пётр");
    f.tx[3] = QStringLiteral("+7 900 123-45-67");
    f.tx[4] = QStringLiteral("ООО «Ромашка»");
    f.tx[15] = QStringLiteral("petr@example.ru");
    f.tx[18] = QStringLiteral("n");
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    // Measured in UTF-8 bytes, since each Cyrillic letter takes two. The note already holds one
    // letter here, so whatever the format puts around a filled note is counted.
    const qsizetype base = composeBusinessCard(f, ru).payload.toUtf8().size();
    // An ASCII letter is one byte, so a base of 180 would get 120 more; a base above 300 adds
    // nothing and leaves the payload longer.
    f.tx[18] += QString(300 - base, u'n');
    return composeBusinessCard(f, ru).payload.toUtf8();
}

const QByteArray kPayload = businessCard300();

void RawLibqrencode(benchmark::State& state) {
    for (auto _ : state) {
        // Version 0 lets the library pick the smallest symbol that fits.
        QRcode* code = QRcode_encodeData(int(kPayload.size()),
                                         reinterpret_cast<const unsigned char*>(kPayload.data()), 0,
                                         QR_ECLEVEL_L);
        benchmark::DoNotOptimize(code->data);
        QRcode_free(code);
    }
    state.SetBytesProcessed(state.iterations() * kPayload.size());
}
BENCHMARK(RawLibqrencode);

void BindingGetPNGA(benchmark::State& state) {
    QrEncoderLibrary lib;
    lib.SetBackgroundColor(clWhite);
    lib.SetForegroundColor(clBlack);
    for (auto _ : state) {
        int size = 0;
        const unsigned char* buffer = nullptr;
        // No length is passed, only the pointer; QByteArray keeps a terminating zero after the
        // payload.
        lib.GetPNGA(kPayload.constData(), 4, 3, 0, size, buffer);
        benchmark::DoNotOptimize(buffer);
        lib.DestroyBuffer(buffer);
    }
    state.SetBytesProcessed(state.iterations() * kPayload.size());
}
BENCHMARK(BindingGetPNGA);

void RenderPicture(benchmark::State& state) {
    QrEncoderLibrary lib;
    QrFields f;
    f.tb1 = 4;
    f.tb2 = 3;
    f.tb3 = 1;
    f.bcl = clWhite;
    // Decoding loses nothing, as these bytes came from toUtf8().
    f.tx1 = QString::fromUtf8(kPayload);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderQrPicture(lib, f).image.width());
    state.SetBytesProcessed(state.iterations() * kPayload.size());
}
BENCHMARK(RenderPicture);

} // namespace

BENCHMARK_MAIN();
