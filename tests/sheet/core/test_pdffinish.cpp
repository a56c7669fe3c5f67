// Finishing the PDFs Qt writes: JPEG pictures stored as their own bytes (read back by poppler:
// stored as jpeg, once per document, colours as Qt decodes them for CMYK, progressive,
// Adobe-marked and grey JPEGs), other pictures kept lossless, the document information, the page
// boxes, and a failed finishing leaving the target as it was.
#include "platform/core/picturebudget.h"
#include "sheet/core/pdffinish.h"
#include "sheet/core/sheetdocuments.h"
#include "support/pdftools.h"
#include "support/smalldisk.h"
#include "support/guiapp.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Smooth ramps with a few flat patches: what a JPEG keeps well.
QImage photoPixels(QSize size, bool grey = false) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int r = 255 * x / size.width(), g = 255 * y / size.height();
            image.setPixel(x, y, grey ? qRgb(r, r, r) : qRgb(r, g, 255 - r / 2));
        }
    return image;
}

QByteArray jpegOf(const QImage& image, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// `jpeg` with an Adobe segment (colour transform 1: YCbCr, as the data is) after its start.
QByteArray withAdobeMarker(QByteArray jpeg) {
    const QByteArray adobe("\xFF\xEE\x00\x0E"
                           "Adobe\x00\x64\x00\x00\x00\x00\x01",
                           16);
    return jpeg.insert(2, adobe);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A CMYK JPEG as Adobe's applications write it (values inverted, APP14 marker): a grey ramp
// over a black and a white block, made by Ghostscript's jpegcmyk device.
QByteArray cmykJpeg() {
    return fileBytes(QStringLiteral(QLR_SHEET_TEST_DATA "/cmyk-adobe.jpg"));
}

TPicture jpegPicture(const QByteArray& bytes) {
    return *TPicture::fromStored(bytes, u"TJPEGImage"_s);
}

// A sheet of the picture's own size in sheet pixels showing it whole.
SheetScene pictureSheet(const TPicture& picture, bool transparent = false) {
    SheetScene scene;
    scene.Title = u"Визитка"_s;
    scene.Size = picture.size();
    ImageProps image;
    image.Picture = picture;
    image.Stretch = true;
    image.Transparent = transparent;
    scene.Elements.push_back(
        {"TImage", "Image2", {0, 0, picture.width(), picture.height()}, image});
    return scene;
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

class PdfFinish : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureGuiApplication();
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(PdfFinish, JpegHeaderSaysWhatThePdfNeeds) {
    const QByteArray rgb = jpegOf(photoPixels({40, 30}));
    QByteArray arithmetic = rgb;
    arithmetic.replace("\xFF\xC0", "\xFF\xC9"); // the same frame, arithmetic coding
    struct Case {
        const char* name;
        QByteArray bytes;
        bool readable;
        int components;
        bool progressive;
        bool adobe;
    };
    const Case cases[] = {
        {"baseline", rgb, true, 3, false, false},
        {"progressive", jpegOf(photoPixels({40, 30}), true), true, 3, true, false},
        {"grey", jpegOf(photoPixels({40, 30}, true).convertToFormat(QImage::Format_Grayscale8)),
         true, 1, false, false},
        {"adobe", withAdobeMarker(rgb), true, 3, false, true},
        {"cmyk", cmykJpeg(), true, 4, false, true},
        {"arithmetic coding", arithmetic, false, 0, false, false},
        {"cut before its scan", rgb.left(rgb.indexOf("\xFF\xDA")), false, 0, false, false},
        {"png", QByteArray("\x89PNG\r\n\x1a\n", 8), false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<JpegHeader> header = readJpegHeader(c.bytes);
        ASSERT_EQ(header.has_value(), c.readable);
        if (!header)
            continue;
        EXPECT_EQ(header->Size, c.components == 4 ? QSize(48, 32) : QSize(40, 30));
        EXPECT_EQ(header->Components, c.components);
        EXPECT_EQ(header->Progressive, c.progressive);
        EXPECT_EQ(header->AdobeMarker, c.adobe);
    }
}

TEST_F(PdfFinish, JpegPhotosAreStoredAsTheyCameAndKeepTheirColours) {
    const QImage colour = photoPixels({96, 64});
    // Poppler turns CMYK into RGB with a model of real inks (black ink is not quite black) where
    // Qt takes the simple product, so CMYK is held to a looser bound; inverted, it would be off
    // by over 100.
    struct Case {
        const char* name;
        QByteArray jpeg;
        const char* colourSpace;
        double tolerance;
    };
    const Case cases[] = {
        {"baseline", jpegOf(colour), "rgb", 6},
        {"progressive", jpegOf(colour, true), "rgb", 6},
        {"adobe marker", withAdobeMarker(jpegOf(colour)), "rgb", 6},
        {"grey", jpegOf(photoPixels({96, 64}, true).convertToFormat(QImage::Format_Grayscale8)),
         "gray", 6},
        {"cmyk", cmykJpeg(), "cmyk", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.jpeg.isEmpty());
        const TPicture picture = jpegPicture(c.jpeg);
        const QString pdf = path(QString::fromLatin1(c.name) + u".pdf"_s);
        QString error;
        ASSERT_TRUE(writeSheetPdf(pictureSheet(picture), pdf, &error)) << error.toStdString();

        const std::vector<PdfImageRow> images = pdfImageList(pdf);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].encoding, u"jpeg"_s);
        EXPECT_EQ(images[0].colour, QLatin1String(c.colourSpace));
        EXPECT_EQ(images[0].size, picture.size());
        // The stored stream is the file itself, byte for byte.
        EXPECT_TRUE(fileBytes(pdf).contains(c.jpeg));

        // Drawn by poppler as Qt decodes the JPEG (an inverted CMYK would be a negative).
        const QImage expected =
            QImage::fromData(c.jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
        const ToolRun run =
            runTool(u"pdftoppm"_s, {u"-scale-to-x"_s, QString::number(expected.width()),
                                    u"-scale-to-y"_s, QString::number(expected.height()),
                                    u"-singlefile"_s, u"-png"_s, pdf, path(u"page"_s)});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QImage drawn = QImage(path(u"page.png"_s)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), expected.size());
        EXPECT_LT(meanDifference(drawn, expected), c.tolerance);
        if (c.colourSpace == std::string_view("cmyk")) { // its black and white blocks
            EXPECT_LT(qGray(drawn.pixel(6, 28)), 60);
            EXPECT_GT(qGray(drawn.pixel(40, 28)), 220);
        }
    }
}

TEST_F(PdfFinish, PngStaysLosslessAndATransparentJpegKeepsItsTransparentColour) {
    const QString pdf = path(u"lossless.pdf"_s);
    QString error;
    ASSERT_TRUE(
        writeSheetPdf(pictureSheet(TPicture::fromImage(photoPixels({64, 48}))), pdf, &error))
        << error.toStdString();
    std::vector<PdfImageRow> images = pdfImageList(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].encoding, u"image"_s);
    EXPECT_EQ(images[0].size, QSize(64, 48));

    // A JPEG whose left half is the colour of its bottom-left pixel, drawn transparent on a red
    // sheet: its bytes go in as they are, and a soft mask lets the sheet show through the left.
    QImage halves(64, 48, QImage::Format_RGB32);
    halves.fill(Qt::white);
    QPainter(&halves).fillRect(32, 0, 32, 48, QColor(20, 40, 200));
    const QByteArray bytes = jpegOf(halves);
    SheetScene scene = pictureSheet(jpegPicture(bytes), true);
    scene.Color = clRed;
    ASSERT_TRUE(writeSheetPdf(scene, pdf, &error)) << error.toStdString();
    images = pdfImageList(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].encoding, u"jpeg"_s);
    EXPECT_TRUE(fileBytes(pdf).contains(bytes));
    const ToolRun run =
        runTool(u"pdftoppm"_s, {u"-scale-to-x"_s, u"64"_s, u"-scale-to-y"_s, u"48"_s,
                                u"-singlefile"_s, u"-png"_s, pdf, path(u"page"_s)});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QImage drawn(path(u"page.png"_s));
    const QColor left = drawn.pixelColor(10, 24), right = drawn.pixelColor(54, 24);
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 60); // the sheet, not the white of the picture
    EXPECT_GT(right.blue(), 150);
    EXPECT_LT(right.red(), 80);
}

TEST_F(PdfFinish, TenCopiesOnAPageStoreThePhotoOnce) {
    // A business card (8.5 x 5.5 cm) with the photo in its left half, ten to an A4 page.
    const QByteArray bytes = jpegOf(photoPixels({400, 300}));
    SheetScene card = pictureSheet(jpegPicture(bytes));
    card.Size = QSize(255, 165);
    card.Elements[0].Bounds = {0, 0, 120, 90};
    const PageImposition page{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                              {0.5, 0.5, 0.5, 0.5},
                              FillMode::Maximal};
    const QString pdf = path(u"ten.pdf"_s);
    QString error;
    ASSERT_TRUE(writeImposedPdf(card, page, pdf, &error)) << error.toStdString();
    const std::vector<PdfImageRow> images = pdfImageList(pdf);
    ASSERT_EQ(images.size(), 10u);
    for (const PdfImageRow& image : images) {
        EXPECT_EQ(image.encoding, u"jpeg"_s);
        EXPECT_EQ(image.object, images[0].object);
        EXPECT_EQ(image.size, QSize(400, 300));
    }
    EXPECT_EQ(fileBytes(pdf).count(bytes), 1);
}

TEST_F(PdfFinish, JpegsKeptInASpillFileAreStoredOnceEach) {
    // Three files; the first twice more, once from a picture read again from the same bytes, as
    // a merge's cards show the design's photo and a photo of their own.
    const QByteArray a = jpegOf(photoPixels({60, 40})), b = jpegOf(photoPixels({50, 30}, true)),
                     c = jpegOf(photoPixels({40, 40}), true);
    SheetScene scene;
    scene.Size = QSize(300, 60);
    int left = 0;
    for (const QByteArray* bytes : {&a, &b, &a, &c, &a}) {
        ImageProps image;
        image.Picture = jpegPicture(*bytes); // a picture of its own each time
        image.Stretch = true;
        scene.Elements.push_back({"TImage", "Image", {left, 0, 60, 60}, image});
        left += 60;
    }
    QTemporaryFile spill;
    ASSERT_TRUE(spill.open());
    QByteArray drawn;
    {
        QBuffer buffer(&drawn);
        buffer.open(QIODevice::WriteOnly);
        JpegPdfWriter writer(&buffer);
        writer.keepBytesIn(&spill);
        writer.setResolution(kPdfUnitsPerInch);
        QPainter p(&writer);
        drawSheet(p, scene, QRectF(0, 0, 1200, 240));
        p.end();
        QString error;
        const QByteArray finished =
            finishPdf(drawn, {programDocumentInfo(u"spill"_s), {}, &writer}, &error);
        ASSERT_FALSE(finished.isEmpty()) << error.toStdString();
        drawn = finished;
    }
    EXPECT_EQ(spill.size(), a.size() + b.size() + c.size());
    const QString pdf = path(u"spill.pdf"_s);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(drawn);
    out.close();
    const std::vector<PdfImageRow> images = pdfImageList(pdf);
    ASSERT_EQ(images.size(), 5u);
    QSet<QString> objects;
    for (const PdfImageRow& image : images) {
        EXPECT_EQ(image.encoding, u"jpeg"_s);
        objects.insert(image.object);
    }
    EXPECT_EQ(objects.size(), 3);
    EXPECT_EQ(images[0].object, images[2].object);
    EXPECT_EQ(images[0].object, images[4].object);
    for (const QByteArray* bytes : {&a, &b, &c})
        EXPECT_EQ(drawn.count(*bytes), 1);
}

TEST_F(PdfFinish, DocumentInformationNamesTheProjectAndTheProgram) {
    const QString pdf = path(u"info.pdf"_s);
    QString error;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(
        writeSheetPdf(pictureSheet(TPicture::fromImage(photoPixels({30, 20}))), pdf, &error))
        << error.toStdString();
    const QMap<QString, QString> info = pdfInfo(pdf);
    EXPECT_EQ(info.value(u"Title"_s), u"Визитка"_s);
    EXPECT_EQ(info.value(u"Creator"_s), u"Quillora QR "_s + QStringLiteral(QLR_VERSION));
    EXPECT_EQ(info.value(u"Producer"_s), u"Quillora QR "_s + QStringLiteral(QLR_VERSION));
    const QDateTime created = QDateTime::fromString(info.value(u"CreationDate"_s), Qt::ISODate);
    ASSERT_TRUE(created.isValid()) << info.value(u"CreationDate"_s).toStdString();
    EXPECT_GE(created, before);
    EXPECT_LE(created, QDateTime::currentDateTime().addSecs(1));
}

TEST_F(PdfFinish, PageBoxesAreSetOnThePagesAskedInPdfCoordinates) {
    // Two A6 pages (297.64 x 419.53 pt); only the first gets boxes.
    QByteArray drawn;
    {
        QBuffer buffer(&drawn);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, {}));
        QPainter p(&writer);
        p.fillRect(QRect(10, 10, 50, 50), Qt::red);
        writer.newPage();
        p.end();
    }
    PdfFinishing finishing{programDocumentInfo(u"boxes"_s), [](int page) {
                               return page == 0
                                          ? std::optional<PdfPageBoxes>(
                                                {QRectF(20, 30, 100, 50), QRectF(10, 20, 120, 70)})
                                          : std::nullopt;
                           }};
    QString error;
    const QByteArray finished = finishPdf(drawn, finishing, &error);
    ASSERT_FALSE(finished.isEmpty()) << error.toStdString();
    const QString pdf = path(u"boxes.pdf"_s);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(finished);
    out.close();

    const QMap<QString, QString> info = pdfInfo(pdf, true);
    const auto box = [&](const QString& name) {
        QList<double> values;
        for (const QString& v : info.value(name).split(u' ', Qt::SkipEmptyParts))
            values.append(v.toDouble());
        return values;
    };
    const QList<double> media = box(u"MediaBox"_s);
    ASSERT_EQ(media.size(), 4);
    const double top = media[3];
    const QList<double> trim = box(u"TrimBox"_s), bleed = box(u"BleedBox"_s);
    ASSERT_EQ(trim.size(), 4);
    ASSERT_EQ(bleed.size(), 4);
    const QList<double> trimWanted{20, top - 80, 120, top - 30};
    const QList<double> bleedWanted{10, top - 90, 130, top - 20};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(trim[i], trimWanted[i], 0.01) << i;
        EXPECT_NEAR(bleed[i], bleedWanted[i], 0.01) << i;
    }
    // The second page has none: poppler shows its MediaBox for both.
    const ToolRun second =
        runTool(u"pdfinfo"_s, {u"-box"_s, u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, pdf});
    const QString secondText = QString::fromUtf8(second.out);
    const qsizetype mediaAt = secondText.indexOf(u"Page    2 MediaBox:"_s);
    const qsizetype trimAt = secondText.indexOf(u"Page    2 TrimBox:"_s);
    ASSERT_GE(mediaAt, 0) << second.out.constData();
    ASSERT_GE(trimAt, 0) << second.out.constData();
    EXPECT_EQ(secondText.mid(mediaAt + 19, 40).section(u'\n', 0, 0),
              secondText.mid(trimAt + 19, 40).section(u'\n', 0, 0));
}

TEST_F(PdfFinish, AFailedFinishingLeavesTheTargetAsItWas) {
    const QString target = path(u"card.pdf"_s);
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous card");
    }
    const QString broken = path(u"broken.pdf"_s);
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\nnot a document at all\n");
    }
    QString error;
    EXPECT_FALSE(finishPdfFile(broken, target, {programDocumentInfo(u"card"_s)}, &error));
    EXPECT_TRUE(error.contains(target)) << error.toStdString();
    EXPECT_EQ(fileBytes(target), QByteArray("the previous card"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    EXPECT_TRUE(finishPdf("not a pdf", {}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PdfFinish, FinishingOntoAFullDiskSaysSoAndKeepsTheOldFile) {
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    // A page with a picture drawn by Qt beside the tests; the finished file must go to a disk
    // that has the old card and no room for more.
    QByteArray drawn;
    {
        QBuffer buffer(&drawn);
        buffer.open(QIODevice::WriteOnly);
        JpegPdfWriter writer(&buffer);
        QPainter p(&writer);
        p.drawImage(QRect(0, 0, 300, 200), photoPixels({300, 200}));
        p.end();
    }
    const QString source = path(u"drawn.pdf"_s);
    QFile sourceFile(source);
    ASSERT_TRUE(sourceFile.open(QIODevice::WriteOnly));
    sourceFile.write(drawn);
    sourceFile.close();
    const QString target = disk.path(u"card.pdf"_s);
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous card");
    }
    disk.fill();
    QString error;
    EXPECT_FALSE(finishPdfFile(source, target, {programDocumentInfo(u"card"_s)}, &error));
    EXPECT_TRUE(error.contains(u"«%1»"_s.arg(target))) << error.toStdString();
    EXPECT_TRUE(error.contains(u"нет свободного места"_s)) << error.toStdString();
    EXPECT_EQ(fileBytes(target), QByteArray("the previous card"));
    EXPECT_EQ(disk.entries(), QStringList{u"card.pdf"_s});
}

} // namespace
