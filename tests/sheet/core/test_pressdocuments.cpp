// PDFs for a print shop read back with poppler: the page boxes, the artwork in the bleed, the
// crop marks outside it, and backs that land behind their fronts.
#include "app/core/programcommandline.h"
#include "sheet/core/exportcommand.h"
#include "sheet/core/sheetdocuments.h"
#include "support/craftedfiles.h"
#include "support/pdfboxes.h"
#include "support/guiapp.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

constexpr int kDpi = 300;
constexpr double kPxPerMm = kDpi / 25.4;

ShapeProps filled(TColor colour) {
    ShapeProps shape;
    shape.BrushColor = colour;
    shape.PenStyle = TPenStyle::psClear;
    return shape;
}

// An 85 x 55 mm red card: a green square in the middle (x 100..130, y 60..90 sheet pixels, three
// to the millimetre) and a blue band touching the left edge only.
SheetScene frontCard() {
    SheetScene scene;
    scene.Size = QSize(255, 165);
    scene.Color = 0x0000FF;
    scene.Elements.push_back({"TShape", "Shape1", {100, 60, 30, 30}, filled(0x00FF00)});
    scene.Elements.push_back({"TShape", "Shape2", {0, 50, 15, 60}, filled(0xFF0000)});
    return scene;
}

SheetScene yellowCard(QSize size) {
    SheetScene scene;
    scene.Size = size;
    scene.Color = 0x00FFFF;
    return scene;
}

bool isBlack(QRgb c) {
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
}

// The colour of a raster at `mm` from its top-left corner.
QColor at(const QImage& page, QPointF mm) {
    return page.pixelColor(int(mm.x() * kPxPerMm), int(mm.y() * kPxPerMm));
}

class PressDocuments : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureGuiApplication();
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PressDocuments, BleedAndCropMarksOfASingleCard) {
    const QString path = dir.filePath(QStringLiteral("card.pdf"));
    QString error;
    ASSERT_TRUE(writeSheetPdf(frontCard(), path, &error, {{3, true, DuplexFlip::LongEdge}, {}}))
        << error.toStdString();
    const QMap<QString, QRectF> boxes = pdfPageBoxesMm(path, 1);
    ASSERT_TRUE(boxes.contains(QStringLiteral("TrimBox")) &&
                boxes.contains(QStringLiteral("BleedBox")));
    const QRectF media = boxes[QStringLiteral("MediaBox")];
    const QRectF trim = boxes[QStringLiteral("TrimBox")];
    const QRectF bleed = boxes[QStringLiteral("BleedBox")];
    EXPECT_NEAR(trim.width(), 85, 0.1);
    EXPECT_NEAR(trim.height(), 55, 0.1);
    EXPECT_NEAR(bleed.width(), 91, 0.1);
    EXPECT_NEAR(bleed.height(), 61, 0.1);
    EXPECT_NEAR(trim.left() - bleed.left(), 3, 0.1);
    EXPECT_NEAR(bleed.bottom() - trim.bottom(), 3, 0.1);
    // Room for the marks: 1 mm beyond the bleed, 4 mm long.
    EXPECT_NEAR(media.width(), 85 + 2 * 8, 0.4);

    const std::vector<QImage> pages = rasterisePdfPages(path, kDpi);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    // The trim's top-left corner on the raster (y of a raster runs down from the media's top).
    const QPointF t(trim.left() - media.left(), media.bottom() - trim.bottom());
    // The card's colour fills the bleed all round.
    for (const QPointF off : {QPointF(-1.5, -1.5), QPointF(42, -1.5), QPointF(86.5, 27),
                              QPointF(86.5, 56.5), QPointF(42, 56.5), QPointF(-1.5, 10)})
        EXPECT_EQ(at(page, t + off), QColor(Qt::red)) << off.x() << "," << off.y();
    // The band that touches the left edge runs on through the bleed.
    EXPECT_EQ(at(page, t + QPointF(-1.5, 27)), QColor(Qt::blue));
    // The green square stays where it is on the card: 33.3..43.3 mm across, 20..30 mm down.
    EXPECT_EQ(at(page, t + QPointF(34, 21)), QColor(Qt::green));
    EXPECT_EQ(at(page, t + QPointF(42.8, 29.5)), QColor(Qt::green));
    EXPECT_EQ(at(page, t + QPointF(32.8, 25)), QColor(Qt::red));
    EXPECT_EQ(at(page, t + QPointF(43.8, 25)), QColor(Qt::red));
    // Crop marks: black only outside the bleed, and one on the top trim line left of the card.
    const QRect bleedPx(int((t.x() - 3) * kPxPerMm) - 1, int((t.y() - 3) * kPxPerMm) - 1,
                        int(91 * kPxPerMm) + 2, int(61 * kPxPerMm) + 2);
    int black = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (isBlack(page.pixel(x, y))) {
                ++black;
                ASSERT_FALSE(bleedPx.contains(x, y)) << "a mark inside the bleed at " << x << ","
                                                     << y;
            }
    EXPECT_GT(black, 8 * 4 * 2); // eight marks of about 47 pixels
    bool markOnTopLine = false;
    const int markY = int(t.y() * kPxPerMm);
    for (int y = markY - 2; y <= markY + 2; ++y)
        markOnTopLine |= isBlack(page.pixel(int((t.x() - 6) * kPxPerMm), y));
    EXPECT_TRUE(markOnTopLine);
}

TEST_F(PressDocuments, ASingleCardWithABackHasTwoPagesAlike) {
    const QString path = dir.filePath(QStringLiteral("two.pdf"));
    const SheetScene front = frontCard();
    QString error;
    ASSERT_TRUE(writeSheetPdf(front, path, &error,
                              {{2, false, DuplexFlip::LongEdge}, yellowCard(front.Size)}))
        << error.toStdString();
    const std::vector<QImage> pages = rasterisePdfPages(path, kDpi);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(at(pages[0], {20, 20}), QColor(Qt::red));
    EXPECT_EQ(at(pages[1], {20, 20}), QColor(Qt::yellow));
    EXPECT_EQ(at(pages[1], {1, 1}), QColor(Qt::yellow)) << "the back has its bleed too";
    const QMap<QString, QRectF> first = pdfPageBoxesMm(path, 1);
    const QMap<QString, QRectF> second = pdfPageBoxesMm(path, 2);
    EXPECT_EQ(second[QStringLiteral("TrimBox")], first[QStringLiteral("TrimBox")]);
    EXPECT_NEAR(second[QStringLiteral("BleedBox")].width(), 89, 0.1);
}

TEST_F(PressDocuments, TheBacksOfATenUpPageLieBehindTheirFronts) {
    // Ten 9 x 5 cm cards on A4 inside 0.5 cm margins; the back is yellow, the front red.
    SheetScene front = frontCard();
    front.Size = QSize(270, 150);
    const PageImposition imposition{
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
        {0.5, 0.5, 0.5, 0.5},
        FillMode::Maximal,
        kPdfUnitsPerInch,
        {},
        {0, true, DuplexFlip::LongEdge}};
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QString error;
    ASSERT_TRUE(writeImposedPdf(front, imposition, path, &error, yellowCard(front.Size)))
        << error.toStdString();
    const std::vector<QImage> pages = rasterisePdfPages(path, kDpi);
    ASSERT_EQ(pages.size(), 2u);
    const double pageWidth = pages[0].width() / kPxPerMm;
    int fronts = 0;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 5; ++r) {
            // The card in column c, row r, from 0.5 cm; its back after a turn over the long edge.
            const QRectF card(5 + c * 90, 5 + r * 50, 90, 50);
            const QPointF inFront = card.topLeft() + QPointF(10, 10);
            const QPointF behind(pageWidth - inFront.x(), inFront.y());
            fronts += at(pages[0], inFront) == QColor(Qt::red);
            EXPECT_EQ(at(pages[1], behind), QColor(Qt::yellow)) << "row " << r << ", column " << c;
        }
    EXPECT_EQ(fronts, 10);
    // Mirrored, the backs leave a 2.5 cm strip on the left (the fronts' right margin).
    EXPECT_EQ(at(pages[1], {15, 100}), QColor(Qt::white));
    // Marks stay in the margins: none where the cards meet.
    EXPECT_FALSE(isBlack(at(pages[0], {96, 55}).rgb()));
    EXPECT_TRUE(pdfPageBoxesMm(path, 2).contains(QStringLiteral("TrimBox")));
}

TEST_F(PressDocuments, TheExportCommandTakesBleedMarksAndABack) {
    auto project = [&](const char* name, QSize sheet) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(crafted::projectFile(sheet, {}));
        return path;
    };
    const QString front = project("front.qlrdoc", QSize(255, 165));
    const QString back = project("back.qlrdoc", QSize(255, 165));
    const QString narrow = project("narrow.qlrdoc", QSize(240, 165));
    auto run = [&](QStringList args, QString* err) {
        QString out;
        QTextStream o(&out), e(err);
        return runCommandLineMode(
            runExportCommandLine, parseCommandLine(args, programCommandLine()), o, e);
    };
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    QString err;
    ASSERT_EQ(run({QStringLiteral("--export"), pdf, front, QStringLiteral("--bleed"),
                   QStringLiteral("3"), QStringLiteral("--crop-marks"), QStringLiteral("--back"),
                   back},
                  &err),
              0)
        << err.toStdString();
    EXPECT_EQ(rasterisePdfPages(pdf, 50).size(), 2u);
    EXPECT_NEAR(pdfPageBoxesMm(pdf, 2)[QStringLiteral("BleedBox")].width(), 91, 0.1);

    const struct {
        QStringList args;
        int exit;
        const char* says;
    } refused[] = {
        {{QStringLiteral("--bleed"), QStringLiteral("7")}, 2, "--bleed: ожидается вылет от 0 до 5"},
        {{QStringLiteral("--duplex"), QStringLiteral("short")}, 2, "вместе с «--back»"},
        {{QStringLiteral("--back"), narrow}, 1, "не совпадает с лицом"},
        {{QStringLiteral("--back"), dir.filePath(QStringLiteral("none.qlrdoc"))}, 1, "none.qlrdoc"},
    };
    for (const auto& r : refused) {
        const QString out = dir.filePath(QStringLiteral("refused.pdf"));
        err.clear();
        EXPECT_EQ(run(QStringList{QStringLiteral("--export"), out, front} + r.args, &err), r.exit)
            << r.says;
        EXPECT_TRUE(err.contains(QString::fromUtf8(r.says))) << err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    err.clear();
    EXPECT_EQ(run({QStringLiteral("--export"), dir.filePath(QStringLiteral("card.png")), front,
                   QStringLiteral("--crop-marks")},
                  &err),
              2);
    EXPECT_TRUE(err.contains(QStringLiteral("только у PDF"))) << err.toStdString();
}
