// ID cards with a photo per row: the real program merges rows, each with its own 2-megapixel
// JPEG photo (every one different), into one imposed A4 PDF. Reports rows per second and the
// program's own peak resident memory (read by wait4 when it ends), the PDF's size and the size
// of the photos' JPEG files together (each photo's bytes are written into the PDF once).
// The photos are made once per process, before the first measured run.
#include "merge/core/mergekit.h"
#include "support/programrun.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A 1600 x 1250 picture unlike every other: gradients whose colours and angle follow `n`.
QImage photo(int n) {
    QImage image(1600, 1250, QImage::Format_RGB32);
    const double angle = n * 0.37;
    const double cx = std::cos(angle), cy = std::sin(angle);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double t = (x * cx + y * cy) / 2000.0;
            line[x] = qRgb(int(128 + 120 * std::sin(t * 6 + n)), (x / 7 + n * 13) & 0xFF,
                           int(128 + 120 * std::cos(t * 4 - n * 0.5)));
        }
    }
    return image;
}

// The photos, the table naming them and the ID card's project, made once.
struct PhotoFixture {
    explicit PhotoFixture(int rows) {
        QDir(dir.path()).mkpath(QStringLiteral("photos"));
        QByteArray table = "Имя;Фото\n";
        for (int i = 1; i <= rows; ++i) {
            const QString name = QStringLiteral("photos/%1.jpg").arg(i);
            photo(i).save(dir.filePath(name), "JPEG", 85);
            photoBytes += QFileInfo(dir.filePath(name)).size();
            table += "Сотрудник " + QByteArray::number(i) + ";" + name.toUtf8() + "\n";
        }
        writeFile(dir.filePath(QStringLiteral("staff.csv")), table);
        MergeDesign design = guestCard();
        design.scene.Elements.pop_back(); // the caption and the photo, no QR code
        design.elements.pop_back();
        design.scene.Elements[0].Bounds.Left = 120;
        QImage placeholder(8, 8, QImage::Format_RGB32);
        placeholder.fill(Qt::gray);
        ImageProps frame;
        frame.Stretch = frame.Proportional = true;
        frame.Picture = TPicture::fromImage(placeholder);
        design.scene.Elements.push_back({"TImage", "Image2", {10, 20, 80, 100}, frame});
        design.elements.push_back({3, QStringLiteral("Фото")});
        writeGuestProject(dir.filePath(QStringLiteral("id.qlrdoc")), design);
    }
    QTemporaryDir dir;
    qint64 photoBytes = 0; // of all the JPEG files together
};

void BM_PhotoMergeImposedPdf(benchmark::State& state) {
    static PhotoFixture fixture(int(state.range(0)));
    const QString pdf = fixture.dir.filePath(QStringLiteral("all.pdf"));
    double peak = 0;
    for (auto _ : state) {
        const MeasuredRun run = runProgramMeasured(
            {QStringLiteral("--export"), pdf, fixture.dir.filePath(QStringLiteral("id.qlrdoc")),
             QStringLiteral("--merge"), fixture.dir.filePath(QStringLiteral("staff.csv")),
             QStringLiteral("--photo"), QStringLiteral("Фото=Фото")},
            30 * 60 * 1000);
        if (run.exitCode != 0)
            state.SkipWithError(run.exitCode < 0 ? "the program crashed or did not finish"
                                                 : run.err.toUtf8().constData());
        peak = std::max(peak, run.peakMegabytes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_MB"] = peak;
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / 1e6;
    state.counters["photos_MB"] = double(fixture.photoBytes) / 1e6;
}
BENCHMARK(BM_PhotoMergeImposedPdf)->Arg(1000)->Unit(benchmark::kSecond)->UseRealTime();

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
