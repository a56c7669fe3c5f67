/*
 * Tests picture elements from file to sheet and back: placing, replacing, pasting, copying, saving
 * and decoding at the shown size. The helpers write real picture files into the platform's
 * temporary folder and queue the answers that the file dialogs will give, so an answer has to be
 * queued before the action that opens the dialog. Results are read from the TImage, its stored
 * bytes, the project's modified flag and the message form. CheckpointCommand(9) clears that flag
 * before the steps whose effect on it matters.
 */
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "sheet/core/sheetunits.h"
#include "storage/history.h"
#include "support/craftedfiles.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

class PictureTest : public EditorFixture {
  protected:
    // A picture file whose pixels all differ, so a decoded copy shows any change.
    QString pictureFile(const QString& name, QSize size, const char* format = "png") {
        // The channels wrap at 256, so column 300 has the same red as column 44. RGB32 has no
        // alpha, which keeps transparency out of later comparisons.
        QImage img(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                img.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        const QString path = platform->tempPath(name);
        EXPECT_TRUE(QImageWriter(path, format).write(img));
        return path;
    }
    // The name can carry a picture extension while the content is plain text, so the file opens
    // normally and only decoding can reject it.
    QString brokenFile(const QString& name) {
        const QString path = platform->tempPath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture");
        return path;
    }
    // A file that cannot be opened gives an empty array, which then fails the comparison with the
    // picture's bytes.
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The answer is queued first because the dialog opens during the placement. The result is null
    // if no TImage became current.
    TImage* placePicture(const QString& path, int px = 20, int py = 30) {
        platform->answerFile(path);
        placeWith(f().ToolButton67, px, py);
        return qobject_cast<TImage*>(x().tree().CurrentElement.data());
    }
    void run(const char* action) { f().action(QLatin1String(action))->trigger(); }
    bool modified() { return x().history().ModifiedFlag; }
    bool messageShown() { return f().form2().isVisible(); }
};

TEST_F(PictureTest, ANewPictureTakesItsOwnSizeAndKeepsItsBytes) {
    const QString png = pictureFile(QStringLiteral("card.png"), {400, 300});
    const QString other = pictureFile(QStringLiteral("other.png"), {10, 10});
    // Several files chosen: the first one counts.
    platform->fileAnswers.push_back(FileDialogAnswer{{png, other}, 1});
    placeWith(f().ToolButton67, 20, 30);
    auto* image = qobject_cast<TImage*>(x().tree().CurrentElement.data());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(20, 30, 400, 300));
    // Sheet sizes use 30 px to the centimetre: 400 / 30 is 13,33 and 300 / 30 is 10,00.
    EXPECT_EQ(SheetSizeText(image->width(), image->height()), QStringLiteral("13,33x10,00см."));
    EXPECT_TRUE(image->props().Stretch);
    EXPECT_FALSE(image->props().Proportional);
    EXPECT_FALSE(image->props().Transparent);
    // Equal bytes mean that the file is kept as it was read, not encoded again from the decoded
    // pixels.
    EXPECT_EQ(image->picture().bytes(), bytesOf(png));
    EXPECT_EQ(image->picture().className(), QStringLiteral("TPortableNetworkGraphic"));
    EXPECT_EQ(nodeControl(node(QStringLiteral("Изображение_1"))), image);
    EXPECT_TRUE(modified());
    // The dialog offers every readable picture format.
    ASSERT_FALSE(platform->fileRequests.empty());
    EXPECT_TRUE(platform->fileRequests.back().filter.contains(QStringLiteral("*.jpg")));
    EXPECT_TRUE(platform->fileRequests.back().filter.contains(QStringLiteral("*.png")));
    // Its panel with a small preview, and the frame around it.
    EXPECT_TRUE(f().GroupBox6->isVisible());
    EXPECT_EQ(f().GroupBox6->title(), QStringLiteral("Изображение_1"));
    EXPECT_EQ(f().Image6->picture().width(), f().Image6->width());
    EXPECT_EQ(f().Shape1->geometry(), QRect(18, 28, 404, 304));
}

TEST_F(PictureTest, ACancelledOrUnreadablePictureCreatesNothing) {
    x().CheckpointCommand(9);
    const QString broken = brokenFile(QStringLiteral("broken.png"));
    const QString missing = platform->tempPath(QStringLiteral("missing.jpg"));
    // Cancelling is no error, so unlike the two bad files below it must not bring up a message.
    platform->cancelFile();
    placeWith(f().ToolButton67, 10, 10);
    EXPECT_FALSE(messageShown());
    for (const QString& path : {broken, missing}) {
        platform->answerFile(path);
        placeWith(f().ToolButton67, 10, 10);
        EXPECT_TRUE(messageShown()) << path.toStdString();
        EXPECT_TRUE(f().form2().Label2->text().contains(path)) << path.toStdString();
        // Puts the message away before the next path, so that messageShown() answers for that path
        // alone.
        x().ServiceCommand(10);
    }
    EXPECT_EQ(nodeTexts(), QStringList{QStringLiteral("Проект")});
    EXPECT_EQ(x().tree().CurrentElement, nullptr);
    EXPECT_FALSE(f().GroupBox6->isVisible());
    EXPECT_FALSE(modified());
}

TEST_F(PictureTest, ReplacingResizesAndPastingKeepsTheSizeAndMakesItTransparent) {
    TImage* image = placePicture(pictureFile(QStringLiteral("a.png"), {120, 80}));
    ASSERT_NE(image, nullptr);

    // A broken replacement changes nothing.
    x().CheckpointCommand(9);
    // The old picture is kept by value, because the failed replacement has to be compared with the
    // state before it.
    const TPicture before = image->picture();
    platform->answerFile(brokenFile(QStringLiteral("b.jpg")));
    run("FileOpen3");
    EXPECT_EQ(image->picture().bytes(), before.bytes());
    EXPECT_FALSE(modified());
    x().ServiceCommand(10);

    const QString jpeg = pictureFile(QStringLiteral("c.jpg"), {50, 40}, "jpeg");
    platform->answerFile(jpeg);
    run("FileOpen3");
    // Replacing from a file gives the element the new picture's own size, here 50 x 40 instead of
    // 120 x 80. Pasting further down does the opposite: the clipboard image is 10 x 10, yet the
    // element stays 50 x 40 and becomes transparent.
    EXPECT_EQ(image->size(), QSize(50, 40));
    EXPECT_EQ(image->picture().className(), QStringLiteral("TJPEGImage"));
    EXPECT_EQ(f().Shape1->geometry(), image->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_TRUE(modified());

    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    platform->clipboard = red;
    run("Action27");
    EXPECT_EQ(image->size(), QSize(50, 40));
    EXPECT_TRUE(image->props().Transparent);
    EXPECT_EQ(image->picture().image().pixel(3, 3), qRgb(255, 0, 0));
    // The panel's preview has to follow the paste too, not just the element on the sheet.
    EXPECT_EQ(f().Image6->picture().image().pixel(5, 5), qRgb(255, 0, 0));

    // An empty clipboard leaves the picture; a later replacement keeps it transparent.
    platform->clipboard = QImage();
    run("Action27");
    EXPECT_EQ(image->picture().image().pixel(3, 3), qRgb(255, 0, 0));
    platform->answerFile(jpeg);
    run("FileOpen3");
    EXPECT_TRUE(image->props().Transparent);
}

TEST_F(PictureTest, SavingWritesTheFormatOfTheExtensionWhateverTheFilter) {
    const QString png = pictureFile(QStringLiteral("src.png"), {30, 20});
    TImage* image = placePicture(png);
    ASSERT_NE(image, nullptr);
    // QImage comparison also takes the pixel format into account, so both sides are converted to
    // RGB32 and only the pixels can differ.
    const QImage pixels = image->picture().image().convertToFormat(QImage::Format_RGB32);
    // The name ends in .png in each pass while the chosen filter changes, so a writer that went by
    // the filter would produce another format in some pass.
    for (int filter = 1; filter <= 7; ++filter) {
        x().CheckpointCommand(9);
        const QString out = platform->tempPath(QStringLiteral("x%1.png").arg(filter));
        platform->answerFile(out, filter);
        run("FileSaveAs5");
        QImageReader reader(out);
        EXPECT_EQ(reader.format(), QByteArray("png")) << filter;
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), pixels) << filter;
        EXPECT_EQ(f().statusText(1), QString()) << filter; // the project did not change
    }
    // No extension: PNG with ".png" added.
    platform->answerFile(platform->tempPath(QStringLiteral("plain")), 1);
    run("FileSaveAs5");
    EXPECT_EQ(QImageReader(platform->tempPath(QStringLiteral("plain.png"))).format(), "png");
    // A bitmap by its extension.
    platform->answerFile(platform->tempPath(QStringLiteral("y.bmp")), 4);
    run("FileSaveAs5");
    EXPECT_EQ(QImageReader(platform->tempPath(QStringLiteral("y.bmp"))).format(), "bmp");
    // A folder that does not exist: a message naming the file.
    const QString bad = platform->tempPath(QStringLiteral("no/such/z.png"));
    platform->answerFile(bad);
    run("FileSaveAs5");
    EXPECT_TRUE(messageShown());
    EXPECT_TRUE(f().form2().Label2->text().contains(bad));
}

TEST_F(PictureTest, CopyAndProportionalFollowTheButtons) {
    TImage* image = placePicture(pictureFile(QStringLiteral("p.png"), {40, 10}));
    ASSERT_NE(image, nullptr);
    x().CheckpointCommand(9);
    run("Action26");
    EXPECT_EQ(platform->clipboard.size(), QSize(40, 10));
    EXPECT_FALSE(modified()); // copying the picture changes nothing

    // The click changes the picture's flag, and selecting a picture sets the button from its flag.
    // The second picture starts with the flag off, so the button has to come up for it and go down
    // again when the first is selected; the last click then clears the flag on the first.
    f().ToolButton62->click();
    EXPECT_TRUE(image->props().Proportional);
    // The button shows the flag of whichever picture is selected.
    TImage* second = placePicture(pictureFile(QStringLiteral("q.png"), {5, 5}), 200, 200);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(f().ToolButton62->isChecked());
    x().SelectClickedElement(image);
    EXPECT_TRUE(f().ToolButton62->isChecked());
    f().ToolButton62->click();
    EXPECT_FALSE(image->props().Proportional);
}

TEST_F(PictureTest, APictureShownSmallIsDecodedAgainWhenMadeLarger) {
    // A project whose 400 x 300 picture is shown 40 x 30 large.
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(qRgb(200, 30, 60));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "png").write(img));
    const QString project = platform->tempPath(QStringLiteral("small.qlrdoc"));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The project stores the whole 400 x 300 PNG next to a shown size of 40 x 30. After loading,
    // picture().size() reports the stored size while image() holds just the 40 x 30 pixels that
    // are needed.
    file.write(
        crafted::projectFile(QSize(500, 400), {{"TPortableNetworkGraphic", png, QSize(40, 30)}}));
    // Closing flushes the buffered data, without which the load below could read a short file.
    file.close();
    x().StorageCommand(12, project);
    auto* image = qobject_cast<TImage*>(nodeControl(node(QStringLiteral("Изображение_1"))));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->picture().size(), QSize(400, 300));
    EXPECT_EQ(image->picture().image().size(), QSize(40, 30));

    // Larger: decoded again, a little ahead of the new size, never above its own.
    image->resize(200, 150);
    // The decoded size runs a quarter ahead of the shown one: 200 x 1.25 is 250, and 150 x 1.25 is
    // 187.5, cut to 187. For 390 x 290 that would exceed the picture, so its own 400 x 300 is the
    // limit.
    EXPECT_EQ(image->picture().image().size(), QSize(250, 187));
    image->resize(390, 290);
    EXPECT_EQ(image->picture().image().size(), QSize(400, 300));
    // The far corner is read to show that the new pixels reach the full size. QColor built from a
    // QRgb ignores alpha, so just the colours are compared.
    EXPECT_EQ(QColor(image->picture().image().pixel(399, 299)), QColor(200, 30, 60));
    // Smaller again: the pixels stay; the stored bytes never change.
    image->resize(10, 10);
    EXPECT_EQ(image->picture().image().size(), QSize(400, 300));
    EXPECT_EQ(image->picture().bytes(), png);
}
