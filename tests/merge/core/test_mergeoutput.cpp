// Outputs of a merge: every row imposed into a PDF (page count; the first and last card of a page
// scan as their rows after rasterising with pdftoppm), one file per row, rows that cannot be
// drawn reported and left out, and a cancelled run that leaves nothing behind.
#include "merge/core/csvtable.h"
#include "merge/core/mergeoutput.h"
#include "mergekit.h"
#include "qr/core/zxingdecode.h"
#include "support/pdftools.h"
#include "support/smalldisk.h"

#include "platform/core/picturebudget.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records what the run reports; stops after `stopAfter` rows when that is set.
class Recorder : public MergeMonitor {
  public:
    // With stopAfter at 3 the answer is true at 1 and 2 and false from 3 on; at 0 the run is never
    // stopped. lastDone is set first, so it also holds the count at which a run was stopped.
    bool keepGoing(qint64 rowsDone, qint64, qint64) override {
        lastDone = rowsDone;
        return stopAfter == 0 || rowsDone < stopAfter;
    }
    void rowFailed(qint64 row, const QString& reason) override { failed.emplace_back(row, reason); }
    qint64 stopAfter = 0;
    qint64 lastDone = 0;
    std::vector<std::pair<qint64, QString>> failed;
};

// Each test gets its own temporary folder, where the table, the outputs and the rasterised pages
// lie side by side. rasterise() looks for its pages in that folder, and the cancel test lists it
// to see what a run left.
class MergeOutput : public ::testing::Test {
  protected:
    void SetUp() override { ensureGuiApplication(); }

    std::unique_ptr<CsvRowSource> table(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("data.csv"));
        EXPECT_TRUE(writeFile(path, bytes));
        QString error;
        auto source = CsvRowSource::open(path, {}, &error);
        EXPECT_TRUE(source) << error.toStdString();
        return source;
    }
    // Pages of a PDF rasterised at `dpi`, by pdftoppm.
    std::vector<QImage> rasterise(const QString& pdf, int dpi) {
        // pdftoppm writes one PNG a page under this prefix, with page numbers padded to equal
        // width, so sorting by name gives page order. Any page*.png in the folder is picked up, so
        // a test that rasterises twice must remove the first pages before the second call.
        const QString prefix = dir.filePath(QStringLiteral("page"));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                                       QStringLiteral("-png"), pdf, prefix});
        std::vector<QImage> pages;
        const QStringList files =
            QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
        for (const QString& file : files)
            pages.emplace_back(dir.filePath(file));
        return pages;
    }
    QTemporaryDir dir;
    MergeDesign design = guestCard();
    Recorder monitor;
};

// Where the cards of a default page lie, in pixels of a raster at `dpi`, in row order.
std::vector<QRect> cardPlaces(int dpi) {
    const PageImposition page = defaultMergeImposition();
    // Only the metrics of the page are needed, so a PDF writer with the resolution and layout of
    // the default page is set up on /dev/null and nothing is drawn. printSheetRects() then gives
    // the places for cards of 270 x 150, the size of guestCard().
    QPdfWriter probe(QStringLiteral("/dev/null"));
    probe.setResolution(page.Dpi);
    probe.setPageLayout(page.Page);
    std::vector<QRect> rects =
        printSheetRects(printerPageOf(probe), page.Margins, QSize(270, 150), page.Mode);
    // Top first, then left: the order in which rows fill the page.
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    });
    // From the writer's pixels to those of the raster. With a writer at 300 dpi and a raster at
    // 200, f is 2/3 and a card at 900 lies at about 600.
    const double f = double(dpi) / probe.logicalDpiX();
    for (QRect& r : rects)
        r = QRect(QPoint(int(r.left() * f), int(r.top() * f)),
                  QSize(int(r.width() * f), int(r.height() * f)));
    return rects;
}

} // namespace

TEST_F(MergeOutput, ImposedPdfHasEveryRowInOrderAndItsCardsScan) {
    auto source = table(guestTable(25));
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    const MergeRunResult result =
        mergeToPdf(design, *source, pdf, defaultMergeImposition(), monitor);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    EXPECT_EQ(result.rowsWritten, 25);
    EXPECT_EQ(monitor.lastDone, 25);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const std::vector<QImage> pages = rasterise(pdf, 200);
    // 10 + 10 + 5 rows. A third column would need 27 cm of the 20 there are, a sixth row 30 cm of
    // 28.7.
    ASSERT_EQ(pages.size(), 3u) << "2 x 5 cards of 9 x 5 cm on A4 inside 0.5 cm margins";
    const std::vector<QRect> places = cardPlaces(200);
    ASSERT_EQ(places.size(), 10u);
#ifdef QLR_HAVE_ZXING
    // The first and last card of the first and the last page.
    const struct {
        // Page and place count from 0, rows from 1, ten to a page: page 2, place 4 is row 2 x 10 +
        // 4 + 1 = 25.
        size_t page, place;
        int row;
    } checks[] = {{0, 0, 1}, {0, 9, 10}, {2, 0, 21}, {2, 4, 25}};
    for (const auto& c : checks) {
        // Cut to one place, so that the decoder sees the code of a single card and a card in the
        // wrong place is noticed.
        const QImage card = pages[c.page].copy(places[c.place]);
        EXPECT_EQ(decodeQrBytes(card), guestLink(QStringLiteral("guest-%1").arg(c.row)).toUtf8())
            << "page " << c.page + 1 << ", row " << c.row;
    }
    // The last page holds five cards: the sixth place is empty paper.
    EXPECT_FALSE(decodeQrBytes(pages[2].copy(places[5])));
#endif
}

// A 10-up product of 9 x 5 cm cards with gaps: 25 rows fill 3 pages, positions 1 to 25 in the
// product's order; a start position shifts the rows on the first page only.
TEST_F(MergeOutput, RowsFillTheLabelsOfAProductInItsOrder) {
    LabelProduct product;
    product.Brand = u"Test"_s, product.Part = u"Cards"_s, product.PaperId = u"A4"_s;
    const double mm = 72 / 25.4;
    product.Paper = QSizeF(210 * mm, 297 * mm);
    LabelFrame frame;
    frame.Width = 90 * mm, frame.Height = 50 * mm;
    // Two columns and five rows, the first label 12 mm from the left and 20 mm from the top, then
    // steps of 95 and 52 mm. With labels of 90 x 50 mm this leaves gaps of 5 and 2 mm.
    frame.Layouts.push_back({2, 5, 12 * mm, 20 * mm, 95 * mm, 52 * mm});
    product.Frames.push_back(frame);
    PageImposition page{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                        {},
                        FillMode::None,
                        300,
                        {}};
    page.Stock.Product = product;
    // Where position k (from 0) lies at 200 dpi.
    auto place = [&](int k) {
        // Works the layout out again in millimetres, apart from the merge, so that a mistake there
        // shows. Position 9 is column 1, row 4: 12 + 95 = 107 mm from the left and 20 + 4 x 52 =
        // 228 mm from the top.
        const double px = 200 / 25.4;
        return QRectF((12 + (k % 2) * 95) * px, (20 + (k / 2) * 52) * px, 90 * px, 50 * px)
            .toRect();
    };
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const struct {
        // Counts from 1, unlike the positions. Start 4 leaves positions 0 to 2 of the first page
        // empty, so that page takes rows 1 to 7, the second 8 to 17 and the third 18 to 25 at
        // positions 0 to 7; position 8 is empty.
        int start;
        int pages;
        std::vector<std::tuple<size_t, int, int>> cards; // page, position, row (0: empty)
    } cases[] = {{1, 3, {{0, 0, 1}, {0, 9, 10}, {1, 0, 11}, {2, 0, 21}, {2, 4, 25}, {2, 5, 0}}},
                 {4, 3, {{0, 2, 0}, {0, 3, 1}, {0, 9, 7}, {1, 0, 8}, {2, 7, 25}, {2, 8, 0}}}};
    for (const auto& c : cases) {
        page.Stock.StartAt = c.start;
        auto source = table(guestTable(25));
        const QString pdf = dir.filePath(u"labels%1.pdf"_s.arg(c.start));
        const MergeRunResult result = mergeToPdf(design, *source, pdf, page, monitor);
        ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
        EXPECT_EQ(result.rowsWritten, 25);
        // rasterise() would count pages left by the case before along with these if this PDF had
        // fewer.
        for (const QString& old : QDir(dir.path()).entryList({u"page*.png"_s}, QDir::Files))
            QFile::remove(dir.filePath(old));
        const std::vector<QImage> pages = rasterise(pdf, 200);
        ASSERT_EQ(int(pages.size()), c.pages) << "start " << c.start;
#ifdef QLR_HAVE_ZXING
        for (const auto& [pageIndex, position, row] : c.cards) {
            const std::optional<QByteArray> read =
                decodeQrBytes(pages[pageIndex].copy(place(position)));
            if (row == 0)
                EXPECT_FALSE(read) << "page " << pageIndex + 1 << ", position " << position + 1;
            else
                EXPECT_EQ(read, guestLink(u"guest-%1"_s.arg(row)).toUtf8())
                    << "start " << c.start << ", page " << pageIndex + 1 << ", position "
                    << position + 1;
        }
#endif
    }
}

// Two 10 cm columns fit exactly in 21 - 2 x 0.5 cm; the PDF's A4 page of 595 pt is 0.1 mm
// narrower and still takes them: 120 badges of 10 x 7 cm on 15 pages of 2 x 4.
TEST_F(MergeOutput, BadgesThatFitExactlyFillTheDefaultPage) {
    MergeDesign badge;
    // A 9 x 5 cm card is 270 x 150, 30 units to the centimetre, so 10 x 7 cm is 300 x 210.
    badge.scene.Size = QSize(300, 210);
    // The scene and the list of elements run in parallel, so both get the matching entry.
    badge.scene.Elements.push_back(design.scene.Elements[0]);
    badge.elements.push_back(design.elements[0]);
    auto source = table(guestTable(120));
    const QString pdf = dir.filePath(QStringLiteral("badges.pdf"));
    const MergeRunResult result =
        mergeToPdf(badge, *source, pdf, defaultMergeImposition(), monitor);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    EXPECT_EQ(result.rowsWritten, 120);
    // Eight to a page: 120 / 8 = 15. If the narrower page cost a column, four to a page would make
    // 30.
    EXPECT_EQ(pdfPageCount(pdf), 15);
}

TEST_F(MergeOutput, APictureOfTheDesignIsStoredOnceForEveryCard) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    // A logo decoded for the size the card shows it, as after opening the project.
    QImage logo(200, 150, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "JPEG"));
    ImageProps picture;
    picture.Stretch = true;
    // Decoded for 40 x 30, while the stored JPEG has 200 x 150. The checks below expect the PDF to
    // take the stored one.
    picture.Picture = *TPicture::fromStored(jpeg, QStringLiteral("TJPEGImage"))
                           ->decodedFor(QSize(40, 30), kPicturePixelBudget);
    design.scene.Elements.push_back({"TImage", "ID2", {12, 100, 40, 30}, picture});
    design.elements.push_back({3, QStringLiteral("Изображение_3")});

    auto source = table(guestTable(12));
    const QString pdf = dir.filePath(QStringLiteral("logos.pdf"));
    const MergeRunResult result =
        mergeToPdf(design, *source, pdf, defaultMergeImposition(), monitor);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    // The cards on both pages share one picture object: stored once, drawn twelve times, once for
    // each card.
    EXPECT_EQ(storedPictureCount(pdf), 1);
    const std::vector<PdfImageRow> drawn = pdfImageList(pdf);
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_EQ(drawn[0].size, QSize(200, 150)); // its own pixels
    EXPECT_EQ(drawn[0].encoding, QStringLiteral("jpeg"));
    // Two pages of cards, one JPEG: the logo's bytes once in the file.
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Finding the very bytes shows that the JPEG is passed on as it is, neither encoded again nor
    // wrapped in another compression.
    EXPECT_EQ(written.readAll().count(jpeg), 1);
    // The document's title is the file name without its extension.
    EXPECT_EQ(pdfInfo(pdf).value(QStringLiteral("Title")), QStringLiteral("logos"));
}

TEST_F(MergeOutput, RowsThatCannotBeDrawnAreReportedAndTheRunGoesOn) {
    QByteArray bytes = guestTable(4);
    // A QR code holds at most 2953 bytes of such text, so 3000 cannot be drawn. They are still
    // under kMergedQrFieldMaxChars, so the row is not left out early for its length but fails when
    // its code is drawn.
    bytes.replace("guest-2", QByteArray(3000, 'x'));
    bytes.replace("Гость 3;guest-3", "Гость 3;"); // an empty value still makes a card
    auto source = table(bytes);
    const MergeRunResult result =
        mergeToRowFiles(design, *source, dir.filePath(QStringLiteral("out/{#}.png")), monitor);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    EXPECT_EQ(result.rowsWritten, 3);
    EXPECT_EQ(result.rowsFailed, 1);
    ASSERT_EQ(monitor.failed.size(), 1u);
    EXPECT_EQ(monitor.failed[0].first, 2);
    EXPECT_TRUE(monitor.failed[0].second.contains(QStringLiteral("QR код не нарисован")));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"1.png", "3.png", "4.png"}));
}

TEST_F(MergeOutput, OneFilePerRowNamedByItsFields) {
    QByteArray bytes = guestTable(3);
    bytes.replace("Гость 3", "Гость 1"); // same name twice
    auto source = table(bytes);
    const QString pattern = dir.filePath(QStringLiteral("cards/{Имя}.png"));
    const MergeRunResult result = mergeToRowFiles(design, *source, pattern, monitor);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    const QDir cards(dir.filePath(QStringLiteral("cards")));
    // The later row gets the number. A space sorts before a dot, so the numbered file comes first
    // in the list.
    EXPECT_EQ(cards.entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Гость 1 (2).png", "Гость 1.png", "Гость 2.png"}));
    const QImage first(cards.filePath(QStringLiteral("Гость 1.png")));
    // With no resolution asked for, one unit of the sheet is one pixel.
    EXPECT_EQ(first.size(), QSize(270, 150));
#ifdef QLR_HAVE_ZXING
    EXPECT_EQ(decodeQrBytes(first), guestLink(QStringLiteral("guest-1")).toUtf8());
    // Decoding both files shows which row landed under which name: the first kept the plain one,
    // the third got (2).
    EXPECT_EQ(decodeQrBytes(QImage(cards.filePath(QStringLiteral("Гость 1 (2).png")))),
              guestLink(QStringLiteral("guest-3")).toUtf8());
#endif

    // PDF and SVG cards are the sheet's own documents; pictures come at the resolution asked for.
    const struct {
        const char* pattern;
        QByteArray starts;
    } documents[] = {{"pdf/{#}.pdf", "%PDF"}, {"svg/{#}.svg", "<?xml"}};
    for (const auto& d : documents) {
        auto again = table(guestTable(2));
        ASSERT_EQ(
            mergeToRowFiles(design, *again, dir.filePath(QString::fromUtf8(d.pattern)), monitor)
                .end,
            RowStreamEnd::Finished);
        QFile file(dir.filePath(QString::fromUtf8(d.pattern).replace(u"{#}"_s, u"2"_s)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << d.pattern;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(d.starts)) << d.pattern;
        // An XML declaration can open any XML document, so the SVG has to show its root element as
        // well; for the PDF the first half is already true.
        EXPECT_TRUE(!bytes.startsWith("<?xml") || bytes.contains("<svg")) << d.pattern;
    }
    auto fine = table(guestTable(1));
    ASSERT_EQ(
        mergeToRowFiles(design, *fine, dir.filePath(QStringLiteral("fine/{#}.png")), monitor, 300)
            .end,
        RowStreamEnd::Finished);
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("fine/1.png"))).size(),
              QSize(qRound(270 * 300 / SheetDpi), qRound(150 * 300 / SheetDpi)));

    auto bad = table(guestTable(2));
    const MergeRunResult unknown =
        mergeToRowFiles(design, *bad, dir.filePath(QStringLiteral("{#}.docx")), monitor);
    EXPECT_EQ(unknown.end, RowStreamEnd::Failed);
    EXPECT_TRUE(unknown.error.contains(QStringLiteral("{#}.docx")));
}

TEST_F(MergeOutput, CancelLeavesNothingBehind) {
    // A PDF that was there before stays as it was.
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    ASSERT_TRUE(writeFile(pdf, "old"));
    // Stays set for the row files further down, so both runs stop at 3 of 40 rows.
    monitor.stopAfter = 3;
    auto source = table(guestTable(40));
    EXPECT_EQ(mergeToPdf(design, *source, pdf, defaultMergeImposition(), monitor).end,
              RowStreamEnd::Cancelled);
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old content must survive, so a new PDF may take the target's place only once its run has
    // finished.
    EXPECT_EQ(old.readAll(), QByteArray("old"));

    // Row files: no file, no staging folder, no folder the run made.
    auto rows = table(guestTable(40));
    EXPECT_EQ(
        mergeToRowFiles(design, *rows, dir.filePath(QStringLiteral("new/cards/{#}.png")), monitor)
            .end,
        RowStreamEnd::Cancelled);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"cards.pdf", "data.csv"}));
}

TEST_F(MergeOutput, FullDiskSaysSoAndLeavesNothingBehind) {
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    auto source = table(guestTable(60));
    const MergeRunResult pdf =
        mergeToPdf(design, *source, disk.path(u"all.pdf"_s), defaultMergeImposition(), monitor);
    // Failed, not Finished with rows missing: running out of space ends the whole run.
    EXPECT_EQ(pdf.end, RowStreamEnd::Failed);
    EXPECT_TRUE(pdf.error.contains(u"«%1»"_s.arg(disk.path(u"all.pdf"_s))))
        << pdf.error.toStdString();
    EXPECT_TRUE(pdf.error.contains(u"нет свободного места"_s)) << pdf.error.toStdString();

    auto rows = table(guestTable(60));
    const MergeRunResult files =
        mergeToRowFiles(design, *rows, disk.path(u"cards/{#}.png"_s), monitor);
    EXPECT_EQ(files.end, RowStreamEnd::Failed);
    EXPECT_TRUE(files.error.contains(u"нет свободного места"_s)) << files.error.toStdString();
    // Both runs wrote to this disk, so an empty listing, hidden entries included, covers the
    // unfinished PDF as well as the staging folder and the cards folder.
    EXPECT_TRUE(QDir(disk.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}
