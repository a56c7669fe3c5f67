// The print panel on a label product: the sample greys the used positions of a partly used sheet,
// the printer gets the product's paper and the copies on its labels from the start position,
// the printer's correction moves and scales what prints but not the saved PDF, and a size
// difference between sheet and label is named and mended by one button, undoably.
#include "app/tform2.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "sheet/output.h"
#include "sheet/sheet.h"
#include "sheet/stockchooser.h"
#include "sheet/stockpanel.h"
#include "support/editorfixture.h"
#include "support/pdftools.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kMm = 72 / 25.4;
constexpr int kDpi = 254; // ten pixels a millimetre

// Ten 90 x 50 mm cards on A4 with gaps: columns at 12 and 107 mm, rows every 52 mm from 20 mm.
LabelProduct tenCards(double widthMm = 90) {
    LabelProduct p;
    p.Brand = u"Test"_s, p.Part = u"Ten"_s, p.PaperId = u"A4"_s;
    p.Paper = QSizeF(210 * kMm, 297 * kMm);
    LabelFrame f;
    f.Width = widthMm * kMm, f.Height = 50 * kMm;
    f.Layouts.push_back({2, 5, 12 * kMm, 20 * kMm, 95 * kMm, 52 * kMm});
    p.Frames.push_back(f);
    return p;
}

QRectF labelMm(int k) {
    return {12.0 + (k % 2) * 95, 20.0 + (k / 2) * 52, 90, 50};
}

bool dark(const QImage& page, QPointF mm) {
    const QPoint px = (mm * kDpi / 25.4).toPoint();
    return page.rect().contains(px) && qGray(page.pixel(px)) < 96;
}

// The left and top edges (mm) of the dark area around `inside`.
QPointF cornerAround(const QImage& page, QPointF insideMm) {
    QPoint at = (insideMm * kDpi / 25.4).toPoint();
    int left = at.x(), top = at.y();
    while (left > 0 && qGray(page.pixel(left - 1, at.y())) < 96)
        --left;
    while (top > 0 && qGray(page.pixel(at.x(), top - 1)) < 96)
        --top;
    return QPointF(left, top) * 25.4 / kDpi;
}

} // namespace

class PrintStock : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        QPrinter& printer = platform->printer();
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        f().setSheetSize(270, 150); // 90 x 50 mm, black
        x().sheet().setSheetColor(clBlack);
        f().action(u"Action39"_s)->trigger();
        f().action(u"Action48"_s)->trigger();
    }
    PrintPanel& panel() { return x().output().print; }
    StockPanel& stock() { return x().output().stock(); }
    QImage printed() {
        const QString pdf = platform->printer().outputFileName();
        QFile::remove(pdf);
        f().action(u"Action52"_s)->trigger();
        return rasterisePdf(pdf, kDpi);
    }
};

TEST_F(PrintStock, PrintsOnTheLabelsFromTheStartPositionAndTheSampleGreysTheUsedOnes) {
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    stock().chooseProduct(tenCards());
    EXPECT_EQ(panel().RadioGroup2Items->checkedId(), StockPanel::kStockItem);
    EXPECT_EQ(stock().ProductButton->text(), u"Test Ten"_s);
    EXPECT_FALSE(stock().Difference->isVisibleTo(stock().Box)); // the sheet is the label's size
    EXPECT_FALSE(panel().GroupBox6->isVisibleTo(panel().GroupBox2)); // margins mean nothing now
    EXPECT_TRUE(stock().Box->isVisibleTo(panel().GroupBox2));
    // The printer takes the product's paper.
    EXPECT_TRUE(
        platform->printer().pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
    EXPECT_EQ(stock().StartAt->maximum(), 10);
    stock().StartAt->setValue(4);

    // The sample: positions 1-3 greyed, 4 on with the copy (black).
    const QImage sample = panel().Image4->picture().image();
    const double s = double(panel().Shape1->width()) / 210; // sample pixels a millimetre
    auto sampleAt = [&](int k) { return sample.pixel((labelMm(k).center() * s).toPoint()); };
    EXPECT_EQ(qGray(sampleAt(0)), 190);
    EXPECT_EQ(qGray(sampleAt(2)), 190);
    EXPECT_EQ(qGray(sampleAt(3)), 0);
    EXPECT_EQ(qAlpha(sampleAt(9)), 255);

    const QImage page = printed();
    ASSERT_FALSE(page.isNull());
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(dark(page, labelMm(k).center()), k >= 3) << "label " << k + 1;
    const QPointF corner = cornerAround(page, labelMm(9).center());
    EXPECT_NEAR(corner.x(), 107, 0.1);
    EXPECT_NEAR(corner.y(), 228, 0.1);
}

TEST_F(PrintStock, TheCorrectionMovesThePrintButNotTheSavedPdf) {
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    stock().chooseProduct(tenCards());
    const QString printerName = platform->printer().printerName();
    stock().setCorrection(printerName, {2, -1.5, 101, 99});
    EXPECT_EQ(stock().correction(printerName), (PrinterCorrection{2, -1.5, 101, 99}));
    const QImage page = printed();
    ASSERT_FALSE(page.isNull());
    for (int k : {0, 9}) {
        const QPointF corner = cornerAround(page, labelMm(k).center());
        EXPECT_NEAR(corner.x(), 2 + labelMm(k).x() * 1.01, 0.1) << "label " << k + 1;
        EXPECT_NEAR(corner.y(), -1.5 + labelMm(k).y() * 0.99, 0.1) << "label " << k + 1;
    }
    const QString saved = platform->tempPath(u"saved.pdf"_s);
    platform->answerFile(saved);
    panel().SavePdfAction->trigger();
    const QImage pdf = rasterisePdf(saved, kDpi);
    ASSERT_FALSE(pdf.isNull());
    const QPointF corner = cornerAround(pdf, labelMm(9).center());
    EXPECT_NEAR(corner.x(), 107, 0.1);
    EXPECT_NEAR(corner.y(), 228, 0.1);
    // The outlines alone on the test page: the labels' places are marked, none filled.
    QFile::remove(platform->printer().outputFileName());
    stock().TestPage->click();
    const QImage test = rasterisePdf(platform->printer().outputFileName(), kDpi);
    ASSERT_FALSE(test.isNull());
    EXPECT_FALSE(dark(test, labelMm(0).center()));
}

TEST_F(PrintStock, ASizeDifferenceIsNamedAndTheSheetTakesTheLabelsSizeUndoably) {
    // The sheet as the user left it: an undo step of its own.
    x().CheckpointCommand(0);
    x().CheckpointCommand(1);
    stock().chooseProduct(tenCards(88.9));
    ASSERT_TRUE(stock().Difference->isVisibleTo(stock().Box));
    EXPECT_TRUE(stock().Difference->text().contains(u"88,9"_s) ||
                stock().Difference->text().contains(u"88.9"_s))
        << stock().Difference->text().toStdString();
    stock().FitSheet->click();
    EXPECT_EQ(f().sheetSize(), QSize(267, 150)); // 88,9 mm in whole sheet pixels
    EXPECT_EQ(x().output().outputScene().Size, QSize(267, 150));
    EXPECT_FALSE(stock().Difference->isVisibleTo(stock().Box));
    f().action(u"Action58"_s)->trigger(); // undo
    EXPECT_EQ(f().sheetSize(), QSize(270, 150));
}

// The chooser lists what the registry holds: the products whose label is the sheet's size first,
// in bold; the filter, kind and paper narrow the list; the choice comes back when accepted.
TEST(StockChooserList, FittingFirstFiltersAndTheChoice) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"t"_s);
    QDir().mkpath(folder);
    QFile papers(folder + u"/paper-sizes.xml"_s);
    ASSERT_TRUE(papers.open(QIODevice::WriteOnly));
    papers.write(R"(<Glabels-paper-sizes><Paper-size id="A4" _name="A4" width="210mm" )"
                 R"(height="297mm"/></Glabels-paper-sizes>)");
    papers.close();
    QFile categories(folder + u"/categories.xml"_s);
    ASSERT_TRUE(categories.open(QIODevice::WriteOnly));
    categories.write(
        R"(<Glabels-categories><Category id="label" _name="Any label"/>)"
        R"(<Category id="business-card" _name="Business cards"/></Glabels-categories>)");
    categories.close();
    QFile products(folder + u"/t-templates.xml"_s);
    ASSERT_TRUE(products.open(QIODevice::WriteOnly));
    products.write(R"(<Glabels-templates>
  <Template brand="B" part="Wide" size="A4" _description="Wide labels">
    <Meta category="label"/>
    <Label-rectangle width="100mm" height="40mm"><Layout nx="2" ny="7" x0="5mm" y0="8mm" dx="100mm" dy="40mm"/></Label-rectangle>
  </Template>
  <Template brand="A" part="Cards" size="A4" _description="Business cards">
    <Meta category="business-card"/>
    <Label-rectangle width="90mm" height="50mm"><Layout nx="2" ny="5" x0="12mm" y0="20mm" dx="95mm" dy="52mm"/></Label-rectangle>
  </Template>
</Glabels-templates>)");
    products.close();
    const LabelRegistry registry = LabelRegistry::load({folder});
    ASSERT_TRUE(registry.warnings().isEmpty());

    StockChooser chooser(registry, QSizeF(100, 40), u"a cards"_s, nullptr);
    ASSERT_EQ(chooser.List->topLevelItemCount(), 2);
    EXPECT_EQ(chooser.List->topLevelItem(0)->text(1), u"Wide"_s); // the sheet's size
    EXPECT_TRUE(chooser.List->topLevelItem(0)->font(0).bold());
    EXPECT_FALSE(chooser.List->topLevelItem(1)->font(0).bold());
    EXPECT_EQ(chooser.List->currentItem()->text(1), u"Cards"_s); // the product chosen before
    EXPECT_EQ(chooser.List->topLevelItem(1)->text(4), u"10"_s);

    chooser.Filter->setText(u"business"_s);
    ASSERT_EQ(chooser.List->topLevelItemCount(), 1);
    chooser.Filter->clear();
    chooser.Category->setCurrentIndex(chooser.Category->findData(u"label"_s));
    ASSERT_EQ(chooser.List->topLevelItemCount(), 1);
    EXPECT_EQ(chooser.List->topLevelItem(0)->text(1), u"Wide"_s);
    EXPECT_EQ(chooser.chosen(), nullptr); // not accepted yet
    chooser.List->setCurrentItem(chooser.List->topLevelItem(0));
    chooser.accept();
    ASSERT_NE(chooser.chosen(), nullptr);
    EXPECT_EQ(chooser.chosen()->name(), u"B Wide"_s);
}
