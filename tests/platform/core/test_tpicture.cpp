/*
 * Checks how a picture is taken in, kept, decoded and handed out. Encoded bytes enter through
 * fromBytes, which finds the class itself and decodes at once, or through fromStored, which is
 * told the class and leaves the pixels to decodedFor; fromImage goes the other way, from pixels to
 * bytes. The original bytes and full size are kept, while the decoded image may be smaller, held
 * down by the shown size and a pixel budget. Input comes from Qt's writers through encode, and
 * from crafted files where damage or very large dimensions are needed.
 */
#include "platform/core/picturebudget.h"
#include "platform/core/tcolor.h"
#include "platform/core/tpicture.h"
#include "support/craftedfiles.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QImageWriter>
#include <future>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

// The format is a Qt writer name such as "png". One that Qt has no writer for yields an empty
// array.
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
        // The bytes must be the very ones loaded, not a new encoding of the pixels; for a JPEG
        // that would also lose quality each time.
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
    // The class name picks the encoder: TBitmap must give a BMP file, which begins with "BM". BMP
    // is lossless, so the pixel read back can be compared exactly.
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
    // The colour is taken from (0, 2), which is white, and removed wherever it occurs, so (0, 0)
    // becomes transparent too. The black centre differs and stays opaque.
    const QImage t = TPicture::fromImage(img).transparentImage();
    EXPECT_EQ(qAlpha(t.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(t.pixel(1, 1)), 255);
}

TEST(TColor, ConvertsBetweenStoredAndScreenColours) {
    // Stored colours are 0x00BBGGRR, the reverse of Qt's order, so red sits in the lowest byte and
    // blue becomes 0xFF0000.
    EXPECT_EQ(rgbColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromQColor(QColor(0, 0, 255)), 0xFF0000);
    EXPECT_EQ(colorIdent(clRed).value_or(""), "clRed");
    EXPECT_EQ(colorIdent(clBtnFace).value_or(""), "clBtnFace");
    // A colour without a name gives an empty result rather than a made-up identifier.
    EXPECT_FALSE(colorIdent(0x123456));
    EXPECT_EQ(colorFromIdent("clMenuBar").value_or(0), clMenuBar);
    // clDefault has no colour of its own; the caller's fallback is used.
    EXPECT_EQ(resolveColor(clDefault, Qt::green), QColor(Qt::green));
}

TEST(TPicture, LargePictureKeepsItsSizeAndDecodesWithinTheBudget) {
    // 6000 x 6000 is 36 megapixels, more than all pictures of a project may hold decoded.
    QImage img(6000, 6000, QImage::Format_RGB32);
    img.fill(qRgb(10, 120, 200));
    const QByteArray bytes = encode(img, "jpeg");
    // Releases the 144 MB of source pixels (6000 x 6000 x 4 bytes) before the picture is decoded.
    img = QImage();
    QString error;
    const auto pic = TPicture::fromBytes(bytes, &error);
    ASSERT_TRUE(pic) << error.toStdString();
    EXPECT_EQ(pic->size(), QSize(6000, 6000));
    EXPECT_LE(pic->decodedPixels(), kPicturePixelBudget);
    // The lower limit catches a decoder that meets the budget by shrinking far more than it has
    // to.
    EXPECT_GT(pic->decodedPixels(), kPicturePixelBudget * 9 / 10);
    EXPECT_EQ(pic->bytes(), bytes);
    // An output decodes the full resolution again, never more than the picture has.
    EXPECT_EQ(pic->imageForOutput(QSize(6000, 6000)).size(), QSize(6000, 6000));
    EXPECT_EQ(pic->imageForOutput(QSize(90000, 90000)).size(), QSize(6000, 6000));
    EXPECT_LE(pic->decodedPixels(), kPicturePixelBudget); // the output decode is not kept
}

namespace {

// This calls the fill overload that takes a raw pixel value. An 8-bit format uses just its lowest
// byte, so qRgb(40, 160, 90) in Grayscale8 gives grey 90, not the brightness of the colour.
QImage filled(QSize size, QRgb colour, QImage::Format format = QImage::Format_RGB32) {
    QImage img(size, format);
    img.fill(colour);
    return img;
}

} // namespace

TEST(TPicture, StoredPicturesDecodeOnlyInTheFormatTheirClassDeclares) {
    const QImage red = filled(QSize(8, 6), qRgb(255, 0, 0));
    struct Case {
        const char* className;
        QByteArray bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"TPortableNetworkGraphic", encode(red, "png"), true},
        {"TJPEGImage", encode(red, "jpeg"), true},
        {"TBitmap", encode(red, "bmp"), true},
        {"TPixmap", encode(red, "xpm"), true},
        {"TTiffImage", encode(red, "tiff"), true},
        {"TPortableAnyMapGraphic", encode(red, "ppm"), true},
        {"TIcon", encode(red, "ico"), true},
        {"TPortableAnyMapGraphic", encode(red.convertToFormat(QImage::Format_Grayscale8), "pgm"),
         true},
        {"TJPEGImage", encode(red, "png"), false}, // bytes of another format
        {"TBitmap", encode(red, "jpeg"), false},
        {"TPortableNetworkGraphic", crafted::mng(QSize(30000, 30000)), false},
        {"TMNGImage", crafted::mng(QSize(30000, 30000)), false}, // a class the files do not know
        {"TSVGImage", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>", false},
        {"", encode(red, "png"), false},
    };
    for (const Case& c : cases) {
        QString error;
        // A refusal may come at either step: from fromStored, or from decodedFor when the bytes
        // are read. Both report into the same string, so the check for a message below covers
        // either one.
        const auto stored = TPicture::fromStored(c.bytes, QString::fromLatin1(c.className), &error);
        const auto decoded =
            stored ? stored->decodedFor(QSize(), kPicturePixelBudget, &error) : std::nullopt;
        EXPECT_EQ(bool(decoded), c.decodes) << c.className << " " << error.toStdString();
        if (decoded) {
            EXPECT_EQ(decoded->className(), QString::fromLatin1(c.className));
            EXPECT_EQ(decoded->image().size(), QSize(8, 6));
        } else {
            EXPECT_FALSE(error.isEmpty()) << c.className;
        }
    }
    QString error;
    // A class the project does not know is refused before any decoding, even with sound PNG bytes,
    // and the message must name it.
    EXPECT_FALSE(TPicture::fromStored(encode(red, "png"), QStringLiteral("TMNGImage"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("TMNGImage"))) << error.toStdString();
}

TEST(TPicture, PictureFilesAreRecognisedOnlyAmongTheProjectFormats) {
    const QImage blue = filled(QSize(5, 4), qRgb(0, 0, 255));
    for (auto [format, cls] :
         {std::pair{"png", "TPortableNetworkGraphic"}, std::pair{"jpeg", "TJPEGImage"},
          std::pair{"bmp", "TBitmap"}, std::pair{"ppm", "TPortableAnyMapGraphic"},
          std::pair{"tiff", "TTiffImage"}}) {
        const auto pic = TPicture::fromBytes(encode(blue, format));
        ASSERT_TRUE(pic) << format;
        EXPECT_EQ(pic->className(), QString::fromLatin1(cls)); // stored under the right class
    }
    // Formats Qt reads through plugins but the project files do not know.
    const QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg' width='100000' "
                         "height='100000'><rect width='100000' height='100000'/></svg>");
    // Where Qt has no webp writer, encode gives an empty array, which fromBytes refuses as well.
    for (const QByteArray& bytes : {svg, crafted::mng(QSize(30000, 30000)), encode(blue, "webp")}) {
        QString error;
        EXPECT_FALSE(TPicture::fromBytes(bytes, &error)) << bytes.left(8).toHex().toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(TPicture, APictureThatFailsPartWayThroughIsRefused) {
    const QByteArray bad = crafted::pngWithBadFilter(QSize(16, 16), 3);
    // Each of the 64 rows is one filter byte and 64 x 3 colour bytes, 193 in all, so the filter
    // bytes sit at multiples of 193.
    QByteArray rows(64 * (1 + 64 * 3), '\0');
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (i % (1 + 64 * 3) != 0) // filter bytes stay 0
            rows[i] = char((i * 7919) >> 3);
    QByteArray truncated = crafted::png(QSize(64, 64), 8, 2, rows);
    truncated.chop(truncated.size() / 2); // into the compressed rows
    for (const QByteArray& bytes : {bad, truncated}) {
        // The header is sound, so the picture is accepted until its rows are decoded, at its
        // own size and scaled down alike.
        const auto stored = TPicture::fromStored(bytes, QStringLiteral("TPortableNetworkGraphic"));
        ASSERT_TRUE(stored);
        // An invalid size asks for the picture's own size, so both the plain and the scaling way
        // of reading meet the damage.
        for (const QSize shown : {QSize(), QSize(8, 8)}) {
            QString error;
            EXPECT_FALSE(stored->decodedFor(shown, kPicturePixelBudget, &error));
            EXPECT_FALSE(error.isEmpty());
        }
        // fromBytes decodes as part of loading, so it has to refuse what fromStored still
        // accepted.
        EXPECT_FALSE(TPicture::fromBytes(bytes));
    }
    // The same picture with sound rows decodes.
    const auto good = TPicture::fromBytes(crafted::pngWithBadFilter(QSize(16, 16), -1));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->image().pixel(8, 8), qRgb(128, 128, 128));
}

namespace {

// What is written on the process's standard error while `run` runs.
template <class F> QByteArray standardErrorOf(F run) {
    QTemporaryFile file;
    if (!file.open())
        return "cannot capture standard error";
    // Text still buffered from before belongs on the real standard error; unflushed, it would end
    // up in the file.
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(file.handle(), 2);
    run();
    // Must come before the descriptor is put back, or text buffered during the run would escape
    // the capture.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // The duplicated descriptor shares the file's offset, which the writes have moved to the end;
    // reading has to start from the beginning.
    file.seek(0);
    return file.readAll();
}

} // namespace

TEST(TPicture, DamagedPngsAreRefusedWithoutLibpngWritingOnStandardError) {
    QByteArray badHeader = crafted::png(QSize(4, 4), 8, 2, QByteArray(4 * 13, '\0'));
    // The signature takes 8 bytes, the chunk's length and type 4 each and its data 13, so the CRC
    // fills bytes 29 to 32. Flipping bits in one of them leaves the header's values intact but its
    // checksum wrong.
    badHeader[30] = char(badHeader[30] ^ 0x55); // the CRC of IHDR
    QByteArray cut = crafted::uniformPng(QSize(64, 64), crafted::Pixels::Rgb);
    cut.chop(20); // into the compressed rows
    const QByteArray cases[] = {crafted::pngWithBadFilter(QSize(16, 16), 3), cut, badHeader,
                                QByteArray("\xff\xd8\xff\xe0 not a PNG at all", 20)};
    for (const QByteArray& bytes : cases) {
        // Starts true because a picture that fromStored turns away is already refused; only an
        // accepted one goes on to be decoded.
        bool refused = true;
        const QByteArray printed = standardErrorOf([&] {
            QString error;
            const auto stored =
                TPicture::fromStored(bytes, QStringLiteral("TPortableNetworkGraphic"), &error);
            if (stored)
                refused = !stored->decodedFor(QSize(8, 8), kPicturePixelBudget, &error);
            // Refusal must come with a message, and fromBytes must refuse too. It is called inside
            // the capture so that its output is checked as well.
            refused = refused && !error.isEmpty() && !TPicture::fromBytes(bytes);
        });
        EXPECT_TRUE(refused);
        EXPECT_FALSE(printed.contains("libpng")) << printed.toStdString();
    }
}

TEST(TPicture, DecodesAtTheShownSizeAndKeepsItsOwnSize) {
    const QRgb colour = qRgb(40, 160, 90);
    const QSize native(800, 600);
    const std::pair<const char*, QByteArray> cases[] = {
        {"jpeg", encode(filled(native, colour), "jpeg")},
        {"png rgb", encode(filled(native, colour), "png")},
        {"png grey", encode(filled(native, colour, QImage::Format_Grayscale8), "png")},
        {"bmp", encode(filled(native, colour), "bmp")},
        {"png 1-bit", crafted::uniformPng(native)},
    };
    // The shown size is a quarter of the native one each way, so (100, 75) in the decoded image
    // corresponds to (400, 300) in the whole picture.
    for (const auto& [what, bytes] : cases) {
        const auto pic = TPicture::fromBytes(bytes, QSize(200, 150), kPicturePixelBudget, nullptr);
        ASSERT_TRUE(pic) << what;
        EXPECT_EQ(pic->size(), native) << what;
        EXPECT_EQ(pic->image().size(), QSize(200, 150)) << what;
        // The colour of the picture read whole.
        const QColor got(pic->image().pixel(100, 75)),
            want(QImage::fromData(bytes).pixel(400, 300));
        // The reference is Qt's own full decode of the same bytes, so JPEG loss and grey
        // conversion affect both sides. The tolerance of 3 leaves room for rounding while scaling.
        EXPECT_NEAR(got.red(), want.red(), 3) << what;
        EXPECT_NEAR(got.green(), want.green(), 3) << what;
        EXPECT_NEAR(got.blue(), want.blue(), 3) << what;
        EXPECT_EQ(pic->bytes(), bytes) << what;
    }
}

TEST(TPicture, HugePicturesDecodeScaledWithoutTheirFullSizeInMemory) {
    // 12 000 x 12 000 pixels in a few hundred bytes: 576 MB as 32-bit pixels. 24-bit rows are
    // scaled as they are read; 1-bit ones are read as they are (18 MB) and scaled in strips.
    for (auto [pixels, colour] :
         {std::pair{crafted::Pixels::Rgb, qRgb(0, 0, 0)},
          std::pair{crafted::Pixels::OneBitPalette, qRgb(0x20, 0x60, 0xc0)}}) {
        const QByteArray bytes = crafted::uniformPng(QSize(12000, 12000), pixels);
        EXPECT_LT(bytes.size(), 500'000);
        QString error;
        // The picture has 144 million pixels and the budget is 4 million, a ratio of 36, so each
        // side is divided by 6: 12000 becomes 2000.
        const auto pic = TPicture::fromBytes(bytes, QSize(12000, 12000), 4'000'000, &error);
        ASSERT_TRUE(pic) << error.toStdString();
        EXPECT_EQ(pic->size(), QSize(12000, 12000));
        EXPECT_EQ(pic->image().size(), QSize(2000, 2000));
        // The last pixel of the last row shows that scaling carried on to the very end of the
        // data.
        EXPECT_EQ(pic->image().pixel(1999, 1999), colour);
    }
    // Read whole, a 24-bit picture of that size would take more than a decoder may allocate.
    const auto stored =
        TPicture::fromStored(crafted::uniformPng(QSize(12000, 12000), crafted::Pixels::Rgb),
                             QStringLiteral("TPortableNetworkGraphic"));
    ASSERT_TRUE(stored);
    QString error;
    // The invalid size asks for all 12000 x 12000 pixels and the large budget does not reduce
    // them, so this must fail with a message giving the dimensions.
    EXPECT_FALSE(stored->decodedFor(QSize(), kPictureSizeLimit, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("12000×12000"))) << error.toStdString();
}

TEST(TPicture, DecodesAgainOnlyWhenShownLargerThanDecodedFor) {
    const QByteArray bytes = encode(filled(QSize(800, 600), qRgb(1, 2, 3)), "png");
    auto pic = TPicture::fromBytes(bytes, QSize(100, 75), kPicturePixelBudget, nullptr);
    ASSERT_TRUE(pic);
    EXPECT_FALSE(pic->needsDecodeFor(QSize(100, 75)));
    EXPECT_FALSE(pic->needsDecodeFor(QSize(50, 30)));
    // One side growing is enough: the width goes from 100 to 200 while the height stays at 75.
    EXPECT_TRUE(pic->needsDecodeFor(QSize(200, 75)));
    pic = pic->decodedFor(QSize(200, 150), kPicturePixelBudget);
    EXPECT_EQ(pic->image().size(), QSize(200, 150));

    // Cut by the budget at its shown size, it is not decoded again for that same size; only a
    // larger one asks for more.
    auto cut = TPicture::fromBytes(bytes, QSize(800, 600), 10'000, nullptr);
    ASSERT_TRUE(cut);
    EXPECT_LE(cut->decodedPixels(), 10'000);
    EXPECT_FALSE(cut->needsDecodeFor(QSize(800, 600)));
    EXPECT_TRUE(cut->needsDecodeFor(QSize(800, 601)));

    // At full size, or from pixels, there is nothing more to decode.
    EXPECT_FALSE(TPicture::fromBytes(bytes)->needsDecodeFor(QSize(5000, 5000)));
    // A picture made from pixels has no larger original to go back to, whatever size is asked for.
    EXPECT_FALSE(TPicture::fromImage(filled(QSize(4, 4), 0)).needsDecodeFor(QSize(99, 99)));
}

TEST(TPicture, BytesReadAgainShareThePixelsOfTheSamePictureWhileItIsInUse) {
    const QByteArray bytes = encode(filled(QSize(400, 300), qRgb(10, 120, 200)), "jpeg");
    // Each call starts from the bytes with a new TPicture, so any sharing seen below happens
    // between separate pictures, not between copies of one. A failed decode throws from value().
    const auto read = [](const QByteArray& b, QSize shown) {
        return TPicture::fromStored(b, QStringLiteral("TJPEGImage"))
            ->decodedFor(shown, kPicturePixelBudget)
            .value();
    };
    // Declared outside the block because it is compared after every picture in the block is gone.
    qint64 firstKey = 0;
    {
        const TPicture shown = read(bytes, QSize(100, 75));
        // The cache key identifies an image's pixel data: equal keys mean shared pixels, and a
        // fresh decode gets a new key even if its contents are the same.
        firstKey = shown.image().cacheKey();
        // The same bytes for the same size: the pixels in use, not a second decode.
        EXPECT_EQ(read(bytes, QSize(100, 75)).image().cacheKey(), firstKey);
        // Another size, or other bytes, are decoded.
        const TPicture larger = read(bytes, QSize(200, 150));
        EXPECT_EQ(larger.image().size(), QSize(200, 150));
        EXPECT_NE(larger.image().cacheKey(), firstKey);
        // Same dimensions, class and shown size, so only the content of the bytes can tell the two
        // pictures apart.
        const QByteArray other = encode(filled(QSize(400, 300), qRgb(200, 120, 10)), "jpeg");
        const TPicture otherShown = read(other, QSize(100, 75));
        EXPECT_NE(otherShown.image().cacheKey(), firstKey);
        EXPECT_NE(otherShown.image().pixel(50, 40), shown.image().pixel(50, 40));
    }
    // Once no copy is left, nothing is kept: reading decodes anew.
    const TPicture again = read(bytes, QSize(100, 75));
    EXPECT_NE(again.image().cacheKey(), firstKey);
    EXPECT_EQ(again.image().size(), QSize(100, 75));
}

TEST(TPicture, CopiesMayBeUsedFromSeveralThreadsAtOnce) {
    // The parts filled on first use (the encoded bytes of new pixels, the transparent picture)
    // are asked for by every thread at the same moment; each must see them whole.
    const QImage pixels = filled(QSize(300, 200), qRgb(30, 60, 90));
    const QByteArray expectedPng = encode(pixels, "png");
    const auto stored = TPicture::fromBytes(encode(filled(QSize(400, 300), qRgb(200, 0, 0)), "png"),
                                            QSize(40, 30), kPicturePixelBudget, nullptr);
    ASSERT_TRUE(stored);
    for (int round = 0; round < 20; ++round) {
        // A new picture each round, since its parts are filled just once and later rounds would
        // otherwise find them ready.
        const TPicture fresh = TPicture::fromImage(pixels);
        std::vector<std::future<bool>> workers;
        // The async policy forces real threads; a deferred task would run inside get(), one after
        // another, and test nothing. Each worker holds its own copies of both pictures but refers
        // to expectedPng, which outlives them all.
        for (int t = 0; t < 4; ++t)
            workers.push_back(
                std::async(std::launch::async, [&expectedPng, fresh, stored = *stored] {
                    const TPicture copy = fresh;
                    // The image is a single colour, the same as its bottom-left pixel, so (5, 5)
                    // must be transparent. The stored picture is decoded at 40 x 30, yet an output
                    // still gets the full 400 x 300.
                    return copy.bytes() == expectedPng &&
                           copy.className() == QLatin1String("TPortableNetworkGraphic") &&
                           qAlpha(copy.transparentImage().pixel(5, 5)) == 0 &&
                           stored.imageForOutput(QSize(400, 300)).size() == QSize(400, 300) &&
                           stored.transparentImage().size() == QSize(40, 30);
                }));
        for (auto& w : workers)
            EXPECT_TRUE(w.get()) << round;
    }
}
