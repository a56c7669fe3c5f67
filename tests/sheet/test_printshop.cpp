// The print shop's controls in the editor: bleed and crop marks shared by the output and print
// panels and kept in the settings folder, and a back chosen with "Оборот…" that printing and the
// printed page's PDF put on the page after the fronts.
#include "app/tform2.h"
#include "prefs/settings.h"
#include "sheet/output.h"
#include "sheet/presscontrols.h"
#include "support/craftedfiles.h"
#include "support/editorfixture.h"
#include "support/pdfboxes.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fixture with a 90 x 50 mm card already taken to the print panel, on A4 paper without printer
// margins. Backs and saved PDFs go through the real buttons, and the test platform answers their
// file dialogs.
class PrintShopTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        QPrinter& printer = platform->printer();
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The size is set before the two actions because output works on the sheet kept when they
        // run. The second action leaves the print panel shown. At 3 pixels a millimetre, 270 x 150
        // pixels are 90 x 50 mm.
        f().setSheetSize(270, 150); // a 9 x 5 cm business card
        f().action(u"Action39"_s)->trigger();
        f().action(u"Action48"_s)->trigger();
    }
    PrintPanel& panel() { return x().output().print; }
    PressControls& press() { return x().output().press(); }
    QString project(const char* name, QSize sheet) {
        const QString path = platform->tempPath(QString::fromUtf8(name));
        QFile file(path);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The file closes as it goes out of scope, so its content is written before a
        // caller uses the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(crafted::projectFile(sheet, {}));
        return path;
    }
    void chooseBack(const QString& path) {
        // The answer has to be waiting before the click, because the button's handler runs inside
        // click().
        platform->answerFile(path);
        press().Back->ChooseButton->click();
    }
    QString savePdf(const char* name) {
        const QString saved = platform->tempPath(QString::fromUtf8(name));
        platform->answerFile(saved);
        panel().SavePdfAction->trigger();
        return saved;
    }
};

} // namespace

TEST_F(PrintShopTest, BleedAndMarksAreOneSettingOfBothPanelsAndAreKept) {
    ASSERT_EQ(press().BleedFields.size(), 2u);
    EXPECT_TRUE(press().BleedFields[1]->isVisible()) << "on the print panel, shown now";
    EXPECT_EQ(press().BleedFields[0]->maximum(), 5);
    // One value is set on the print panel and the other on the output panel, so the sharing is
    // tested in both directions.
    press().BleedFields[1]->setValue(2.5);
    press().CropMarkBoxes[0]->setChecked(true);
    EXPECT_EQ(press().BleedFields[0]->value(), 2.5);
    EXPECT_TRUE(press().CropMarkBoxes[1]->isChecked());
    const PressOptions shown = x().output().pressOptions();
    EXPECT_EQ(shown.BleedMm, 2.5);
    EXPECT_TRUE(shown.CropMarks);
    SettingStore store(x().settings().folder());
    // The bleed is kept in tenths of a millimetre, without a decimal sign: 2.5 becomes 25.
    EXPECT_EQ(store.peek(u"press_bleed.dat"_s), u"25"_s);
    EXPECT_EQ(store.peek(u"press_marks.dat"_s), u"1"_s);
}

TEST_F(PrintShopTest, TheSavedPageAndPrintingCarryTheBacksAfterTheFronts) {
    if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    for (QDoubleSpinBox* m : {panel().FloatSpinEdit3, panel().FloatSpinEdit5,
                              panel().FloatSpinEdit6, panel().FloatSpinEdit7})
        m->setValue(0.5);
    panel().RadioGroup2Items->button(1)->click();
    press().BleedFields[0]->setValue(2);
    press().CropMarkBoxes[0]->setChecked(true);
    chooseBack(project("back.qlrdoc", QSize(270, 150)));
    EXPECT_EQ(press().Back->NameLabel->text(), u"back.qlrdoc"_s);

    const QString saved = savePdf("saved.pdf");
    ASSERT_EQ(rasterisePdfPages(saved, 20).size(), 2u);
    for (int page : {1, 2}) {
        const QMap<QString, QRectF> boxes = pdfPageBoxesMm(saved, page);
        // The page holds two columns and five rows. Neighbours stand 4 mm apart, 2 mm of bleed for
        // each, so the trim box spans 90 + 4 + 90 = 184 mm.
        EXPECT_NEAR(boxes[u"TrimBox"_s].width(), 2 * 90 + 4, 0.1) << "page " << page;
        // The bleed box adds the outer 2 mm at both ends: 250 mm of cards, 16 mm in four gaps and
        // 4 mm outside make 270 mm, within the 297 mm of A4.
        EXPECT_NEAR(boxes[u"BleedBox"_s].height(), 5 * 50 + 4 * 4 + 4, 0.1) << "page " << page;
    }

    // Printing puts the backs on the page after the fronts too.
    const QString printed = platform->tempPath(u"printed.pdf"_s);
    // Given a name ending in .pdf, QPrinter writes a PDF file, whose pages can then be counted.
    platform->printer().setOutputFileName(printed);
    f().action(u"Action52"_s)->trigger();
    EXPECT_EQ(rasterisePdfPages(printed, 20).size(), 2u);

    // Without a back, one page again.
    press().Back->ClearButton->click();
    EXPECT_EQ(rasterisePdfPages(savePdf("front.pdf"), 20).size(), 1u);
}

TEST_F(PrintShopTest, ABackOfAnotherSizeIsRefusedAndNothingIsWritten) {
    // 300 pixels are 100 mm, against a front of 90 mm; the heights agree, so one differing side is
    // enough for the refusal.
    chooseBack(project("wide.qlrdoc", QSize(300, 150)));
    const QString saved = savePdf("refused.pdf");
    EXPECT_FALSE(QFile::exists(saved));
    EXPECT_TRUE(x().f2.Label2->text().contains(u"не совпадает с лицом"_s))
        << x().f2.Label2->text().toStdString();
}
