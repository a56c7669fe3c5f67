// The merge: 10 000 rows (a name and a link QR on a 9 x 5 cm card) imposed into an A4 PDF, and
// per-row PNG files. The yardstick in the same run: the unmerged card drawn as many times into a
// PDF on one thread (no table, no composition, no encoding); and a table with one cell of 40 MB.
// Peak resident memory of the process is reported; run one benchmark per process
// (--benchmark_filter) to read it for that one alone.
#include "merge/core/csvtable.h"
#include "merge/core/mergekit.h"
#include "merge/core/mergeoutput.h"
#include "platform/core/picturebudget.h"
#include "support/peakmemory.h"
#include "support/photo.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString writeTable(const QTemporaryDir& dir, int rows) {
    const QString path = dir.filePath(QStringLiteral("guests.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("Имя;Ссылка\n");
    for (int i = 1; i <= rows; ++i)
        file.write("Гость номер " + QByteArray::number(i) + ";guests/" + QByteArray::number(i) +
                   "\n");
    return path;
}

void BM_MergeImposedPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString table = writeTable(dir, int(state.range(0)));
    const MergeDesign design = guestCard();
    MergeMonitor quiet;
    for (auto _ : state) {
        QString error;
        auto source = CsvRowSource::open(table, {}, &error);
        const MergeRunResult r =
            mergeToPdf(design, *source, dir.filePath(QStringLiteral("all.pdf")),
                       defaultMergeImposition(), quiet);
        if (r.end != RowStreamEnd::Finished || r.rowsWritten != state.range(0))
            state.SkipWithError("merge failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pdf_MB"] =
        double(QFileInfo(dir.filePath(QStringLiteral("all.pdf"))).size()) / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MergeImposedPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->UseRealTime();

// The same merge with a 12-megapixel photo on every card: stored once, as its JPEG bytes, so the
// file is the photo plus the cards of BM_MergeImposedPdf.
void BM_MergeImposedPdfWithPhoto(benchmark::State& state) {
    QTemporaryDir dir;
    const QString table = writeTable(dir, int(state.range(0)));
    MergeDesign design = guestCard();
    const QByteArray photo = noisyJpeg();
    ImageProps picture;
    picture.Stretch = picture.Proportional = true;
    picture.Picture = *TPicture::fromStored(photo, QStringLiteral("TJPEGImage"))
                           ->decodedFor(QSize(80, 60), kPicturePixelBudget);
    design.scene.Elements.push_back({"TImage", "Image3", {12, 80, 80, 60}, picture});
    design.elements.push_back({3, QStringLiteral("Изображение_3")});
    MergeMonitor quiet;
    const QString pdf = dir.filePath(QStringLiteral("photos.pdf"));
    for (auto _ : state) {
        QString error;
        auto source = CsvRowSource::open(table, {}, &error);
        const MergeRunResult r = mergeToPdf(design, *source, pdf, defaultMergeImposition(), quiet);
        if (r.end != RowStreamEnd::Finished || r.rowsWritten != state.range(0))
            state.SkipWithError("merge failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / 1e6;
    state.counters["photo_MB"] = double(photo.size()) / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MergeImposedPdfWithPhoto)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The same number of cards without merging: the design drawn into the same places, one thread.
void BM_SameCardsDrawnUnmerged(benchmark::State& state) {
    QTemporaryDir dir;
    MergeDesign design = guestCard();
    QTemporaryDir scratch;
    QString error;
    const QString table = writeTable(scratch, 1);
    auto source = CsvRowSource::open(table, {}, &error);
    MergeRow row;
    source->next(row);
    const SheetScene card = mergeCard(design, FieldColumns(source->columns()), row).scene;
    const PageImposition page = defaultMergeImposition();
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("same.pdf")));
        writer.setResolution(page.Dpi);
        writer.setPageLayout(page.Page);
        QPainter p(&writer);
        const std::vector<QRect> places =
            printSheetRects(printerPageOf(writer), page.Margins, card.Size, page.Mode);
        for (int64_t i = 0; i < state.range(0); ++i) {
            if (i > 0 && i % int64_t(places.size()) == 0)
                writer.newPage();
            drawSheet(p, card, places[size_t(i % int64_t(places.size()))]);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_SameCardsDrawnUnmerged)->Arg(10000)->Unit(benchmark::kSecond)->UseRealTime();

void BM_MergeRowPngFiles(benchmark::State& state) {
    QTemporaryDir dir;
    const QString table = writeTable(dir, int(state.range(0)));
    const MergeDesign design = guestCard();
    MergeMonitor quiet;
    int run = 0;
    for (auto _ : state) {
        QString error;
        auto source = CsvRowSource::open(table, {}, &error);
        const QString pattern = dir.filePath(QStringLiteral("run%1/{#}.png").arg(++run));
        if (mergeToRowFiles(design, *source, pattern, quiet).rowsWritten != state.range(0))
            state.SkipWithError("merge failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MergeRowPngFiles)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One row whose cell of 40 MB feeds the QR field (0) or the caption (1), among ordinary rows:
// the run reads it, reports it as too long for its element and goes on. Peak memory and time
// are what that one cell costs.
void BM_MergeOneHugeCell(benchmark::State& state) {
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("huge.csv"));
    {
        QFile file(table);
        file.open(QIODevice::WriteOnly);
        file.write("Имя;Ссылка\nГость 1;guests/1\n");
        const QByteArray cell(40 << 20, 'x');
        file.write(state.range(0) == 0 ? "Гость 2;" + cell + "\n" : cell + ";guests/2\n");
        file.write("Гость 3;guests/3\n");
    }
    const MergeDesign design = guestCard();
    MergeMonitor quiet;
    for (auto _ : state) {
        QString error;
        auto source = CsvRowSource::open(table, {}, &error);
        const MergeRunResult r = mergeToPdf(design, *source, dir.filePath(QStringLiteral("a.pdf")),
                                            defaultMergeImposition(), quiet);
        if (r.end != RowStreamEnd::Finished || r.rowsWritten != 2)
            state.SkipWithError("merge failed");
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MergeOneHugeCell)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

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
