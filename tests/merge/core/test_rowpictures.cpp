// Pictures that change with the row: reading a value (a path from the table's folder, an
// absolute path, a "data:" address), refusing what is no picture file, and decoding each at the
// size the card is drawn at.
#include "merge/core/mergecard.h"
#include "merge/core/mergeprogress.h"
#include "merge/core/rowpictures.h"
#include "mergekit.h"
#include "support/photo.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A card with the picture element "Фото" (80 x 100, stretched) over the column "Фото".
MergeDesign photoCard(PictureFit fit = PictureFit::AsElement) {
    ensureGuiApplication();
    MergeDesign design;
    design.scene.Size = QSize(270, 150);
    ImageProps image;
    image.Stretch = true;
    QImage placeholder(4, 4, QImage::Format_RGB32);
    placeholder.fill(Qt::gray);
    image.Picture = TPicture::fromImage(placeholder);
    design.scene.Elements.push_back({"TImage", "Image2", {10, 20, 80, 100}, image});
    design.elements.push_back({1, u"Фото"_s});
    EXPECT_EQ(setPictureColumns(design, {{u"Фото"_s, u"Фото"_s, fit}}), QString());
    return design;
}

} // namespace

TEST(RowPictures, ValuesNameFilesOrCarryThePicture) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"photos"_s);
    const QByteArray png = solidPicture(Qt::red, {6, 4}, "png");
    ASSERT_TRUE(writeFile(dir.filePath(u"photos/a b.png"_s), png));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(u"pipe.jpg"_s)).constData(), 0600), 0);
    const QString dataPng = u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
    const struct {
        QString value;
        bool read;
        const char* reason; // part of the reason when it is not
    } cases[] = {
        {u"photos/a b.png"_s, true, ""},
        {u"  photos/a b.png "_s, true, ""},
        {dir.filePath(u"photos/a b.png"_s), true, ""},
        {u"./photos/../photos/a b.png"_s, true, ""},
        {dataPng, true, ""},
        {u"DATA:image/png;BASE64,"_s +
             QString::fromLatin1(png.toBase64(QByteArray::Base64Encoding)),
         true, ""},
        {u""_s, false, "нет значения"},
        {u"photos/none.png"_s, false, "не найден"},
        {u"photos"_s, false, "папка, канал или устройство"},
        {u"pipe.jpg"_s, false, "папка, канал или устройство"},
        {u"/dev/zero"_s, false, "папка, канал или устройство"},
        {u"data:text/plain;base64,aGVsbG8="_s, false, "не является рисунком"},
        {u"data:image/png,rawtext"_s, false, "не является рисунком"},
        {u"data:image/png;base64,@@@"_s, false, "повреждены"},
    };
    for (const auto& c : cases) {
        QString error;
        const auto bytes = rowPictureBytes(c.value, dir.path(), &error);
        EXPECT_EQ(bytes.has_value(), c.read) << c.value.toStdString();
        if (c.read)
            EXPECT_EQ(*bytes, png) << c.value.toStdString();
        else
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason)))
                << c.value.toStdString() << ": " << error.toStdString();
    }
}

TEST(RowPictures, EachRowsPictureIsDecodedOnceAtTheSizeItIsDrawn) {
    QTemporaryDir dir;
    const QByteArray jpeg = solidPicture(Qt::blue, {1600, 1200}, "jpg");
    ASSERT_TRUE(writeFile(dir.filePath(u"big.jpg"_s), jpeg));
    MergeDesign design = photoCard();
    design.pictures.folder = dir.path();
    const FieldColumns columns({u"Фото"_s});
    const MergeRow row{1, {u"big.jpg"_s}};

    // Drawn on the sheet's own pixels: decoded at the frame's size, the JPEG kept as loaded.
    const MergedCard onSheet = mergeCard(design, columns, row);
    ASSERT_EQ(onSheet.error, QString());
    const TPicture& small = std::get<ImageProps>(onSheet.scene.Elements[0].Props).Picture;
    EXPECT_EQ(small.size(), QSize(1600, 1200)) << "laid out by its own size";
    EXPECT_EQ(small.image().size(), QSize(80, 100));
    EXPECT_EQ(small.className(), u"TJPEGImage"_s);
    EXPECT_EQ(small.bytes(), jpeg);

    // At 300 dpi: four times the frame; the drawing then has every pixel it needs.
    design.pictures.scale = 300.0 / 76.2;
    const MergedCard fine = mergeCard(design, columns, row);
    const TPicture& large = std::get<ImageProps>(fine.scene.Elements[0].Props).Picture;
    EXPECT_EQ(large.image().size(), QSize(315, 394));
    EXPECT_EQ(large.imageForOutput(QSize(315, 394)).cacheKey(), large.image().cacheKey());

    // Within the budget the run gives each row's picture.
    design.pictures.document = true;
    design.pictures.budget = 1'000'000;
    const MergedCard bounded = mergeCard(design, columns, row);
    const QSize decoded =
        std::get<ImageProps>(bounded.scene.Elements[0].Props).Picture.image().size();
    EXPECT_LE(qint64(decoded.width()) * decoded.height(), 1'000'000);
    EXPECT_GT(decoded.width(), 800);

    // A picture that does not decode gives the row no card, the element, column and file named.
    ASSERT_TRUE(writeFile(dir.filePath(u"bad.jpg"_s), "\xFF\xD8\xFF\xE0 not really a jpeg"));
    const MergedCard bad = mergeCard(design, columns, {2, {u"bad.jpg"_s}});
    EXPECT_TRUE(bad.error.startsWith(u"«Фото»: столбец «Фото», файл «"_s))
        << bad.error.toStdString();
    EXPECT_TRUE(bad.error.contains(QDir::toNativeSeparators(dir.filePath(u"bad.jpg"_s))))
        << bad.error.toStdString();
}

TEST(RowPictures, FillCoversTheFrameCentredAndCropped) {
    // A wide picture: black quarters at both ends, a green half between them.
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::black);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 300; ++x)
            wide.setPixel(x, y, qRgb(0, 255, 0));
    QTemporaryDir dir;
    ASSERT_TRUE(wide.save(dir.filePath(u"wide.png"_s)));
    const FieldColumns columns({u"Фото"_s});
    for (const PictureFit fit : {PictureFit::Fill, PictureFit::AsElement}) {
        MergeDesign design = photoCard(fit);
        design.pictures.folder = dir.path();
        const MergedCard card = mergeCard(design, columns, {1, {u"wide.png"_s}});
        ASSERT_EQ(card.error, QString());
        const QImage drawn = renderSheet(card.scene);
        // The frame's corners and centre: all green when covering (400 x 100 made 400 x 100
        // high, its middle 80 columns shown); stretched, the black ends show at the sides.
        for (const QPoint at : {QPoint(11, 21), QPoint(88, 21), QPoint(50, 70), QPoint(88, 118)}) {
            const bool green = drawn.pixel(at) == qRgb(0, 255, 0);
            EXPECT_EQ(green, fit == PictureFit::Fill || at.x() == 50)
                << int(fit) << " at " << at.x() << "," << at.y();
        }
        EXPECT_EQ(drawn.pixel(5, 70), qRgb(255, 255, 255)) << "nothing past the frame";
    }
}

TEST(RowPictures, ColumnsNameOnlyPictureElementsAndTheirValuesAreKept) {
    MergeDesign design = guestCard();
    EXPECT_NE(setPictureColumns(design, {{u"Текст_1"_s, u"Имя"_s}}), QString())
        << "a text shows no picture";
    EXPECT_NE(setPictureColumns(design, {{u"Нет такого"_s, u"Имя"_s}}), QString());
    MergeDesign photo = photoCard();
    EXPECT_EQ(unknownPictureColumns(photo, FieldColumns({u"Имя"_s})), QStringList{u"Фото"_s});
    EXPECT_TRUE(designHasFields(photo));
    MergeRow row{1, {u"Иван"_s, u"ivan.jpg"_s}};
    keepDesignValues(photo, FieldColumns({u"Имя"_s, u"Фото"_s}), row);
    EXPECT_EQ(row.values, (QStringList{QString(), u"ivan.jpg"_s}));
}

TEST(MergeProgressLine, CountsPaceAndTimeLeft) {
    const struct {
        MergeProgress p;
        const char* text;
    } cases[] = {
        {{0, 0, 1000, 0}, "строк: 0, 0.0 строк/с"},
        {{5, 100, 1000, 2000}, "строк: 5, 2.5 строк/с, осталось 0:18"},
        {{1200, 500, 1000, 4000}, "строк: 1200, 300 строк/с, осталось 0:04"},
        {{100, 1, 10000, 1000}, "строк: 100, 100 строк/с, осталось 2:46:39"},
        {{100, 1000, 1000, 1000}, "строк: 100, 100 строк/с, осталось 0:00"},
        {{100, 500, 0, 1000}, "строк: 100, 100 строк/с"}, // the table's size unknown
    };
    for (const auto& c : cases)
        EXPECT_EQ(progressText(c.p), QString::fromUtf8(c.text)) << c.text;
}

TEST(MergeProgressLine, ShowsOnlyForLongRunsAndWritesOverItself) {
    ProgressLine line;
    EXPECT_FALSE(line.update({10, 10, 100, 100})) << "a short run shows nothing";
    EXPECT_EQ(line.finish({20, 100, 100, 200}), QString()) << "and ends with nothing";
    const auto first = line.update({1000, 10, 100, 600});
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->startsWith(u'\r'));
    EXPECT_FALSE(line.update({1001, 11, 100, 700})) << "at most four times a second";
    const auto second = line.update({5, 50, 100, 1000});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), first->size()) << "a shorter text is padded over the longer one";
    // Cleared over the text last written (the padding after it is blank already).
    EXPECT_EQ(line.clear(), u"\r"_s + QString(second->trimmed().size(), u' ') + u"\r"_s);
    EXPECT_EQ(line.clear(), QString());
    const QString last = line.finish({10, 100, 100, 2000});
    EXPECT_EQ(last, u"\rстрок: 10, 5.0 строк/с, осталось 0:00\n"_s);
}
