/*
 * Checks how pictures are written to disk, previewed and listed in the open dialog's filter. A
 * save goes in two steps: pictureSaveTarget turns the typed name into a final name and format, and
 * writePictureFile then writes a TPicture to that target or reports an error. The tests read the
 * results back from temporary folders, which QTemporaryDir removes when each test ends.
 */
#include "document/core/picturefiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Red grows with x and green with y, so each pixel has its own colour and a flipped, shifted or
// swapped image fails the comparison. The largest values are 200 and 180, within the range of a
// channel.
QImage sample() {
    QImage img(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(40 * x, 60 * y, 200));
    return img;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Case is ignored when the format is chosen but kept in the name. An unmatched extension is not
// replaced: "a.gif" becomes "a.gif.png". A dot in a folder name does not count as an extension, as
// "dir.v2/a" shows.
TEST(PictureFiles, SaveFormatFollowsTheExtension) {
    struct Row {
        const char* name;
        const char* written;
        const char* format;
    } rows[] = {
        {"a.jpg", "a.jpg", "jpeg"},
        {"a.JPEG", "a.JPEG", "jpeg"},
        {"a.jpe", "a.jpe", "jpeg"},
        {"a.jfif", "a.jfif", "jpeg"},
        {"a.bmp", "a.bmp", "bmp"},
        {"a.xpm", "a.xpm", "xpm"},
        {"a.Png", "a.Png", "png"},
        {"a.pbm", "a.pbm", "pbm"},
        {"a.pgm", "a.pgm", "pgm"},
        {"a.ppm", "a.ppm", "ppm"},
        {"a.tif", "a.tif", "tiff"},
        {"a.tiff", "a.tiff", "tiff"},
        // No extension, or one that names no format: PNG with ".png" added.
        {"/tmp/a", "/tmp/a.png", "png"},
        {"a.gif", "a.gif.png", "png"},
        {"dir.v2/a", "dir.v2/a.png", "png"},
    };
    for (const Row& r : rows) {
        const PictureSaveTarget t = pictureSaveTarget(QString::fromUtf8(r.name));
        EXPECT_EQ(t.fileName, QString::fromUtf8(r.written)) << r.name;
        EXPECT_EQ(t.format, QByteArray(r.format)) << r.name;
    }
}

TEST(PictureFiles, WritesTheFormatAskedAndKeepsLoadedBytesOfTheSameFormat) {
    QTemporaryDir dir;
    const TPicture picture = TPicture::fromImage(sample());
    // These formats are lossless for this image, so the pixels can be compared exactly; JPEG needs
    // the byte comparison below.
    for (const char* name : {"x.png", "x.bmp", "x.tif", "x.ppm", "noext"}) {
        const PictureSaveTarget t = pictureSaveTarget(dir.filePath(QString::fromLatin1(name)));
        QString error;
        ASSERT_TRUE(writePictureFile(picture, t, &error)) << name << error.toStdString();
        QImageReader reader(t.fileName);
        EXPECT_EQ(reader.format(), t.format == "tiff" ? QByteArray("tiff") : t.format) << name;
        // The reader may return another pixel format, and QImage's comparison takes the format
        // into account, so the image is converted to that of the sample first.
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), sample()) << name;
    }
    // A loaded JPEG saved as JPEG is its own bytes, not a second lossy encoding.
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    QImageWriter(&buf, "jpeg").write(sample());
    const auto loaded = TPicture::fromBytes(jpeg);
    ASSERT_TRUE(loaded);
    const PictureSaveTarget t = pictureSaveTarget(dir.filePath(QStringLiteral("copy.jpg")));
    ASSERT_TRUE(writePictureFile(*loaded, t, nullptr));
    EXPECT_EQ(fileBytes(t.fileName), jpeg);
}

TEST(PictureFiles, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.png"));
    {
        // The inner block closes the file, so its contents are on disk before the write is tried.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    QString error;
    // Nothing to write: the file stays as it was.
    EXPECT_FALSE(writePictureFile(TPicture(), pictureSaveTarget(path), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(path), QByteArray("old contents"));
    // A folder that does not exist.
    error.clear();
    const TPicture picture = TPicture::fromImage(sample());
    // The message was cleared just above, so a text found afterwards comes from this failure and
    // not from the earlier one.
    EXPECT_FALSE(
        writePictureFile(picture, pictureSaveTarget(dir.filePath("no/such/x.png")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// Fractions are dropped: 4000x1000 gives 70x17.5, so 17. Small pictures are enlarged too: 6x4
// becomes 70 wide and 46 high, from 46.67. A null image stays null.
TEST(PictureFiles, PreviewFitsTheBoxWithProportions) {
    QImage wide(4000, 1000, QImage::Format_RGB32);
    wide.fill(Qt::green);
    const QImage p = previewImage(wide, QSize(70, 70));
    EXPECT_EQ(p.size(), QSize(70, 17));
    EXPECT_EQ(QColor(p.pixel(35, 8)), QColor(Qt::green));
    EXPECT_EQ(previewImage(sample(), QSize(70, 70)).size(), QSize(70, 46));
    EXPECT_TRUE(previewImage(QImage(), QSize(70, 70)).isNull());
}

// "PNG" repeats "png" in another case and is left out, while "jpg" and "jpeg" both stay. The order
// is that of the first appearance.
TEST(PictureFiles, OpenFilterListsEveryReadableFormatOnce) {
    const QString filter = openPictureFilter({"png", "jpg", "jpeg", "PNG", "bmp"});
    EXPECT_EQ(filter, QStringLiteral("Все рисунки (*.png;*.jpg;*.jpeg;*.bmp)|*.png;*.jpg;*.jpeg;"
                                     "*.bmp|Все файлы (*.*)|*.*"));
}
