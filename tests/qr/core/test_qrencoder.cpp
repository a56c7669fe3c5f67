#include "qr/core/qrencoder.h"
#include "qr/core/qrsymbol.h"
#include "storage/core/propertydefs.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

struct Png {
    QByteArray bytes;
    QImage image;
};

// One GetPNGA call, bytes copied and the buffer released as the contract asks.
Png encode(QrEncoderLibrary& lib, const QByteArray& text, int margin, int module, int level) {
    int size = -1;
    const unsigned char* buffer = nullptr;
    lib.GetPNGA(text.constData(), margin, module, level, size, buffer);
    Png png;
    if (size <= 0) {
        EXPECT_EQ(buffer, nullptr);
        return png;
    }
    png.bytes = QByteArray(reinterpret_cast<const char*>(buffer), size);
    lib.DestroyBuffer(buffer);
    png.image.loadFromData(png.bytes, "PNG");
    return png;
}

// What a render gave when it decoded the encoder's PNG: the picture Qt reads from GetPNGA's
// bytes, with the unused bits at the end of each 1-bit row (left as they were in memory by
// the reader) cleared.
QImage decodedPng(QrEncoderLibrary& lib, const QByteArray& text, int margin, int module,
                  int level) {
    QImage image = encode(lib, text, margin, module, level).image;
    if (image.format() != QImage::Format_Mono)
        return image;
    const int usedBytes = (image.width() + 7) / 8;
    const int restBits = image.width() % 8;
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        if (restBits)
            line[usedBytes - 1] &= uchar(0xFF << (8 - restBits));
        std::fill(line + usedBytes, line + image.bytesPerLine(), uchar(0));
    }
    return image;
}

// 20 bytes need version 2 (25 modules) at level L.
const QByteArray kVersion2Text = "ABCDEFGHIJ0123456789";

} // namespace

TEST(QrEncoder, PictureSideIsModulesPlusQuietZoneTimesModuleSize) {
    ASSERT_EQ(encodeQrModules(kVersion2Text, 0)->width, 25);
    QrEncoderLibrary lib;
    struct Row {
        int margin, module, side;
    };
    for (const Row r : {Row{4, 3, 99}, Row{4, 4, 132}, Row{0, 1, 25}, Row{15, 30, 1650}}) {
        const Png png = encode(lib, kVersion2Text, r.margin, r.module, 0);
        ASSERT_TRUE(png.bytes.startsWith("\x89PNG"));
        EXPECT_EQ(png.image.size(), QSize(r.side, r.side)) << r.margin << " " << r.module;
    }
    EXPECT_EQ(lib.outstandingBuffers(), 0u);
}

TEST(QrEncoder, DrawsInTheColoursSetLast) {
    QrEncoderLibrary lib;
    lib.SetForegroundColor(0x0000FF); // red in 0x00BBGGRR
    lib.SetBackgroundColor(0xFF0000); // blue
    const QImage img = encode(lib, kVersion2Text, 4, 3, 0).image;
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::blue));  // quiet zone
    EXPECT_EQ(QColor(img.pixel(12, 12)), QColor(Qt::red)); // top-left finder corner
    // The colours stay for the next encoding.
    const QImage again = encode(lib, "x", 1, 2, 3).image;
    EXPECT_EQ(QColor(again.pixel(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(QColor(again.pixel(2, 2)), QColor(Qt::red));
}

TEST(QrEncoder, EveryPixelFollowsTheLibraryMatrix) {
    // Module sizes below, at and across a byte of pixels, with and without a quiet zone.
    const auto modules = encodeQrModules(kVersion2Text, 1);
    ASSERT_TRUE(modules);
    struct Row {
        int margin, module;
    };
    for (const Row r : {Row{0, 1}, Row{2, 3}, Row{1, 7}, Row{0, 8}, Row{3, 9}, Row{1, 17}}) {
        QrEncoderLibrary lib;
        const QImage img = encode(lib, kVersion2Text, r.margin, r.module, 1).image;
        ASSERT_EQ(img.width(), (modules->width + 2 * r.margin) * r.module);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int mx = x / r.module - r.margin, my = y / r.module - r.margin;
                const bool inside =
                    mx >= 0 && my >= 0 && mx < modules->width && my < modules->width;
                const bool dark = qGray(img.pixel(x, y)) < 128;
                ASSERT_EQ(dark, inside && modules->isDark(mx, my))
                    << x << "," << y << " margin " << r.margin << " module " << r.module;
            }
    }
}

TEST(QrEncoder, NoPictureForWhatCannotBeDrawn) {
    QrEncoderLibrary lib;
    const QByteArray tooLongForH(1274, 'a');
    struct Row {
        const char* what;
        QByteArray text;
        int margin, module, level;
    };
    const Row rows[] = {
        {"empty text", "", 4, 3, 0},
        {"too long at H", tooLongForH, 4, 3, 3},
        {"too long at L", QByteArray(2954, 'a'), 4, 3, 0},
        {"level below 0", "a", 4, 3, -1},
        {"level above 3", "a", 4, 3, 4},
        {"module size 0", "a", 4, 0, 0},
        {"negative margin", "a", -1, 3, 0},
        {"picture too large", "a", 4, 1000, 0},
    };
    for (const Row& r : rows)
        EXPECT_TRUE(encode(lib, r.text, r.margin, r.module, r.level).bytes.isEmpty()) << r.what;
    EXPECT_FALSE(encode(lib, tooLongForH, 4, 1, 2).bytes.isEmpty()); // fits at Q
    EXPECT_FALSE(encode(lib, QByteArray(2953, 'a'), 0, 1, 0).bytes.isEmpty());
    EXPECT_EQ(lib.outstandingBuffers(), 0u);
}

TEST(QrEncoder, BuffersStayValidUntilReleased) {
    QrEncoderLibrary lib;
    int size1 = 0, size2 = 0;
    const unsigned char* b1 = nullptr;
    const unsigned char* b2 = nullptr;
    lib.GetPNGA("first", 1, 1, 0, size1, b1);
    const QByteArray copy1(reinterpret_cast<const char*>(b1), size1);
    lib.GetPNGA("second", 1, 1, 0, size2, b2);
    EXPECT_EQ(lib.outstandingBuffers(), 2u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b1), size1), copy1);
    lib.DestroyBuffer(b2);
    lib.DestroyBuffer(b2); // a second release of the same pointer is ignored
    EXPECT_EQ(lib.outstandingBuffers(), 1u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b1), size1), copy1);
    lib.DestroyBuffer(b1);
    EXPECT_EQ(lib.outstandingBuffers(), 0u);
}

TEST(QrEncoder, EncodeToStreamAppendsAndReleases) {
    QrEncoderLibrary lib;
    QByteArray bytes = "prefix";
    QBuffer stream(&bytes);
    stream.open(QIODevice::Append);
    EXPECT_TRUE(QrEncodeToStream(lib, stream, QStringLiteral("Привет"), 4, 3, 0));
    EXPECT_TRUE(bytes.startsWith("prefix\x89PNG"));
    const qsizetype before = bytes.size();
    EXPECT_FALSE(QrEncodeToStream(lib, stream, QString(), 4, 3, 0));
    EXPECT_EQ(bytes.size(), before);
    EXPECT_EQ(lib.outstandingBuffers(), 0u);
}

TEST(QrSymbol, QualityClampsAndNamesTheLevel) {
    struct Row {
        int tb3, level;
        const char* name;
    };
    for (const Row r : {Row{1, 0, "(низкое)"}, Row{2, 1, "(среднее)"}, Row{3, 2, "(стандарт)"},
                        Row{4, 3, "(высокое)"}, Row{0, 0, "(низкое)"}, Row{-7, 0, "(низкое)"},
                        Row{9, 3, "(высокое)"}}) {
        EXPECT_EQ(qrLevelIndex(r.tb3), r.level) << r.tb3;
        EXPECT_EQ(qrQualityName(r.tb3), QString::fromUtf8(r.name)) << r.tb3;
    }
}

TEST(QrSymbol, RenderGivesThePictureOrTheReason) {
    QrEncoderLibrary lib;
    QrFields f;
    f.tb1 = 4;
    f.tb2 = 3;
    f.tb3 = 1;
    f.fcl = clRed;
    f.bcl = clWhite;
    f.tx1 = QString::fromLatin1(kVersion2Text);
    const QrPicture ok = renderQrPicture(lib, f);
    EXPECT_EQ(ok.image.size(), QSize(99, 99));
    EXPECT_EQ(QColor(ok.image.pixel(12, 12)), QColor(Qt::red));
    EXPECT_TRUE(ok.error.isEmpty());

    f.tb2 = 500; // a damaged file: drawn with the largest module size the panel offers
    f.tb3 = 0;
    EXPECT_EQ(renderQrPicture(lib, f).image.width(), 33 * 30);

    f.tx1.clear();
    const QrPicture empty = renderQrPicture(lib, f);
    EXPECT_TRUE(empty.image.isNull());
    EXPECT_TRUE(empty.error.contains(QStringLiteral("нет данных")));

    f.tx1 = QString(1300, u'я'); // 2600 bytes: fits at L, not at H
    f.tb3 = 4;
    const QrPicture tooLong = renderQrPicture(lib, f);
    EXPECT_TRUE(tooLong.image.isNull());
    EXPECT_TRUE(tooLong.error.contains(QStringLiteral("2600")));
    EXPECT_TRUE(tooLong.error.contains(QStringLiteral("(высокое)")));
    f.tb3 = 1;
    f.tb2 = 1;
    EXPECT_FALSE(renderQrPicture(lib, f).image.isNull());
}

namespace {

// Symbols that exercise the drawing: module sizes around a byte of pixels, quiet zones from none
// to the widest, colours that are grey, equal or inverted, small and large symbols.
struct SymbolCase {
    const char* text;
    int margin, module, level;
    TColor fcl, bcl;
};
const QByteArray kCard(300, 'n');
const SymbolCase kSymbolCases[] = {
    {"ABCDEFGHIJ0123456789", 4, 3, 0, clBlack, clWhite},
    {"ABCDEFGHIJ0123456789", 0, 1, 1, clWhite, clBlack},
    {"x", 15, 8, 3, clRed, clBlue},
    {"x", 1, 7, 2, clGray, clGray},
    {"Привет, мир", 2, 9, 0, 0x123456, 0xFEDCBA},
    {kCard.constData(), 4, 3, 0, clBlack, clWhite},
    {kCard.constData(), 3, 5, 3, clNavy, clSilver},
};

std::string describe(const SymbolCase& c) {
    return std::to_string(c.margin) + " " + std::to_string(c.module) + " " + std::to_string(c.fcl);
}

} // namespace

TEST(QrSymbol, RenderIsTheDecodedPngWithoutThePng) {
    // The render skips writing and reading the PNG; what it gives, and the bytes a project file
    // stores for it, must be exactly what decoding the PNG gave.
    for (const SymbolCase& c : kSymbolCases) {
        QrEncoderLibrary lib;
        QrFields f;
        f.tx1 = QString::fromUtf8(c.text);
        f.tb1 = c.margin;
        f.tb2 = c.module;
        f.tb3 = c.level + 1;
        f.fcl = c.fcl;
        f.bcl = c.bcl;
        const QImage rendered = renderQrPicture(lib, f).image;
        const QImage png = decodedPng(lib, f.tx1.toUtf8(), c.margin, c.module, c.level);
        ASSERT_FALSE(png.isNull()) << describe(c);
        EXPECT_EQ(rendered.format(), png.format()) << describe(c);
        EXPECT_EQ(rendered.size(), png.size()) << describe(c);
        EXPECT_EQ(rendered.colorTable(), png.colorTable()) << describe(c);
        EXPECT_EQ(rendered.dotsPerMeterX(), png.dotsPerMeterX()) << describe(c);
        EXPECT_EQ(rendered.dotsPerMeterY(), png.dotsPerMeterY()) << describe(c);
        EXPECT_EQ(rendered.offset(), png.offset()) << describe(c);
        EXPECT_EQ(
            QByteArray(reinterpret_cast<const char*>(rendered.constBits()), rendered.sizeInBytes()),
            QByteArray(reinterpret_cast<const char*>(png.constBits()), png.sizeInBytes()))
            << describe(c);
        const QString bitmap = QStringLiteral("TBitmap");
        EXPECT_EQ(storage::pictureToData(TPicture::fromImage(rendered, bitmap)),
                  storage::pictureToData(TPicture::fromImage(png, bitmap)))
            << describe(c);
    }
}

TEST(QrEncoder, PngIsWhatQtWritesForTheBitmap) {
    // GetPNGA writes its file with libpng so that the command line needs no QtGui; the bytes are
    // those Qt's PNG writer makes of drawSymbol's picture (made, as here, without a screen).
    for (const SymbolCase& c : kSymbolCases) {
        QrEncoderLibrary lib;
        lib.SetForegroundColor(c.fcl);
        lib.SetBackgroundColor(c.bcl);
        QByteArray qt;
        QBuffer buffer(&qt);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImageWriter(&buffer, "png")
                        .write(lib.drawSymbol(c.text, c.margin, c.module, c.level)));
        EXPECT_EQ(encode(lib, c.text, c.margin, c.module, c.level).bytes, qt) << describe(c);
    }
}
