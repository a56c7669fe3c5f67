// A merge with a back: pages of fronts and of their backs alternate, each back (with the same
// row's values) behind its front after a turn over the long edge, with bleed and crop marks.
#include "merge/core/csvtable.h"
#include "merge/core/mergeoutput.h"
#include "mergekit.h"
#include "qr/core/zxingdecode.h"
#include "support/pdfboxes.h"

#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gathers the rows a merge could not write, each with its reason. It is handed to mergeToPdf and
// mergeToRowFiles, which report to a MergeMonitor while they run.
class QuietMonitor : public MergeMonitor {
  public:
    void rowFailed(qint64 row, const QString& reason) override { failed.emplace_back(row, reason); }
    std::vector<std::pair<qint64, QString>> failed;
};

QString backLink(const QString& value) {
    return u"https://example.org/back/"_s + value;
}

// The guest card's back: its link QR on the left, to the back address of the same row.
MergeDesign guestBack() {
    MergeDesign back = guestCard();
    // The pale green tells a back from a front in a rendered page; the second test looks for it in
    // the bleed.
    back.scene.Color = 0xE0FFE0;
    auto& qr = std::get<QrImageProps>(back.scene.Elements[1].Props);
    // The field and the composed payload are set to the same text, as they would be in a saved
    // design.
    qr.Qr.tx[0] = qr.Qr.tx1 = backLink(u"{Ссылка}"_s);
    // The symbol and the label trade sides, so that they do not lie over each other.
    back.scene.Elements[1].Bounds.Left = 10;
    back.scene.Elements[0].Bounds.Left = 150;
    return back;
}

} // namespace

TEST(MergeDuplex, ThirteenRowsWithBacksBehindTheirFronts) {
    ensureGuiApplication();
    QTemporaryDir dir;
    const QString data = dir.filePath(u"data.csv"_s);
    // Ten cards fit on a sheet, so thirteen rows fill one and leave three cards on the second,
    // which also tests the empty places.
    ASSERT_TRUE(writeFile(data, guestTable(13)));
    QString error;
    auto source = CsvRowSource::open(data, {}, &error);
    ASSERT_TRUE(source) << error.toStdString();
    PageImposition page = defaultMergeImposition();
    page.Press = {2, true, DuplexFlip::LongEdge};
    const MergeDesign front = guestCard();
    const MergeDesign back = guestBack();
    const QString pdf = dir.filePath(u"cards.pdf"_s);
    QuietMonitor monitor;
    const MergeRunResult result = mergeToPdf(front, *source, pdf, page, monitor, &back);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    // A card counts once, although both its sides were drawn.
    EXPECT_EQ(result.rowsWritten, 13);
    // The merge itself has been checked by now; what follows needs the PDF turned into pictures.
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty() ||
        QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm and pdfinfo (poppler-utils) are not installed";

    // Where the fronts lie: 9 x 5 cm cards with 2 mm of bleed on A4 inside 0.5 cm margins.
    QPdfWriter probe(u"/dev/null"_s);
    probe.setResolution(page.Dpi);
    probe.setPageLayout(page.Page);
    const ImposedPage places = imposeOn(probe, page, front.scene.Size);
    const size_t perPage = places.Positions.size();
    // Two cards and one gap are 2 x 90 + 4 = 184 mm wide, five cards and four gaps 5 x 50 + 4 x 4
    // = 266 mm high. Both fit in the 200 x 287 mm inside the margins.
    ASSERT_EQ(perPage, 10u) << "two columns of five, 4 mm apart";

    constexpr int kDpi = 200;
    const std::vector<QImage> pages = rasterisePdfPages(pdf, kDpi);
    ASSERT_EQ(pages.size(), 4u) << "front, back, front (three cards), back";
    // Places are measured in dots of page.Dpi; this factor turns them into pixels of the 200 dpi
    // pictures.
    const double f = double(kDpi) / page.Dpi;
    for (size_t sheet = 0; sheet < 2; ++sheet) {
        const QImage& fronts = pages[2 * sheet];
        const QImage& backs = pages[2 * sheet + 1];
        for (size_t i = 0; i < perPage; ++i) {
            const QRectF& copy = places.Positions[i].Copy;
            const QRect onFront(int(copy.left() * f), int(copy.top() * f), int(copy.width() * f),
                                int(copy.height() * f));
            // Turned over the long edge, the place behind is the mirror across the page's middle.
            const QRect behind(fronts.width() - onFront.right() - 1, onFront.top(),
                               onFront.width(), onFront.height());
            // On the second sheet, place 2 gives 10 + 2 + 1 = 13, the last row; place 3 gives 14
            // and must be empty.
            const int row = int(sheet * perPage + i) + 1;
#ifdef QLR_HAVE_ZXING
            const auto frontCode = decodeQrBytes(fronts.copy(onFront));
            const auto backCode = decodeQrBytes(backs.copy(behind));
            if (row > 13) {
                EXPECT_FALSE(frontCode) << "place " << i << " of the last page is empty";
                EXPECT_FALSE(backCode) << "and so is the place behind it";
                continue;
            }
            EXPECT_EQ(frontCode, guestLink(u"guest-%1"_s.arg(row)).toUtf8()) << "row " << row;
            EXPECT_EQ(backCode, backLink(u"guest-%1"_s.arg(row)).toUtf8()) << "row " << row;
#else
            (void)row;
            (void)behind;
#endif
        }
    }
    // Every page carries its boxes: the cards' block, and with 2 mm around it.
    for (int n = 1; n <= 4; ++n) {
        // Backs are checked like fronts, since a box that differed between the two sides would
        // make them trim differently.
        const QMap<QString, QRectF> boxes = pdfPageBoxesMm(pdf, n);
        ASSERT_TRUE(boxes.contains(u"TrimBox"_s)) << "page " << n;
        const QRectF trim = boxes[u"TrimBox"_s];
        const QRectF bleed = boxes[u"BleedBox"_s];
        EXPECT_NEAR(trim.width(), 2 * 90 + 4, 0.1) << "two cards and the gutter of two bleeds";
        EXPECT_NEAR(trim.height(), 5 * 50 + 4 * 4, 0.1);
        // 2 mm on each of two sides: 184 mm grows to 188 and 266 mm to 270.
        EXPECT_NEAR(bleed.width(), trim.width() + 4, 0.1);
        EXPECT_NEAR(bleed.height(), trim.height() + 4, 0.1);
    }
}

TEST(MergeDuplex, APdfPerRowHasTheRowsBackAsItsSecondPage) {
    ensureGuiApplication();
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString data = dir.filePath(u"data.csv"_s);
    ASSERT_TRUE(writeFile(data, guestTable(2)));
    QString error;
    auto source = CsvRowSource::open(data, {}, &error);
    ASSERT_TRUE(source) << error.toStdString();
    const MergeDesign back = guestBack();
    QuietMonitor monitor;
    // The row number names the files, 1.pdf and 2.pdf. Each has 1 mm of bleed and no crop marks.
    const MergeRunResult result = mergeToRowFiles(guestCard(), *source, dir.filePath(u"{#}.pdf"_s),
                                                  monitor, SheetDpi, {1, false}, &back);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    for (int row = 1; row <= 2; ++row) {
        const std::vector<QImage> pages =
            rasterisePdfPages(dir.filePath(u"%1.pdf"_s.arg(row)), 200);
        // The first page is the front and the second the back of the same row.
        ASSERT_EQ(pages.size(), 2u) << "row " << row;
#ifdef QLR_HAVE_ZXING
        EXPECT_EQ(decodeQrBytes(pages[1]), backLink(u"guest-%1"_s.arg(row)).toUtf8());
#endif
        // At 200 dpi 1 mm is nearly 8 pixels, so pixel 2, 2 lies in the bleed, outside the trimmed
        // card. The background colour has to reach that far.
        EXPECT_EQ(pages[1].pixelColor(2, 2), QColor(0xE0, 0xFF, 0xE0)) << "the back's bleed";
    }
}
