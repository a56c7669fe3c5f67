// Sheet rendering and output: an A4 sheet with 50 elements of every kind drawn as the 76-dpi
// picture (the yardstick of the others), as a PDF page and as a 300-dpi PNG; a business card
// imposed 2 x 5 on an A4 PDF page, with small pictures and with a 12-megapixel photo; an A0 sheet
// written as PNG and JPEG. Peak resident memory of the process is reported with the picture files
// (run one alone with --benchmark_filter to read its own peak).
#include "platform/core/picturebudget.h"
#include "qr/core/qrsymbol.h"
#include "sheet/core/outputfiles.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/sheetrender.h"
#include "support/peakmemory.h"
#include "support/photo.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    case 3: {
        QrImageProps qr;
        qr.Qr = {2,       2,       1 + i % 4, QStringLiteral("https://example.org/card/%1").arg(i),
                 clBlack, clWhite, {}};
        QrEncoderLibrary encoder;
        qr.Image.Picture = TPicture::fromImage(renderQrPicture(encoder, qr.Qr).image);
        qr.Image.Stretch = qr.Image.Proportional = true;
        return {QStringLiteral("Tqrimage"), {}, b, qr};
    }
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

// The PDF drawn and encoded in memory, then the same written to a file (a temporary file
// renamed, flushed to disk).
void BM_PdfA4With50Elements(benchmark::State& state) {
    const SheetScene scene = a4Scene();
    for (auto _ : state)
        benchmark::DoNotOptimize(sheetPdf(scene));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PdfA4With50Elements)->Unit(benchmark::kMillisecond);

void BM_PdfFileA4With50Elements(benchmark::State& state) {
    const SheetScene scene = a4Scene();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a4.pdf"));
    for (auto _ : state) {
        QString error;
        if (!writeSheetPdf(scene, path, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PdfFileA4With50Elements)->Unit(benchmark::kMillisecond);

void BM_PngA4At300Dpi(benchmark::State& state) {
    const SheetScene scene = a4Scene();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a4.png"));
    for (auto _ : state) {
        QString error;
        if (!writePictureFile(renderSheet(scene, 300 / 76.2), path, "png", &error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PngA4At300Dpi)->Unit(benchmark::kMillisecond);

// A 9 x 5 cm card with text, a QR symbol, a photo-sized picture and a frame.
SheetScene cardScene() {
    SheetScene scene;
    scene.Size = QSize(270, 150);
    scene.Color = 0xF8FFF8;
    for (int i : {0, 3, 4, 2}) {
        ControlRecord c = element(i);
        c.Bounds = {10 + (i % 3) * 85, 10 + (i / 3) * 60, 80, 55, true};
        scene.Elements.push_back(c);
    }
    return scene;
}

void BM_RenderCard(benchmark::State& state) {
    const SheetScene scene = cardScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(renderSheet(scene));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderCard)->Unit(benchmark::kMillisecond);

void BM_PdfCardsTwoByFiveOnA4(benchmark::State& state) {
    const SheetScene scene = cardScene();
    const PageImposition page{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                              {1, 1, 1, 1},
                              FillMode::Maximal};
    for (auto _ : state)
        benchmark::DoNotOptimize(imposedPdf(scene, page));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PdfCardsTwoByFiveOnA4)->Unit(benchmark::kMillisecond);

// The same page of cards whose picture is a 12-megapixel photo, decoded for the size the card
// shows it, as after opening the project: a PDF stores the photo's JPEG bytes once. The file's
// size and the photo's are reported too.
void BM_PdfPhotoCardsTwoByFiveOnA4(benchmark::State& state) {
    SheetScene scene = cardScene();
    const QByteArray photo = noisyJpeg();
    for (ControlRecord& control : scene.Elements)
        if (auto* image = std::get_if<ImageProps>(&control.Props))
            image->Picture = *TPicture::fromStored(photo, QStringLiteral("TJPEGImage"))
                                  ->decodedFor(QSize(80, 55), kPicturePixelBudget);
    const PageImposition page{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                              {1, 1, 1, 1},
                              FillMode::Maximal};
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = imposedPdf(scene, page).size();
    state.counters["pdf_MB"] = double(bytes) / (1 << 20);
    state.counters["photo_MB"] = double(photo.size()) / (1 << 20);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PdfPhotoCardsTwoByFiveOnA4)->Unit(benchmark::kMillisecond);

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
    state.counters["peak_MB"] = peakMegabytes();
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
