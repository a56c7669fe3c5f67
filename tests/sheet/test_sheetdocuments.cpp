// The sheet as PDF, SVG and high-resolution pictures, read back by independent readers:
// poppler for PDF, Qt's SVG renderer, ZXing for the symbols.
#include "platform/core/picturebudget.h"
#include "qrcheck.h"
#include "richscene.h"
#include "sheet/core/outputfiles.h"
#include "sheet/core/sheetdocuments.h"
#include "support/pdftools.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kSheetDpi = 76.2;

QRectF onDevice(const QRect& sheetRect, double dpi) {
    const double k = dpi / kSheetDpi;
    return {sheetRect.x() * k, sheetRect.y() * k, sheetRect.width() * k, sheetRect.height() * k};
}

QRect withBorder(const QRectF& r, const QImage& raster) {
    return r.toAlignedRect().adjusted(-8, -8, 8, 8) & raster.rect();
}

// Largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace

class SheetDocuments : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        rich = new RichScene(richScene());
        QString error;
        written = writeSheetPdf(rich->scene, pdfPath(), &error);
        EXPECT_TRUE(written) << error.toStdString();
    }
    static void TearDownTestSuite() {
        delete rich;
        delete dir;
    }
    static QString pdfPath() { return dir->filePath(u"rich.pdf"_s); }

    static inline QTemporaryDir* dir = nullptr;
    static inline RichScene* rich = nullptr;
    static inline bool written = false;
};

TEST_F(SheetDocuments, PdfRasterisedAt300And600DpiHoldsCrispSymbolsThatDecode) {
    ASSERT_TRUE(written);
    ASSERT_EQ(rich->qrs.size(), 3u);
    for (int dpi : {300, 600}) {
        const QImage page = rasterisePdf(pdfPath(), dpi);
        ASSERT_FALSE(page.isNull()) << dpi;
        // A PDF page is the sheet rounded to whole points.
        EXPECT_NEAR(page.width(), 12 / 2.54 * dpi, dpi / 72.0 + 1);
        EXPECT_NEAR(page.height(), 8 / 2.54 * dpi, dpi / 72.0 + 1);
        for (const RichQr& qr : rich->qrs) {
            const QRectF symbol = onDevice(qr.symbol, dpi);
            EXPECT_TRUE(symbolIsCrisp(page, symbol, qr)) << dpi << " dpi";
            EXPECT_TRUE(symbolDecodes(page, withBorder(symbol, page), qr.payload)) << dpi << " dpi";
        }
    }
}

TEST_F(SheetDocuments, PdfKeepsSelectableTextEmbeddedFontsAndThePhotoAsLoaded) {
    ASSERT_TRUE(written);
    const ToolRun text = runTool(u"pdftotext"_s, {pdfPath(), u"-"_s});
    ASSERT_EQ(text.exitCode, 0) << text.err.constData();
    for (const QString& caption : rich->captions)
        EXPECT_TRUE(QString::fromUtf8(text.out).contains(caption)) << text.out.constData();

    const ToolRun fonts = runTool(u"pdffonts"_s, {pdfPath()});
    ASSERT_EQ(fonts.exitCode, 0) << fonts.err.constData();
    const QStringList rows = QString::fromUtf8(fonts.out).split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_GE(rows.size(), 2) << fonts.out.constData(); // the two faces of the captions
    for (const QString& row : rows) {
        const QStringList columns = row.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 6) << row.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], u"yes"_s) << "not embedded: " << row.toStdString();
    }
    EXPECT_TRUE(fonts.out.contains("DejaVuSans-Bold")) << fonts.out.constData();
    EXPECT_TRUE(fonts.out.contains("DejaVuSerif-Italic")) << fonts.out.constData();

    // The only picture of the page is the photo, at its own 160 x 120 pixels and with exactly
    // the pixels its JPEG decodes to: stored as its own JPEG bytes.
    const std::vector<PdfImageRow> stored = pdfImageList(pdfPath());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].encoding, u"jpeg"_s);
    const std::vector<QImage> pictures = embeddedPictures(pdfPath());
    ASSERT_EQ(pictures.size(), 1u);
    const QImage original =
        QImage::fromData(rich->photoJpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(pictures[0].size(), original.size());
    EXPECT_LE(largestDifference(pictures[0], original), 1);
}

TEST_F(SheetDocuments, ImposedPageStoresThePhotoOnceForAllItsCopies) {
    // As after opening a project: the photo decoded for the size it is shown at, so that a
    // document, which keeps its own pixels, has to decode it again.
    SheetScene scene = rich->scene;
    for (ControlRecord& control : scene.Elements)
        if (auto* image = std::get_if<ImageProps>(&control.Props))
            image->Picture = *TPicture::fromStored(rich->photoJpeg, u"TJPEGImage"_s)
                                  ->decodedFor(rich->photo.size(), kPicturePixelBudget);
    // Three copies of the 12 x 8 cm sheet fit on A4 inside 1 cm margins.
    const PageImposition page{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                              {1, 1, 1, 1},
                              FillMode::Maximal};
    const QString path = dir->filePath(u"imposed.pdf"_s);
    QString error;
    ASSERT_TRUE(writeImposedPdf(scene, page, path, &error)) << error.toStdString();
    const ToolRun text = runTool(u"pdftotext"_s, {path, u"-"_s});
    EXPECT_EQ(QString::fromUtf8(text.out).count(rich->captions.first()), 3) << text.out.constData();
    EXPECT_EQ(storedPictureCount(path), 1);
    const std::vector<PdfImageRow> pictures = pdfImageList(path);
    ASSERT_EQ(pictures.size(), 3u);
    for (const PdfImageRow& picture : pictures) {
        EXPECT_EQ(picture.size, QSize(160, 120)); // its own pixels
        EXPECT_EQ(picture.encoding, u"jpeg"_s);   // as its file has them
    }
}

TEST_F(SheetDocuments, SvgIsTheSheetInMillimetresAndItsSymbolsDecode) {
    const QString path = dir->filePath(u"rich.svg"_s);
    QString error;
    ASSERT_TRUE(writeSheetSvg(rich->scene, path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("width=\"120mm\" height=\"80mm\"")) << svg.left(400).constData();
    // Text stays text (written in runs of words).
    for (const QString& caption : rich->captions)
        for (const QString& word : caption.split(u' '))
            EXPECT_TRUE(QString::fromUtf8(svg).contains(word)) << word.toStdString();

    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    const int dpi = 300;
    QImage raster((QSizeF(rich->scene.Size) * dpi / kSheetDpi).toSize(), QImage::Format_RGB32);
    raster.fill(Qt::white);
    QPainter p(&raster);
    renderer.render(&p);
    p.end();
    for (const RichQr& qr : rich->qrs)
        EXPECT_TRUE(
            symbolDecodes(raster, withBorder(onDevice(qr.symbol, dpi), raster), qr.payload));
}

TEST_F(SheetDocuments, PictureAt300DpiHasItsSizeResolutionAndSnappedModules) {
    const double dpi = 300;
    const QImage picture = renderSheet(rich->scene, dpi / kSheetDpi);
    const QString path = dir->filePath(u"rich300.png"_s);
    QString error;
    ASSERT_TRUE(writePictureFile(picture, path, "png", &error)) << error.toStdString();
    const QImage read(path);
    // 12 x 8 cm at 300 dpi, and the PNG says so (pHYs in dots per metre).
    EXPECT_EQ(read.size(), QSize(qRound(12 * dpi / 2.54), qRound(8 * dpi / 2.54)));
    EXPECT_EQ(read.dotsPerMeterX(), qRound(dpi / 0.0254));
    EXPECT_EQ(read.dotsPerMeterY(), qRound(dpi / 0.0254));
    const QImage rgb = read.convertToFormat(QImage::Format_RGB32);
    for (const RichQr& qr : rich->qrs) {
        const QRectF symbol = onDevice(qr.symbol, dpi);
        EXPECT_TRUE(symbolIsCrisp(rgb, symbol, qr));
        EXPECT_TRUE(symbolDecodes(rgb, withBorder(symbol, rgb), qr.payload));
    }
}
