#include "platform/core/tcolor.h"
#include "platform/core/tpicture.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

QByteArray encode(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter(&buf, format).write(img);
    return bytes;
}

} // namespace

TEST(TPicture, KeepsLoadedBytesAndNamesTheirClass) {
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    for (auto [format, cls] : {std::pair{"png", "TPortableNetworkGraphic"},
                               std::pair{"jpeg", "TJPEGImage"}, std::pair{"bmp", "TBitmap"}}) {
        const QByteArray bytes = encode(img, format);
        auto pic = TPicture::fromBytes(bytes);
        ASSERT_TRUE(pic) << format;
        EXPECT_EQ(pic->bytes(), bytes) << format;
        EXPECT_EQ(pic->className(), QString::fromLatin1(cls));
        EXPECT_EQ(pic->image().size(), QSize(4, 3));
    }
}

TEST(TPicture, RejectsBytesThatDoNotDecode) {
    QString error;
    EXPECT_FALSE(TPicture::fromBytes("not a picture", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(TPicture::fromBytes({}, &error));
}

TEST(TPicture, NewPixelsAreEncodedInTheClassFormat) {
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const TPicture pic = TPicture::fromImage(img, QStringLiteral("TBitmap"));
    EXPECT_TRUE(pic.bytes().startsWith("BM"));
    auto back = TPicture::fromBytes(pic.bytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image().pixel(2, 2), img.pixel(2, 2));
}

TEST(TPicture, TransparentImageDropsTheBottomLeftColour) {
    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(1, 1, qRgb(0, 0, 0));
    const QImage t = TPicture::fromImage(img).transparentImage();
    EXPECT_EQ(qAlpha(t.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(t.pixel(1, 1)), 255);
}

TEST(TColor, ConvertsBetweenStoredAndScreenColours) {
    EXPECT_EQ(rgbColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromQColor(QColor(0, 0, 255)), 0xFF0000);
    EXPECT_EQ(colorIdent(clRed).value_or(""), "clRed");
    EXPECT_EQ(colorIdent(clBtnFace).value_or(""), "clBtnFace");
    EXPECT_FALSE(colorIdent(0x123456));
    EXPECT_EQ(colorFromIdent("clMenuBar").value_or(0), clMenuBar);
    EXPECT_EQ(resolveColor(clDefault, Qt::green), QColor(Qt::green));
}

TEST(TPicture, DecodesPicturesBeyondTheUsualDecodeLimit) {
    // 6000 x 6000 takes 144 MB as 32-bit pixels, more than image readers allow by default.
    QImage img(6000, 6000, QImage::Format_RGB32);
    img.fill(qRgb(10, 120, 200));
    const QByteArray bytes = encode(img, "jpeg");
    img = QImage();
    QString error;
    const auto pic = TPicture::fromBytes(bytes, &error);
    ASSERT_TRUE(pic) << error.toStdString();
    EXPECT_EQ(pic->image().size(), QSize(6000, 6000));
    EXPECT_EQ(pic->bytes(), bytes);
}
