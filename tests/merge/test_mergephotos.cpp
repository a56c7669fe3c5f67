// ID cards with a photo per row, as the program puts them out: each row's photo in its own card
// (per-row pictures and the imposed PDF, checked by their pixels), a photo that cannot be read
// skipping its row, "data:" values, --photo and its mistakes, and nothing extra on standard
// error when it is not a terminal.
#include "core/mergekit.h"
#include "merge/core/mergelink.h"
#include "support/photo.h"
#include "support/programrun.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

bool near(QRgb pixel, QColor colour) {
    return std::abs(qRed(pixel) - colour.red()) < 40 &&
           std::abs(qGreen(pixel) - colour.green()) < 40 &&
           std::abs(qBlue(pixel) - colour.blue()) < 40;
}

const QColor kRowColours[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(230, 200, 0)};

// A 9 x 5 cm ID card: the photo frame "Изображение_2" (80 x 100 sheet pixels at 10, 20,
// stretched) and the caption "{Имя}" beside it.
MergeDesign idCard() {
    MergeDesign design = guestCard();
    design.scene.Elements.pop_back(); // no QR code
    design.elements.pop_back();
    design.scene.Elements[0].Bounds.Left = 120;
    QImage placeholder(8, 8, QImage::Format_RGB32);
    placeholder.fill(Qt::gray);
    ImageProps photo;
    photo.Stretch = true;
    photo.Picture = TPicture::fromImage(placeholder);
    design.scene.Elements.push_back({"TImage", "Image2", {10, 20, 80, 100}, photo});
    design.elements.push_back({3, u"Изображение_2"_s});
    return design;
}

class MergePhotos : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureGuiApplication();
        ASSERT_TRUE(writeGuestProject(path(u"id.qlrdoc"_s), idCard()));
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"photos"_s));
        // Four rows, four colours, four ways to name a photo: a JPEG by a relative path, a PNG
        // by an absolute path, a PNG in a "data:" address, a JPEG in a folder with a space.
        ASSERT_TRUE(
            writeFile(path(u"photos/anna.jpg"_s), solidPicture(kRowColours[0], {300, 400}, "jpg")));
        ASSERT_TRUE(
            writeFile(path(u"boris.png"_s), solidPicture(kRowColours[1], {90, 120}, "png")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"my photos"_s));
        ASSERT_TRUE(writeFile(path(u"my photos/dora.jpg"_s),
                              solidPicture(kRowColours[3], {600, 800}, "jpg")));
        const QByteArray vera = solidPicture(kRowColours[2], {30, 40}, "png").toBase64();
        rows = "Имя;Фото\n"
               "Анна;photos/anna.jpg\n"
               "Борис;" +
               path(u"boris.png"_s).toUtf8() +
               "\n"
               "Вера;\"data:image/png;base64," +
               vera +
               "\"\n"
               "Дора;my photos/dora.jpg\n";
        ASSERT_TRUE(writeFile(path(u"staff.csv"_s), rows));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    ProgramRun merge(const QString& out, const QStringList& more = {}) {
        return runProgram(QStringList{u"--export"_s, path(out), path(u"id.qlrdoc"_s), u"--merge"_s,
                                      path(u"staff.csv"_s)} +
                          more);
    }
    QTemporaryDir dir;
    QByteArray rows;
};

} // namespace

TEST_F(MergePhotos, EachRowsPhotoLandsInItsOwnCardFile) {
    const ProgramRun run = merge(u"cards/{#}.png"_s, {u"--photo"_s, u"Изображение_2=Фото"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString()) << "nothing extra when standard error is no terminal";
    for (int row = 1; row <= 4; ++row) {
        const QImage card(path(u"cards/%1.png"_s.arg(row)));
        ASSERT_FALSE(card.isNull()) << row;
        const double scale = card.width() / 270.0; // 300 dpi
        const QColor colour = kRowColours[row - 1];
        for (const QPointF at : {QPointF(12, 22), QPointF(50, 70), QPointF(88, 118)})
            EXPECT_TRUE(near(card.pixel((at * scale).toPoint()), colour))
                << "row " << row << " at " << at.x() << "," << at.y();
        EXPECT_EQ(card.pixel(QPointF(5 * scale, 70 * scale).toPoint()), qRgb(255, 255, 255))
            << "row " << row << ": the photo stays in its frame";
    }
}

TEST_F(MergePhotos, APhotoThatCannotBeReadSkipsItsRow) {
    ASSERT_TRUE(writeFile(path(u"staff.csv"_s),
                          rows + "Ева;photos/eva.jpg\nЖанна;photos/anna.jpg\n"
                                 "Зоя;\"data:image/jpeg;base64,bm90IGEgcGljdHVyZQ==\"\n"));
    const ProgramRun run = merge(u"cards/{#}.png"_s, {u"--photo"_s, u"Изображение_2=Фото"_s});
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_EQ(run.out, u"Карточек записано: 5, строк пропущено: 2\n"_s);
    // The program's own lines (Qt's image readers may add notes of their own).
    const QStringList lines =
        run.err.split(u'\n', Qt::SkipEmptyParts).filter(QRegularExpression(u"^quillora-qr: "_s));
    ASSERT_EQ(lines.size(), 2) << run.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"quillora-qr: строка данных 5: «Изображение_2»: столбец "
                                    u"«Фото», файл «"_s))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QDir::toNativeSeparators(path(u"photos/eva.jpg"_s))));
    EXPECT_TRUE(lines[0].endsWith(u"файл не найден"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"quillora-qr: строка данных 7: «Изображение_2»: столбец "
                                    u"«Фото», данные «data:image/jpeg;base64,"_s))
        << lines[1].toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(u"cards/5.png"_s)));
    EXPECT_FALSE(QFileInfo::exists(path(u"cards/7.png"_s)));
    const QImage sixth(path(u"cards/6.png"_s));
    EXPECT_TRUE(
        near(sixth.pixel(sixth.width() * 50 / 270, sixth.width() * 70 / 270), kRowColours[0]))
        << sixth.width() << "x" << sixth.height() << " "
        << QDir(path(u"cards"_s)).entryList().join(u' ').toStdString();
}

// Colours of the rendered page, by where their pixels lie: each row's photo sits in its own
// card, in row order, left to right and top to bottom, two cards a row on A4.
TEST_F(MergePhotos, EachRowsPhotoLandsInItsOwnCardOfTheImposedPdf) {
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // The mapping from the project's side file this time, the fit covering the frame.
    MergeLink link{.dataPath = path(u"staff.csv"_s),
                   .pictures = {{u"Изображение_2"_s, u"Фото"_s, PictureFit::Fill}}};
    QString error;
    ASSERT_TRUE(writeMergeLink(path(u"id.qlrdoc"_s), link, &error)) << error.toStdString();
    const ProgramRun run = merge(u"all.pdf"_s);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QProcess raster;
    raster.start(u"pdftoppm"_s, {u"-r"_s, u"40"_s, u"-png"_s, u"-singlefile"_s, path(u"all.pdf"_s),
                                 path(u"page"_s)});
    ASSERT_TRUE(raster.waitForFinished(60000));
    const QImage page(path(u"page.png"_s));
    ASSERT_FALSE(page.isNull());
    QPointF centre[4];
    for (int row = 0; row < 4; ++row) {
        qint64 count = 0;
        QPointF sum;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (near(page.pixel(x, y), kRowColours[row]))
                    ++count, sum += QPointF(x, y);
        // The frame at 40 dpi: 80 x 100 sheet pixels of 1/76.2 inch, about 42 x 52.
        EXPECT_GT(count, 1800) << "row " << row + 1;
        EXPECT_LT(count, 2600) << "row " << row + 1 << ": only its frame";
        centre[row] = count ? sum / double(count) : QPointF();
    }
    EXPECT_NEAR(centre[0].y(), centre[1].y(), 2);
    EXPECT_NEAR(centre[2].y(), centre[3].y(), 2);
    EXPECT_NEAR(centre[0].x(), centre[2].x(), 2);
    EXPECT_NEAR(centre[1].x(), centre[3].x(), 2);
    EXPECT_LT(centre[0].x() + 100, centre[1].x());
    EXPECT_LT(centre[0].y() + 50, centre[2].y());
    // The rows' JPEG photos keep their own bytes: each is stored as a JPEG of its own size.
    QStringList jpegs;
    for (const PdfImageRow& image : pdfImageList(path(u"all.pdf"_s)))
        if (image.encoding == u"jpeg"_s)
            jpegs << u"%1x%2"_s.arg(image.size.width()).arg(image.size.height());
    jpegs.sort();
    EXPECT_EQ(jpegs, (QStringList{u"300x400"_s, u"600x800"_s}));
}

TEST_F(MergePhotos, WrongPhotoOptionsAreRefusedBeforeAnyWork) {
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{u"--photo"_s, u"Нет такого=Фото"_s}, "нет рисунка с именем «Нет такого»"},
        {{u"--photo"_s, u"Текст_1=Фото"_s}, "нет рисунка с именем «Текст_1»"},
        {{u"--photo"_s, u"Изображение_2=Снимок"_s}, "столбца рисунков «Снимок» нет в файле данных"},
        {{u"--photo"_s, u"Изображение_2"_s}, "--photo: ожидается ЭЛЕМЕНТ=СТОЛБЕЦ"},
        {{u"--photo"_s, u"=Фото"_s}, "--photo: ожидается ЭЛЕМЕНТ=СТОЛБЕЦ"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = merge(u"cards/{#}.png"_s, c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path(u"cards"_s))) << c.message;
    }
    const ProgramRun alone = runProgram({u"--export"_s, path(u"one.png"_s), path(u"id.qlrdoc"_s),
                                         u"--photo"_s, u"Изображение_2=Фото"_s});
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_TRUE(alone.err.contains(u"«--photo» действует только вместе с «--merge»"_s))
        << alone.err.toStdString();
}

// A long run with standard error not a terminal writes no progress line.
TEST(MergeProgressOutput, NothingExtraWhenStandardErrorIsNoTerminal) {
    QTemporaryDir dir;
    ASSERT_TRUE(writeGuestProject(dir.filePath(u"card.qlrdoc"_s)));
    ASSERT_TRUE(writeFile(dir.filePath(u"guests.csv"_s), guestTable(3000)));
    const ProgramRun run =
        runProgram({u"--export"_s, dir.filePath(u"all.pdf"_s), dir.filePath(u"card.qlrdoc"_s),
                    u"--merge"_s, dir.filePath(u"guests.csv"_s)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.out, u"Карточек записано: 3000\n"_s);
}
