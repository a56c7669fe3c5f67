// The label products on the real program's command line: --list-stock, an export and a merge
// on a product named by --stock (aliases and any case), --start and --outlines, and the lines it
// refuses with exit code 2 and a reason: an unknown product (naming the closest), page options
// beside --stock, a start beyond the sheet.
#include "app/tform1.h"
#include "document/tree.h"
#include "sheet/sheet.h"
#include "support/editorfixture.h"
#include "support/pdftools.h"
#include "support/programrun.h"

#include <QFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// Creates the missing folders of the path first, since the products' templates folder does not
// exist in a fresh configuration. An existing file is replaced, and a failed open or a short write
// gives false.
bool writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// Eight 60 x 30 mm cards on A4: a row of three at 10, 75 and 140 mm, 15 mm from the top, a
// second 40 mm lower, two more at 200 mm.
const QByteArray kProducts = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Test" part="Gaps" size="A4" _description="Cards with gaps">
    <Label-rectangle id="0" width="60mm" height="30mm" round="0">
      <Layout nx="3" ny="2" x0="10mm" y0="15mm" dx="65mm" dy="40mm"/>
      <Layout nx="2" ny="1" x0="20mm" y0="200mm" dx="100mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Test" part="Gaps-Alias" equiv="Gaps"/>
  <Template brand="Test" part="Round" size="A4" _description="Round stickers">
    <Label-round id="0" radius="20mm"><Layout nx="4" ny="5" x0="10mm" y0="10mm" dx="45mm" dy="45mm"/></Label-round>
  </Template>
</Glabels-templates>
)";

// The labels kProducts describes, worked out by hand: x 10, 75, 140 from steps of 65, y 15 and 55
// from a step of 40, then the second layout at 20 and 120. The order is the one --start counts in,
// so index 2 is label 3.
const QRectF kLabelsMm[] = {{10, 15, 60, 30},  {75, 15, 60, 30},  {140, 15, 60, 30},
                            {10, 55, 60, 30},  {75, 55, 60, 30},  {140, 55, 60, 30},
                            {20, 200, 60, 30}, {120, 200, 60, 30}};

} // namespace

// Gives each test a private product catalogue and a saved one-card project. The program run by a
// test finds the catalogue through the environment, which is why SetUp changes XDG variables
// instead of passing a path.
class StockExport : public EditorFixture {
  protected:
    // The old variables are read before the first ASSERT: a fatal failure here skips the test body
    // but still runs TearDown, which then has the real values to put back.
    void SetUp() override {
        EditorFixture::SetUp();
        // The program finds the products in the user's folder and nothing of the system's.
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        savedData = qgetenv("XDG_DATA_DIRS");
        const QString config = platform->tempPath(u"config"_s);
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        // Points at a folder that nothing here creates, so products installed on the machine
        // cannot add lines to the exact listing the tests compare.
        qputenv("XDG_DATA_DIRS", platform->tempPath(u"no-data"_s).toUtf8());
        const QString folder = config + u"/libglabels/templates/"_s;
        ASSERT_TRUE(writeText(folder + u"paper-sizes.xml"_s,
                              R"(<Glabels-paper-sizes><Paper-size id="A4" _name="A4" )"
                              R"(width="210mm" height="297mm"/></Glabels-paper-sizes>)"));
        ASSERT_TRUE(writeText(folder + u"test-templates.xml"_s, kProducts));
        // A black card of exactly one label.
        f().setSheetSize(180, 90);
        // At 3 sheet pixels per millimetre the 180 x 90 sheet is 60 x 30 mm, one label of Gaps.
        // Black makes the middle of each copy dark, which is what filledLabels looks for.
        x().sheet().setSheetColor(clBlack);
        x().tree().selectNode(x().tree().projectNode());
        project = platform->tempPath(u"card.qlrdoc"_s);
        x().StorageCommand(11, project);
        ASSERT_TRUE(QFile::exists(project));
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", savedConfig);
        qputenv("XDG_DATA_DIRS", savedData);
        EditorFixture::TearDown();
    }
    // Which labels of the first page carry a copy (dark in their middle).
    static std::vector<bool> filledLabels(const QString& pdf) {
        // At 100 dpi a label's middle in millimetres becomes a pixel by 100 / 25.4: the first
        // label's (40, 30) mm is pixel (157, 118).
        const QImage page = rasterisePdf(pdf, 100);
        std::vector<bool> filled;
        for (const QRectF& l : kLabelsMm) {
            const QPoint c = (l.center() * 100 / 25.4).toPoint();
            // Paper is near 255 and the card near 0, so 96 leaves room for rendering differences.
            // Outlines run along the label's edge and do not reach its middle. A page that could
            // not be rendered counts as eight empty labels, which none of the expected lists
            // accepts.
            filled.push_back(!page.isNull() && qGray(page.pixel(c)) < 96);
        }
        return filled;
    }
    QByteArray savedConfig, savedData;
    QString project;
};

// The counts come from the layouts: 3 x 2 + 2 x 1 = 8 for Gaps, 4 x 5 = 20 for Round, whose 20 mm
// radius is listed as a 40 mm width and height. An alias gets a line of its own with the size and
// count of the product it stands for.
TEST_F(StockExport, ListsTheProductsOneALine) {
    const ProgramRun all = runProgram({u"--list-stock"_s});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    EXPECT_EQ(all.out, u"Test Gaps: 60.0 x 30.0 мм, 8 на листе, A4\n"
                       "Test Gaps-Alias: 60.0 x 30.0 мм, 8 на листе, A4\n"
                       "Test Round: 40.0 x 40.0 мм, 20 на листе, A4\n"_s);
    // The filter ignores case and also looks in the description: "sticker" is not in the product's
    // name.
    const ProgramRun some = runProgram({u"--list-stock"_s, u"ROUND sticker"_s});
    EXPECT_EQ(some.out, u"Test Round: 40.0 x 40.0 мм, 20 на листе, A4\n"_s);
    // A faulty file is named and the rest still listed.
    ASSERT_TRUE(writeText(qEnvironmentVariable("XDG_CONFIG_HOME") +
                              u"/libglabels/templates/broken-templates.xml"_s,
                          "<Glabels-templates><Template brand="));
    const ProgramRun warned = runProgram({u"--list-stock"_s, u"gaps-alias"_s});
    EXPECT_EQ(warned.exitCode, 0);
    EXPECT_TRUE(warned.err.contains(u"broken-templates.xml"_s)) << warned.err.toStdString();
    EXPECT_EQ(warned.out, u"Test Gaps-Alias: 60.0 x 30.0 мм, 8 на листе, A4\n"_s);
}

TEST_F(StockExport, ExportsAndMergesOntoTheNamedProduct) {
    // Without the renderer every label would look empty, so the test is skipped instead of
    // failing.
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString pdf = platform->tempPath(u"labels.pdf"_s);
    // One card is repeated from the starting label to the end of the sheet: --start 3 leaves
    // labels 1 and 2 blank, --start 8 fills the last one only.
    const struct {
        QStringList args;
        std::vector<bool> filled;
    } cases[] = {
        {{u"--stock"_s, u"Test Gaps"_s}, {true, true, true, true, true, true, true, true}},
        {{u"--stock"_s, u"test gaps-alias"_s, u"--start"_s, u"3"_s},
         {false, false, true, true, true, true, true, true}},
        {{u"--stock"_s, u"TEST GAPS"_s, u"--start"_s, u"8"_s, u"--outlines"_s},
         {false, false, false, false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(QStringList{u"--export"_s, pdf, project} + c.args);
        // All cases write to the same path, so a failed run has to stop the test here, or the PDF
        // of the case before would be judged.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A4 in whole points: 210 / 25.4 * 72 = 595.3 and 297 / 25.4 * 72 = 841.9.
        EXPECT_TRUE(runTool(u"pdfinfo"_s, {pdf}).out.contains("595 x 842 pts"));
        EXPECT_EQ(filledLabels(pdf), c.filled) << c.args.join(u' ').toStdString();
    }
    // 25 rows on the 8-up product, from label 3: 6 + 8 + 8 + 3 cards on 4 pages.
    const QString data = platform->tempPath(u"rows.csv"_s);
    QByteArray rows = "Имя\n";
    for (int i = 1; i <= 25; ++i)
        rows += "Гость " + QByteArray::number(i) + "\n";
    ASSERT_TRUE(writeText(data, rows));
    const QString merged = platform->tempPath(u"merged.pdf"_s);
    const ProgramRun merge = runProgram({u"--export"_s, merged, project, u"--merge"_s, data,
                                         u"--stock"_s, u"Test Gaps"_s, u"--start"_s, u"3"_s});
    ASSERT_EQ(merge.exitCode, 0) << merge.err.toStdString();
    // pdfinfo pads its columns with spaces, which simplified() reduces to one. Four pages show
    // that the start applies to the first page only: six cards on every page would need five.
    EXPECT_TRUE(QString::fromUtf8(runTool(u"pdfinfo"_s, {merged}).out)
                    .simplified()
                    .contains(u"Pages: 4"_s));
    // The page count alone would not notice an ignored --start, as 25 cards from label 1 also take
    // four pages; the two blank labels do.
    EXPECT_EQ(filledLabels(merged),
              (std::vector<bool>{false, false, true, true, true, true, true, true}));
}

TEST_F(StockExport, WrongStockLinesExitWithTwoAndSayWhy) {
    const QString pdf = platform->tempPath(u"x.pdf"_s);
    // Labels count from 1 to 8, so both 0 and 9 are refused, and --start and --outlines are
    // refused without --stock. Each message has to name the option at fault or the nearest
    // product.
    const struct {
        QStringList args;
        const char* mentions;
    } cases[] = {
        {{u"--stock"_s, u"Test Gap"_s}, "Test Gaps"}, // the closest names
        {{u"--stock"_s, u"Test Gaps"_s, u"--layout"_s, u"1"_s}, "--layout"},
        {{u"--stock"_s, u"Test Gaps"_s, u"--page"_s, u"A4"_s}, "--page"},
        {{u"--stock"_s, u"Test Gaps"_s, u"--margins"_s, u"1,1,1,1"_s}, "--margins"},
        {{u"--stock"_s, u"Test Gaps"_s, u"--landscape"_s}, "--landscape"},
        {{u"--stock"_s, u"Test Gaps"_s, u"--start"_s, u"9"_s}, "--start"},
        {{u"--stock"_s, u"Test Gaps"_s, u"--start"_s, u"0"_s}, "--start"},
        {{u"--start"_s, u"2"_s}, "--start"},
        {{u"--outlines"_s}, "--outlines"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(QStringList{u"--export"_s, pdf, project} + c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
    }
    const ProgramRun png = runProgram(
        {u"--export"_s, platform->tempPath(u"x.png"_s), project, u"--stock"_s, u"Test Gaps"_s});
    EXPECT_EQ(png.exitCode, 2);
    // Every refused line of the loop names this one path, so a single check at the end shows that
    // none of them wrote a PDF.
    EXPECT_FALSE(QFile::exists(pdf));
}
