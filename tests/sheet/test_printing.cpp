#include "app/tform2.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "sheet/output.h"
#include "support/editorfixture.h"
#include "support/pdftools.h"

#include <QAction>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kSheetDpi = 76.2;

int darkRuns(const QImage& page, QPoint from, QPoint step) {
    int runs = 0;
    bool inside = false;
    for (QPoint at = from; page.rect().contains(at); at += step) {
        const bool dark = qGray(page.pixel(at)) < 64;
        runs += dark && !inside;
        inside = dark;
    }
    return runs;
}

// The smallest rectangle holding every dark pixel of the page.
QRect darkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 64)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The copies on a printed page, found by the outlined square each copy carries: columns and
// rows of squares along the lines through the middle of the first one.
QSize printedGrid(const QImage& page, QSize square) {
    const QRect bounds = darkBounds(page);
    if (bounds.isEmpty())
        return {0, 0};
    const QPoint middle = bounds.topLeft() + QPoint(square.width() / 2, square.height() / 2);
    return {darkRuns(page, QPoint(0, middle.y()), QPoint(1, 0)) / 2,
            darkRuns(page, QPoint(middle.x(), 0), QPoint(0, 1)) / 2};
}

} // namespace

class PrintTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        QPrinter& printer = platform->printer();
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        f().setSheetSize(270, 150); // a 9 x 5 cm business card
        // Each copy carries a thickly outlined square, by which the printed copies are counted.
        placeKind(61, 20, 20);
        auto* square = qobject_cast<TShape*>(x().tree().CurrentElement.data());
        ASSERT_NE(square, nullptr);
        ShapeProps props = square->props();
        props.PenWidth = 6;
        square->setProps(props);
        squareOnSheet = square->geometry();
        f().action(u"Action39"_s)->trigger();
        f().action(u"Action48"_s)->trigger();
    }
    PrintPanel& panel() { return x().output().print; }
    void setMargins(double cm) {
        for (QDoubleSpinBox* m : {panel().FloatSpinEdit3, panel().FloatSpinEdit5,
                                  panel().FloatSpinEdit6, panel().FloatSpinEdit7})
            m->setValue(cm);
    }
    void chooseFill(int mode) { panel().RadioGroup2Items->button(mode)->click(); }
    QString printedPdf() const { return platform->tempPath(u"printed.pdf"_s); }
    // Prints and reads the page back at 60 dpi.
    QImage printed() {
        QFile::remove(printedPdf());
        f().action(u"Action52"_s)->trigger();
        return rasterisePdf(printedPdf(), kDpi);
    }
    // The square of the sheet drawn into `copy` (printer pixels at 1200 dpi), at 60 dpi.
    QRectF squareIn(const QRect& copy) const {
        const double kx = copy.width() / 270.0, ky = copy.height() / 150.0, k = kDpi / 1200.0;
        return {(copy.x() + squareOnSheet.x() * kx) * k, (copy.y() + squareOnSheet.y() * ky) * k,
                squareOnSheet.width() * kx * k, squareOnSheet.height() * ky * k};
    }
    QSize squareAt60() const { return (QSizeF(squareOnSheet.size()) * kDpi / kSheetDpi).toSize(); }

    static constexpr int kDpi = 60;
    QRect squareOnSheet;
};

TEST_F(PrintTest, BusinessCardFillsTwoColumnsOfFiveRowsOnA4) {
    EXPECT_EQ(f().form2().currentPanel(), panel().GroupBox2);
    setMargins(1);
    chooseFill(1);
    const QImage page = printed();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(printedGrid(page, squareAt60()), QSize(2, 5));
    // The first copy at the 1 cm margin corner, the last one 9 cm right and 4 x 5 cm down.
    const QRectF first = squareIn(QRect(472, 472, 4252, 2362));
    const QRectF last = squareIn(QRect(472 + 4252, 472 + 4 * 2362, 4252, 2362));
    const QRect bounds = darkBounds(page);
    EXPECT_NEAR(bounds.left(), first.left(), 1.5);
    EXPECT_NEAR(bounds.top(), first.top(), 1.5);
    EXPECT_NEAR(bounds.right() + 1, last.right(), 1.5);
    EXPECT_NEAR(bounds.bottom() + 1, last.bottom(), 1.5);
    // After printing the output panel is in front again.
    EXPECT_EQ(f().form2().currentPanel(), x().output().panel.GroupBox1);
}

// One copy, real size or filling the area inside the margins (19 x 27,7 cm on A4) either with
// its proportions kept (the width limits a card) or stretched.
TEST_F(PrintTest, OtherFillModesPrintOneCopy) {
    setMargins(1);
    const struct {
        int mode;
        QRect copy; // printer pixels at 1200 dpi
    } cases[] = {{0, QRect(472, 472, 4252, 2362)},
                 {2, QRect(472, 472, 8976, 4987)},
                 {3, QRect(472, 472, 8976, 13086)}};
    for (const auto& c : cases) {
        chooseFill(c.mode);
        const QRect bounds = darkBounds(printed());
        const QRectF square = squareIn(c.copy);
        EXPECT_NEAR(bounds.left(), square.left(), 1.5) << c.mode;
        EXPECT_NEAR(bounds.top(), square.top(), 1.5) << c.mode;
        EXPECT_NEAR(bounds.right() + 1, square.right(), 1.5) << c.mode;
        EXPECT_NEAR(bounds.bottom() + 1, square.bottom(), 1.5) << c.mode;
    }
}

// The page is drawn from the sheet at the printer's resolution, not from the 76-dpi picture: a
// text of the sheet stays text in the printed PDF.
TEST_F(PrintTest, PrintedPageCarriesTheSheetAsText) {
    placeWith(f().ToolButton68, 150, 100);
    auto* label = qobject_cast<TLabel*>(x().tree().CurrentElement.data());
    ASSERT_NE(label, nullptr);
    LabelProps props = label->props();
    props.Caption = u"Печатная визитка"_s;
    label->setProps(props);
    f().action(u"Action39"_s)->trigger();
    f().action(u"Action48"_s)->trigger();
    printed();
    const ToolRun text = runTool(u"pdftotext"_s, {printedPdf(), u"-"_s});
    EXPECT_TRUE(QString::fromUtf8(text.out).contains(u"Печатная визитка"_s))
        << text.out.constData();
}

// "Сохранить в PDF…" writes the page that printing puts on paper.
TEST_F(PrintTest, SavedPdfIsThePrintedPage) {
    // Its button shows, and the bar keeps every print button in view.
    EXPECT_TRUE(panel().SavePdfButton->isVisible());
    EXPECT_FALSE(panel().ToolBar5->findChild<QWidget*>(u"qt_toolbar_ext_button"_s)->isVisible());
    setMargins(0.5);
    chooseFill(1);
    printed();
    const QString saved = platform->tempPath(u"saved.pdf"_s);
    platform->answerFile(saved);
    panel().SavePdfAction->trigger();
    EXPECT_EQ(platform->fileRequests.back().defaultSuffix, u"pdf"_s);
    const QImage page = rasterisePdf(saved, kDpi);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page, rasterisePdf(printedPdf(), kDpi));
    EXPECT_EQ(printedGrid(page, squareAt60()), QSize(2, 5));
    // Finished like every PDF of the program: an unsaved project is titled by the file's name.
    const QMap<QString, QString> info = pdfInfo(saved);
    EXPECT_EQ(info.value(u"Title"_s), u"saved"_s);
    EXPECT_TRUE(info.value(u"Creator"_s).startsWith(u"Quillora QR "_s));
}

// A print job that cannot start (no printer and no file chosen) leaves Qt's printer unusable; the
// printer is renewed, so choosing a file in the printer dialog and printing again works.
TEST_F(PrintTest, PrintingWorksAgainAfterAFailedStart) {
    platform->printer().setOutputFileName({});
    f().action(u"Action52"_s)->trigger();
    EXPECT_EQ(f().form2().currentPanel(), f().form2().GroupBox11);
    EXPECT_TRUE(f().form2().Label2->text().contains(u"принтер недоступен"_s));
    EXPECT_EQ(platform->printersRenewed, 1);

    const QString chosen = platform->tempPath(u"chosen.pdf"_s);
    platform->printerSetupAnswers.push_back(true);
    platform->printerSetupChoice = [&](QPrinter& p) { p.setOutputFileName(chosen); };
    f().action(u"Action54"_s)->trigger();
    EXPECT_EQ(platform->printer().outputFileName(), chosen);
    EXPECT_EQ(platform->printer().pageLayout().pageSize().id(), QPageSize::A4); // settings kept
    f().action(u"Action52"_s)->trigger();
    EXPECT_EQ(f().form2().currentPanel(), x().output().panel.GroupBox1);
    EXPECT_EQ(printedGrid(rasterisePdf(chosen, kDpi), squareAt60()), QSize(1, 1));
}

TEST_F(PrintTest, SampleFollowsFillModeMarginsAndOrientation) {
    EXPECT_EQ(panel().Shape1->size(), QSize(120, 170));
    EXPECT_EQ(panel().Shape2->geometry(), panel().Shape1->geometry());
    setMargins(1);
    EXPECT_EQ(panel().Shape2->width(), 120 - 2 * 6); // 1 cm is 5,7 pixels of the 29,7 cm page
    chooseFill(1);
    // The copies are drawn over the page sample: 2 x 5 of them, 51,5 x 28,6 pixels each, from
    // 5,7 pixels (1 cm) in; clear around them so the page and its margins show.
    EXPECT_EQ(panel().Image4->geometry(), panel().Shape1->geometry());
    const QImage sample = panel().Image4->picture().image();
    EXPECT_EQ(qAlpha(sample.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(sample.pixel(6 + 51 + 25, 6 + 4 * 28 + 14)), 255); // in the tenth copy
    EXPECT_EQ(qAlpha(sample.pixel(6 + 2 * 52 + 4, 80)), 0);             // right of the copies
    EXPECT_EQ(qAlpha(sample.pixel(60, 6 + 5 * 29 + 4)), 0);             // below them

    panel().RadioGroup1Items->button(1)->click();
    EXPECT_EQ(platform->printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(panel().Shape1->size(), QSize(170, 120));
}

TEST_F(PrintTest, CancelAndPrinterSetup) {
    platform->printerSetupAnswers.push_back(false);
    f().action(u"Action54"_s)->trigger();
    EXPECT_EQ(f().form2().currentPanel(), panel().GroupBox2);
    f().action(u"Action53"_s)->trigger();
    EXPECT_EQ(f().form2().currentPanel(), x().output().panel.GroupBox1);
}
