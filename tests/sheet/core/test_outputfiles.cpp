/*
 * Tests how a save name and a dialog filter become a path and a format, and what then lands on
 * disk as picture files and HTML pages. The filter entry's extension feeds resolvePictureTarget,
 * whose path and format go on to writePictureFile; exportTarget decides from the name alone. An
 * HTML page is a text file plus a folder holding image1.jpg, and both names come from the page's
 * own path. Tests that write files work in a QTemporaryDir of their own, so they share no state
 * and can run in any order.
 */
#include "sheet/core/outputfiles.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives Qt's own name for the format, so a jpg file answers "jpeg" and a tif file "tiff". The
// result is empty when Qt cannot read the file.
QByteArray fileFormat(const QString& path) {
    return QImageReader(path).format();
}

// A file that cannot be opened reads as empty, just like one with no content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sides differ so that a swapped width and height would show, and the single colour makes any
// pixel good for a check.
QImage sample() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

TEST(OutputFiles, FilterExtensionOfEachEntry) {
    // "Portable PixMap" writes a colour pixmap; PDF and SVG stand before "Все файлы (*.*)".
    const QString expected[] = {u"jpg"_s, u"bmp"_s, u"xpm"_s, u"png"_s, u"ppm"_s,
                                u"tif"_s, u"pdf"_s, u"svg"_s, {}};
    // Filter entries count from 1, hence i + 1. The ninth, all files, has no extension to offer
    // and gives an empty string.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(filterExtension(outputSaveFilter(), i + 1), expected[i]) << i + 1;
    // One past the last entry, and 0 below, give an empty string and not the nearest entry.
    EXPECT_EQ(filterExtension(outputSaveFilter(), 10), QString());
    EXPECT_EQ(filterExtension(pictureSaveFilter(), 0), QString());
    EXPECT_EQ(filterExtension(htmlSaveFilter(), 1), u"htm"_s);
}

// A known extension wins over the filter in any letter case: the path stays as typed and only the
// format is normalised, so a.JPEG gives "jpg". Otherwise the filter's extension is appended, or
// png when the filter is empty. An unknown ending such as .v2 is kept as part of the name, a
// trailing dot is not doubled, and a dot in a folder name does not count.
TEST(OutputFiles, PictureTargetFollowsAKnownExtensionElseTheFilter) {
    struct Case {
        QString chosen;
        QString filter;
        PictureTarget target;
    } const cases[] = {
        {u"/d/a.png"_s, u"jpg"_s, {u"/d/a.png"_s, "png"}},
        {u"/d/a.JPEG"_s, u"png"_s, {u"/d/a.JPEG"_s, "jpg"}},
        {u"/d/a.tiff"_s, u""_s, {u"/d/a.tiff"_s, "tif"}},
        {u"/d/sheet"_s, u"bmp"_s, {u"/d/sheet.bmp"_s, "bmp"}},
        {u"/d/sheet"_s, u""_s, {u"/d/sheet.png"_s, "png"}},
        {u"/d/sheet."_s, u"jpg"_s, {u"/d/sheet.jpg"_s, "jpg"}},
        {u"/d/report.v2"_s, u"pbm"_s, {u"/d/report.v2.pbm"_s, "pbm"}},
        {u"/d/report.v2"_s, u""_s, {u"/d/report.v2.png"_s, "png"}},
        {u"/d.x/sheet"_s, u"xpm"_s, {u"/d.x/sheet.xpm"_s, "xpm"}},
        {u"/d/sheet"_s, u"pdf"_s, {u"/d/sheet.pdf"_s, "pdf"}},
        {u"/d/a.SVG"_s, u"jpg"_s, {u"/d/a.SVG"_s, "svg"}},
        {u"/d/a.pdf"_s, u""_s, {u"/d/a.pdf"_s, "pdf"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvePictureTarget(c.chosen, c.filter), c.target) << c.chosen.toStdString();
}

TEST(OutputFiles, ExportTargetByExtension) {
    EXPECT_EQ(exportTarget(u"out.PNG"_s), (PictureTarget{u"out.PNG"_s, "png"}));
    EXPECT_EQ(exportTarget(u"page.html"_s), (PictureTarget{u"page.html"_s, "html"}));
    EXPECT_EQ(exportTarget(u"x.jpeg"_s), (PictureTarget{u"x.jpeg"_s, "jpg"}));
    EXPECT_EQ(exportTarget(u"x.pdf"_s), (PictureTarget{u"x.pdf"_s, "pdf"}));
    EXPECT_EQ(exportTarget(u"x.svg"_s), (PictureTarget{u"x.svg"_s, "svg"}));
    // With no filter to fall back on, an unknown or absent extension gives no target, where
    // resolvePictureTarget would settle on png.
    EXPECT_FALSE(exportTarget(u"out.gif"_s));
    EXPECT_FALSE(exportTarget(u"out"_s));
}

TEST(OutputFiles, PageNaming) {
    EXPECT_EQ(pageFolderName(u"/home/u/card.htm"_s), u"card_files"_s);
    // Only the last .htm is dropped, so the folders of my.htm and my.htm.htm stay distinct.
    EXPECT_EQ(pageFolderName(u"my.htm.htm"_s), u"my.htm_files"_s);
    EXPECT_EQ(htmlPagePath(u"/d/card"_s), u"/d/card.htm"_s);
    EXPECT_EQ(htmlPagePath(u"/d/card.html"_s), u"/d/card.html"_s);
}

TEST(OutputFiles, PageTextIsUtf8WithAnEncodedLink) {
    EXPECT_EQ(htmlPageText(u"card_files"_s),
              QByteArray("<HTML><HEAD><TITLE> Created by Quillora QR </TITLE></HEAD> <META "
                         "content=\"text/html; charset=utf-8\" http-equiv=Content-Type>\r\n"
                         "<BODY>\r\n"
                         "<img src=\"card_files/image1.jpg\" hspace=0  vspace=0 border=0 >\r\n"
                         "</BODY></HTML>\r\n"));
    // The link holds the folder name as percent-encoded UTF-8: В becomes %D0%92, and the quote
    // becomes %22, so it cannot end the src attribute early.
    const QByteArray page = htmlPageText(u"Визитка & \"я\"_files"_s);
    EXPECT_TRUE(page.contains("src=\"%D0%92%D0%B8%D0%B7%D0%B8%D1%82%D0%BA%D0%B0%20%26%20%22%D1%8F%"
                              "22_files/image1.jpg\""));
}

TEST(OutputFiles, WritesPicturesInTheirFormat) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        QByteArray format;
        // What Qt reports on reading back, which differs from the requested format for jpg and
        // tif.
        QByteArray read;
    } cases[] = {{"a.png", "png", "png"}, {"b.jpg", "jpg", "jpeg"}, {"c.bmp", "bmp", "bmp"},
                 {"d.xpm", "xpm", "xpm"}, {"e.pgm", "pgm", "pgm"},  {"f.tif", "tif", "tiff"}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QString error;
        ASSERT_TRUE(writePictureFile(sample(), path, c.format, &error)) << error.toStdString();
        EXPECT_EQ(fileFormat(path), c.read) << c.name;
        // Loading the whole picture proves that the pixel data decodes, beyond the format being
        // recognised.
        EXPECT_EQ(QImage(path).size(), QSize(40, 30)) << c.name;
    }
}

// Every format with a place for it records the picture's true resolution: the sheet's own
// 30 pixels per centimetre (76.2 dpi) or a chosen one, not Qt's default of 96 dpi.
TEST(OutputFiles, PicturesRecordTheirResolution) {
    QTemporaryDir dir;
    // JPEG densities are whole numbers, so each value needs its own unit: 3000 fits as 30 per
    // centimetre, while 76 dpi would read back as 2992; 11811 fits as 300 dpi, while 118 per
    // centimetre would give 11800.
    for (const int dotsPerMeter : {3000, 11811}) {
        QImage image = sample();
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        for (const char* format : {"png", "jpg", "bmp", "tif"}) {
            const QString path =
                dir.filePath(u"r%1.%2"_s.arg(dotsPerMeter).arg(QLatin1String(format)));
            ASSERT_TRUE(writePictureFile(image, path, format, nullptr)) << format;
            const QImage read(path);
            EXPECT_EQ(read.dotsPerMeterX(), dotsPerMeter) << format;
            EXPECT_EQ(read.dotsPerMeterY(), dotsPerMeter) << format;
        }
    }
    // JFIF says 30 dots per centimetre for the sheet's own resolution, not a rounded 76 dpi.
    const QByteArray jpeg = readAll(dir.filePath(u"r3000.jpg"_s));
    // Offset 13 follows the start marker (2 bytes), APP0 marker (2), length (2), "JFIF" with its
    // zero (5) and version (2). Unit 2 means per centimetre, and 0x001e is 30 for each axis. The
    // explicit length 5 is needed because the literal contains zero bytes.
    EXPECT_EQ(jpeg.mid(13, 5), QByteArray("\x02\x00\x1e\x00\x1e", 5));
}

TEST(OutputFiles, PortablePixMapEntryKeepsTheColours) {
    QTemporaryDir dir;
    const PictureTarget target =
        resolvePictureTarget(dir.filePath(u"sheet"_s), filterExtension(outputSaveFilter(), 5));
    ASSERT_TRUE(writePictureFile(sample(), target.Path, target.Format, nullptr));
    EXPECT_TRUE(target.Path.endsWith(u"sheet.ppm"_s));
    EXPECT_EQ(fileFormat(target.Path), "ppm");
    // An exact match is fair because PPM is lossless; a greyscale or bitmap variant would have
    // lost the red.
    EXPECT_EQ(QImage(target.Path).pixel(3, 3), qRgb(255, 0, 0));
}

TEST(OutputFiles, FailedWriteKeepsTheOldFileAndNamesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"keep.png"_s);
    ASSERT_TRUE(writePictureFile(sample(), path, "png", nullptr));
    const QByteArray before = readAll(path);
    QString error;
    // A null image makes the write fail although the path itself is writable.
    EXPECT_FALSE(writePictureFile(QImage(), path, "png", &error));
    EXPECT_TRUE(error.contains(u"keep.png"_s));
    EXPECT_EQ(readAll(path), before);

    // Cleared so that the next check sees only the second call's message.
    error.clear();
    // The parent folder does not exist, and writePictureFile is expected to fail, not to create
    // it.
    EXPECT_FALSE(writePictureFile(sample(), dir.filePath(u"missing/x.png"_s), "png", &error));
    EXPECT_TRUE(error.contains(u"x.png"_s));
}

TEST(OutputFiles, HtmlPageWithItsFolder) {
    QTemporaryDir dir;
    for (const QString& name : {u"card.htm"_s, u"my.htm.htm"_s, u"Моя страница.htm"_s}) {
        const QString page = dir.filePath(name);
        QString error;
        ASSERT_TRUE(writeHtmlPage(sample(), page, &error)) << error.toStdString();
        const QString picture = dir.filePath(pageFolderName(page) + u"/image1.jpg"_s);
        EXPECT_EQ(fileFormat(picture), "jpeg") << name.toStdString();
        // The page must link to the very folder its picture was written to.
        EXPECT_EQ(readAll(page), htmlPageText(pageFolderName(page)));
    }
    // Literal names, because the loop takes its expected folder from pageFolderName and would
    // follow a change there.
    EXPECT_TRUE(QFile::exists(dir.filePath(u"card_files/image1.jpg"_s)));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"my.htm_files/image1.jpg"_s)));
    // Writing again reuses the folder and replaces the picture.
    QImage blue = sample();
    blue.fill(Qt::blue);
    ASSERT_TRUE(writeHtmlPage(blue, dir.filePath(u"card.htm"_s), nullptr));
    // JPEG is lossy, so the blue is only held above 200; the earlier red picture would be near 0.
    EXPECT_GT(qBlue(QImage(dir.filePath(u"card_files/image1.jpg"_s)).pixel(5, 5)), 200);
}

TEST(OutputFiles, PageIsNotWrittenWhenItsPictureFails) {
    QTemporaryDir dir;
    // A plain file where the folder should be: the picture cannot be written, and the message
    // names the folder that could not be made.
    QFile blocker(dir.filePath(u"card_files"_s));
    // Opening for writing is what creates the empty file that blocks the folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(writeHtmlPage(sample(), dir.filePath(u"card.htm"_s), &error));
    EXPECT_TRUE(error.contains(u"card_files"_s) && error.contains(qt_error_string(EEXIST)))
        << error.toStdString();
    // No page may remain that links to a picture which was never written.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"card.htm"_s)));
}
