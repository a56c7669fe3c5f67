/*
 * Drives the output commands of the editor through their actions and checks the picture held in
 * memory, the clipboard and the files written. The fixture lays one label on a yellow sheet of 120
 * x 80 pixels. Action39 renders that sheet, and the saving and copying actions work from what it
 * rendered, so it runs before them. A file dialog is answered in advance through the platform
 * object, which also records the requests, so each answer is set before its action is triggered.
 */
#include "app/tform2.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "sheet/output.h"
#include "sheet/previewimage.h"
#include "sheet/sheet.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

class OutputTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        f().setSheetSize(120, 80);
        // The colour is a TColor with blue in the high byte and red in the low one, so 0x00FFFF is
        // red 255, green 255, blue 0, the qRgb(255, 255, 0) expected below.
        x().sheet().setSheetColor(0x00FFFF); // yellow
        placeWith(f().ToolButton68, 10, 10);
        // Placing an element makes it the current one of the tree, which is how the tests get hold
        // of it.
        label = qobject_cast<TLabel*>(x().tree().CurrentElement.data());
        ASSERT_NE(label, nullptr);
    }
    void run(const char* action) { f().action(QLatin1String(action))->trigger(); }
    QImage output() { return x().output().OutputPicture(); }
    // Compares every pixel with the top-left one. An image without pixels would count as uniform
    // too.
    static bool uniform(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int px = 0; px < image.width(); ++px)
                if (image.pixel(px, y) != image.pixel(0, 0))
                    return false;
        return true;
    }
    TLabel* label = nullptr;
};

TEST_F(OutputTest, OutputPictureIsTheSheetWithItsVisibleElements) {
    EXPECT_FALSE(f().Shape1->isHidden()); // the new element is being edited
    run("Action39");
    EXPECT_TRUE(f().Shape1->isHidden());
    const QImage picture = output();
    EXPECT_EQ(picture.size(), QSize(120, 80));
    // The far corner lies away from the label placed at 10, 10, so it shows the bare sheet colour.
    EXPECT_EQ(picture.pixel(119, 79), qRgb(255, 255, 0));
    EXPECT_FALSE(uniform(picture)); // the text is drawn
    EXPECT_EQ(f().form2().currentPanel(), x().output().panel.GroupBox1);
    EXPECT_TRUE(f().form2().isVisible());
    EXPECT_EQ(x().output().panel.Image3->image(), picture);

    label->hide();
    run("Action39");
    EXPECT_TRUE(uniform(output()));
}

TEST_F(OutputTest, LaterEditsDoNotReachTheOutputUntilItIsRenderedAgain) {
    run("Action39");
    // The sheet turns blue after rendering, yet the saved file and the clipboard must still hold
    // the yellow picture.
    x().sheet().setSheetColor(clBlue);
    platform->answerFile(platform->tempPath(u"late.png"_s), 4);
    run("Action49");
    EXPECT_EQ(QImage(platform->tempPath(u"late.png"_s)).pixel(119, 79), qRgb(255, 255, 0));
    run("Action47");
    EXPECT_EQ(platform->clipboard, output());
}

TEST_F(OutputTest, PictureFileFormatFollowsAKnownExtensionElseTheFilter) {
    run("Action39");
    // A known extension wins over the filter, whatever its case, and the name keeps its spelling.
    // A name without one gets the extension of the filter entry: "scan" with entry 6 becomes
    // scan.tif.
    const struct {
        const char* chosen;
        int filter;
        const char* written;
        QByteArray format;
    } cases[] = {{"a.png", 1, "a.png", "png"},
                 {"sheet", 2, "sheet.bmp", "bmp"},
                 {"plain", 9, "plain.png", "png"},
                 {"photo.JPG", 4, "photo.JPG", "jpeg"},
                 {"scan", 6, "scan.tif", "tiff"}};
    for (const auto& c : cases) {
        platform->answerFile(platform->tempPath(QLatin1String(c.chosen)), c.filter);
        run("Action49");
        const QString path = platform->tempPath(QLatin1String(c.written));
        EXPECT_EQ(QImageReader(path).format(), c.format) << c.chosen;
        EXPECT_EQ(QImage(path).size(), QSize(120, 80)) << c.chosen;
    }
    // The dialog keeps the filter entry chosen last.
    EXPECT_EQ(platform->fileRequests.back().filterIndex, 4);
    // Seventeen bars separate eighteen fields, which makes nine entries of two fields each, so the
    // 9 used above is the last entry.
    EXPECT_EQ(platform->fileRequests.front().filter.count(u'|'), 17);

    // Only the difference matters, so it does no harm that the count may include the directory's
    // own dot entries.
    const int before = QDir(platform->tempPath({})).count();
    platform->cancelFile();
    run("Action49");
    EXPECT_EQ(QDir(platform->tempPath({})).count(), before);
}

// Picture files take the resolution chosen on the panel and say so in the file; PDF and SVG
// are the sheet drawn as a document whatever the resolution.
TEST_F(OutputTest, PictureResolutionAndVectorDocuments) {
    run("Action39");
    QComboBox* resolution = x().output().panel.PictureResolution;
    EXPECT_EQ(resolution->currentText(), u"76 dpi"_s);
    // On the panel itself, not folded behind the button bar's extension arrow.
    EXPECT_TRUE(resolution->isVisible());
    EXPECT_FALSE(
        x().output().panel.ToolBar4->findChild<QWidget*>(u"qt_toolbar_ext_button"_s)->isVisible());
    platform->answerFile(platform->tempPath(u"own.png"_s), 4);
    run("Action49");
    const QImage own(platform->tempPath(u"own.png"_s));
    // Images of different pixel formats compare as unequal, and a PNG may load in another format
    // than the rendered picture has.
    EXPECT_EQ(own.convertToFormat(QImage::Format_RGB32), output());
    EXPECT_EQ(own.dotsPerMeterX(), 3000); // 30 pixels per centimetre

    resolution->setCurrentIndex(resolution->findData(300));
    platform->answerFile(platform->tempPath(u"fine.png"_s), 4);
    run("Action49");
    const QImage fine(platform->tempPath(u"fine.png"_s));
    EXPECT_EQ(fine.size(), QSize(472, 315)); // 4 x 2,67 cm at 300 dpi
    // 300 dots per inch divided by 0.0254 metres is 11811.02, stored as a whole number.
    EXPECT_EQ(fine.dotsPerMeterX(), 11811);
    // The last pixel shows that rounding the size to whole pixels left no unpainted edge.
    EXPECT_EQ(fine.pixel(471, 314), qRgb(255, 255, 0));

    // The resolution stays at 300 dpi here, and the SVG size must still follow from the sheet
    // alone: 120 and 80 pixels at 3 per millimetre are 40 and 26.6667 mm.
    platform->answerFile(platform->tempPath(u"sheet"_s), 7);
    run("Action49");
    platform->answerFile(platform->tempPath(u"drawing.svg"_s), 1);
    run("Action49");
    QFile pdf(platform->tempPath(u"sheet.pdf"_s)), svg(platform->tempPath(u"drawing.svg"_s));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("width=\"40mm\" height=\"26.6667mm\""));
}

TEST_F(OutputTest, HtmlPageWithItsPictureFolder) {
    run("Action39");
    platform->answerFile(platform->tempPath(u"card"_s));
    run("Action51");
    EXPECT_EQ(platform->fileRequests.back().defaultSuffix, u"htm"_s);
    QFile page(platform->tempPath(u"card.htm"_s));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<img src=\"card_files/image1.jpg\""));
    EXPECT_EQ(QImageReader(platform->tempPath(u"card_files/image1.jpg"_s)).format(), "jpeg");

    // Only the last suffix is dropped when the folder is named, so my.htm.htm gets my.htm_files.
    platform->answerFile(platform->tempPath(u"my.htm.htm"_s));
    run("Action51");
    EXPECT_TRUE(QFile::exists(platform->tempPath(u"my.htm_files/image1.jpg"_s)));
}

TEST_F(OutputTest, WriteFailureIsReportedWithTheFileName) {
    run("Action39");
    // Nothing creates the folder "missing", so the file cannot be opened for writing.
    platform->answerFile(platform->tempPath(u"missing/out.png"_s), 4);
    run("Action49");
    EXPECT_EQ(f().form2().currentPanel(), f().form2().GroupBox11);
    EXPECT_TRUE(f().form2().Label2->text().contains(u"out.png"_s));
}

TEST_F(OutputTest, EmptySheetIsNotPutOut) {
    f().setSheetSize(0, 80);
    run("Action39");
    // The answer is ready in case the dialog opens, so a save that went ahead would leave none.png
    // behind.
    platform->answerFile(platform->tempPath(u"none.png"_s), 4);
    run("Action49");
    EXPECT_FALSE(QFile::exists(platform->tempPath(u"none.png"_s)));
    EXPECT_EQ(f().form2().currentPanel(), f().form2().GroupBox11);
}
