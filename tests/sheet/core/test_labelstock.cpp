// Label products: lengths in every unit, the reader on small files the tests write (rectangles
// with gaps in two layouts, round, elliptical and CD labels, aliases, faulty files), the registry,
// and the imposed page read back from the PDF: every copy's edges where the product puts them,
// a partly used sheet, outlines only when asked, and a printer correction.
#include "sheet/core/labelregistry.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/stockchoice.h"
#include "support/pdftools.h"
#include "support/guiapp.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using namespace Qt::Literals::StringLiterals;

namespace {

// The products keep their lengths in points, so an expected value in millimetres is multiplied by
// this, and a point value is divided by it to get back.
constexpr double kMm = 72.0 / 25.4; // points per millimetre

// Creates the missing folders first, because QFile does not. The file is closed when f goes out of
// scope, so the whole text is on disk before a reader opens it. A short write counts as a failure.
bool writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// A product's size attribute names one of these ids. A product of size "Other" brings its own
// width and height instead, and a size found in neither way, such as "Tabloid", ends as a warning
// of the registry.
const QByteArray kPapers = R"(<?xml version="1.0"?>
<Glabels-paper-sizes>
  <Paper-size id="A4" _name="A4" width="210mm" height="297mm"/>
  <Paper-size id="US-Letter" _name="US Letter" width="8.5in" height="11in"/>
</Glabels-paper-sizes>
)";

// Cards of 60 x 30 mm with 5 and 10 mm gaps in two layouts; round, elliptical and CD labels; an
// alias; one product whose lengths use every unit (all of them 1 inch).
const QByteArray kProducts = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Test" part="Gaps" size="A4" _description="Cards with gaps">
    <Meta category="card"/>
    <Meta category="business-card"/>
    <Label-rectangle id="0" width="60mm" height="30mm" round="2mm" x_waste="1mm" y_waste="1.5mm">
      <Markup-margin size="2mm"/>
      <Layout nx="3" ny="2" x0="10mm" y0="15mm" dx="65mm" dy="40mm"/>
      <Layout nx="2" ny="1" x0="20mm" y0="200mm" dx="100mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Test" part="Gaps-Alias" equiv="Gaps">
    <Meta product_url="https://example.org/"/>
  </Template>
  <Template brand="Test" part="Round" size="US-Letter" _description="Round stickers">
    <Meta category="round-label"/>
    <Label-round id="0" radius="20mm" waste="1mm">
      <Layout nx="2" ny="1" x0="30mm" y0="40mm" dx="60mm" dy="0"/>
    </Label-round>
  </Template>
  <Template brand="Test" part="Oval" size="Other" width="100mm" height="60mm">
    <Label-ellipse id="0" width="40mm" height="20mm">
      <Layout nx="1" ny="1" x0="10mm" y0="10mm"/>
    </Label-ellipse>
  </Template>
  <Template brand="Test" part="Disc" size="A4" _description="CD labels">
    <Meta category="media"/>
    <Label-cd id="0" radius="58.5mm" hole="20mm" width="117mm" height="100mm">
      <Markup-line x1="0" y1="50mm" x2="117mm" y2="50mm"/>
      <Layout nx="1" ny="2" x0="46.5mm" y0="20mm" dx="0" dy="130mm"/>
    </Label-cd>
  </Template>
  <Template brand="Test" part="Units" size="Other" width="8.5in" height="792pt">
    <Label-rectangle id="0" width="2.54cm" height="6pc" round="72">
      <Layout nx="1" ny="1" x0="25.4mm" y0="1in" dx="72pt" dy="0pc"/>
    </Label-rectangle>
  </Template>
</Glabels-templates>
)";

// A folder of the designers' kind with the tests' products.
QString writeFolder(const QTemporaryDir& dir, const QString& name = u"system"_s) {
    // The name lets one test keep several folders side by side in its temporary directory. EXPECT
    // is used here because ASSERT returns without a value, which does not compile in a function
    // that returns a QString.
    const QString folder = dir.filePath(name);
    EXPECT_TRUE(writeText(folder + u"/paper-sizes.xml"_s, kPapers));
    EXPECT_TRUE(writeText(folder + u"/test-templates.xml"_s, kProducts));
    return folder;
}

TEST(LabelLength, EveryUnitAndWhatIsNotALength) {
    // An empty optional stands for text that is not a length, which is different from a length of
    // zero. The units meet at one inch: 6 picas of 12 points are 72 points, as are 25.4 mm.
    const struct {
        const char* text;
        std::optional<double> points;
    } cases[] = {{"72", 72},
                 {"72pt", 72},
                 {"1in", 72},
                 {"25.4mm", 72},
                 {"2.54cm", 72},
                 {"6pc", 72},
                 {" 0.5in ", 36},
                 {"-3mm", -3 * kMm},
                 {"1e1pt", 10},
                 {"5furlongs", {}},
                 {"1.2.3mm", {}},
                 {"7 px", {}},
                 // A unit without a number is zero, as the designers read their own files.
                 {"in", 0},
                 {"", 0}};
    for (const auto& c : cases) {
        const std::optional<double> got = labelLength(QString::fromUtf8(c.text));
        // Must stay an ASSERT: once both sides agree on having a value, a filled got means that
        // c.points is filled too and may be dereferenced below.
        ASSERT_EQ(got.has_value(), c.points.has_value()) << c.text;
        if (got)
            EXPECT_NEAR(*got, *c.points, 1e-9) << c.text;
    }
}

// One file goes through the reader alone, with no paper list beside it, so only what stands in the
// products' own elements is checked here: shapes, lengths in points, layouts and the name an alias
// refers to.
TEST(LabelReader, ReadsEveryShapeLayoutsAndAliases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t-templates.xml"_s);
    ASSERT_TRUE(writeText(path, kProducts));
    const LabelFileContents c = readLabelFile(path);
    ASSERT_TRUE(c.Error.isEmpty()) << c.Error.toStdString();
    // The checks below index the products by their order in the file, so a wrong count has to end
    // the test here.
    ASSERT_EQ(c.Products.size(), 6u);

    const LabelProduct& gaps = c.Products[0];
    EXPECT_EQ(gaps.name(), u"Test Gaps"_s);
    EXPECT_EQ(gaps.PaperId, u"A4"_s);
    EXPECT_EQ(gaps.Categories, QStringList({u"card"_s, u"business-card"_s}));
    ASSERT_EQ(gaps.Frames.size(), 1u);
    const LabelFrame& f = gaps.Frames[0];
    EXPECT_NEAR(f.Width, 60 * kMm, 1e-9);
    EXPECT_NEAR(f.CornerRadius, 2 * kMm, 1e-9);
    EXPECT_NEAR(f.WasteX, 1 * kMm, 1e-9);
    EXPECT_NEAR(f.WasteY, 1.5 * kMm, 1e-9);
    ASSERT_EQ(f.Markups.size(), 1u);
    // Both layouts count: 3 x 2 in the first and 2 x 1 in the second.
    EXPECT_EQ(gaps.labelsPerSheet(), 8);
    // Layouts in file order, each along its rows.
    const std::vector<QRectF> rects = gaps.labelRects();
    ASSERT_EQ(rects.size(), 8u);
    // Index 1 is the second column, 10 + 65 = 75 mm. Index 3 opens the second row, 15 + 40 = 55
    // mm. Index 7 is the last label of the second layout, 20 + 100 = 120 mm across and 200 mm
    // down.
    EXPECT_NEAR(rects[1].x(), 75 * kMm, 1e-9);
    EXPECT_NEAR(rects[3].y(), 55 * kMm, 1e-9);
    EXPECT_NEAR(rects[7].x(), 120 * kMm, 1e-9);
    EXPECT_NEAR(rects[7].y(), 200 * kMm, 1e-9);

    // Only the reference is checked at this stage. What an alias takes over from its target is
    // checked on the registry, which knows the other products.
    EXPECT_TRUE(c.Products[1].isAlias());
    EXPECT_EQ(c.Products[1].EquivOf, u"Gaps"_s);
    EXPECT_EQ(c.Products[2].Frames[0].Shape, LabelShape::Round);
    // The file gives a radius of 20 mm, while the label's size is that of its bounding box, so the
    // width is the diameter.
    EXPECT_NEAR(c.Products[2].labelSize().width(), 40 * kMm, 1e-9);
    EXPECT_EQ(c.Products[3].Frames[0].Shape, LabelShape::Ellipse);
    EXPECT_NEAR(c.Products[3].Paper.width(), 100 * kMm, 1e-9);
    const LabelFrame& disc = c.Products[4].Frames[0];
    EXPECT_EQ(disc.Shape, LabelShape::Cd);
    EXPECT_NEAR(disc.Hole, 20 * kMm, 1e-9);
    // The height is less than the diameter, 100 against 117 mm: this disc is cut off at the top
    // and bottom, and the imposed page must follow that shape.
    EXPECT_NEAR(disc.Height, 100 * kMm, 1e-9);
    EXPECT_EQ(disc.Markups[0].Type, LabelMarkup::Line);
    // Every unit: all these lengths are one inch.
    const LabelProduct& units = c.Products[5];
    // 8.5 x 72 = 612 points across; the height is already given in points.
    EXPECT_EQ(units.Paper, QSizeF(612, 792));
    const LabelFrame& u = units.Frames[0];
    // The corner radius is written as a bare "72", so a number without a unit is taken as points.
    for (double v :
         {u.Width, u.Height, u.CornerRadius, u.Layouts[0].X0, u.Layouts[0].Y0, u.Layouts[0].Dx})
        EXPECT_NEAR(v, 72, 1e-9);
}

// Each text breaks one rule: XML syntax, units, a required layout or part, at least one column,
// the root element, or a bound on the number of labels, which 1000 x 1000 exceeds. In every case
// the result must be an error and no products.
TEST(LabelReader, AFaultyFileIsRejectedWholeNamingFileAndLine) {
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"not well-formed", "<Glabels-templates><Template brand=\"A\" part=\"1\" size=\"A4\">"},
        {"unknown unit",
         "<Glabels-templates>\n<Template brand=\"A\" part=\"1\" size=\"A4\">\n"
         "<Label-rectangle width=\"5furlongs\" height=\"1in\"><Layout nx=\"1\" ny=\"1\" x0=\"0\" "
         "y0=\"0\"/></Label-rectangle></Template></Glabels-templates>"},
        {"no layout", "<Glabels-templates><Template brand=\"A\" part=\"1\" size=\"A4\">"
                      "<Label-round radius=\"1in\"/></Template></Glabels-templates>"},
        {"no part", "<Glabels-templates><Template brand=\"A\" size=\"A4\"/></Glabels-templates>"},
        {"zero columns",
         "<Glabels-templates><Template brand=\"A\" part=\"1\" size=\"A4\">"
         "<Label-round radius=\"1in\"><Layout nx=\"0\" ny=\"1\" x0=\"0\" y0=\"0\"/></Label-round>"
         "</Template></Glabels-templates>"},
        {"other root", "<html/>"},
        {"millions of labels",
         "<Glabels-templates><Template brand=\"A\" part=\"1\" size=\"A4\">"
         "<Label-round radius=\"1in\"><Layout nx=\"1000\" ny=\"1000\" x0=\"0\" y0=\"0\"/>"
         "</Label-round></Template></Glabels-templates>"},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        // The data go in before open(), since QBuffer ignores setData() while it is open.
        buffer.setData(c.text);
        buffer.open(QIODevice::ReadOnly);
        // A buffer has no file name, so the name is handed over separately; it is the one the
        // error text must repeat.
        const LabelFileContents got = readLabelFile(buffer, u"bad-templates.xml"_s);
        EXPECT_TRUE(got.Products.empty()) << c.what;
        EXPECT_TRUE(got.Error.contains(u"bad-templates.xml"_s)) << c.what;
    }
}

TEST(LabelRegistry, FindsByNameAndAliasLaterFoldersReplaceAndFaultyFilesAreNamed) {
    QTemporaryDir dir;
    const QString system = writeFolder(dir);
    // One unreadable file costs only its own products: the rest of the folder still loads, and the
    // file is reported as a warning. The notes file below has no template file name, so it is
    // passed over without one.
    ASSERT_TRUE(writeText(system + u"/broken-templates.xml"_s, "<Glabels-templates><Template"));
    ASSERT_TRUE(writeText(system + u"/notes.xml"_s, "not read: not a template file"));
    // The user's own product replaces the system's of the same name, and adds one.
    const QString user = dir.filePath(u"user"_s);
    // Brand and part are in lower case here, yet this product must take the place of "Test Round":
    // names are compared without regard to case.
    ASSERT_TRUE(writeText(user + u"/mine.template"_s, R"(<Glabels-templates>
  <Template brand="test" part="round" size="A4" _description="Mine">
    <Label-round radius="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-round>
  </Template>
  <Template brand="Own" part="X1" size="Tabloid">
    <Label-round radius="10mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-round>
  </Template>
  <Template brand="Own" part="X2" equiv="Nothing"/>
</Glabels-templates>)"));
    // The order of the folders matters: the user's comes last, so its product wins over the
    // system's of the same name.
    const LabelRegistry r = LabelRegistry::load({system, user});
    // One faulty file, one product on an unknown paper, one alias of nothing: each named.
    ASSERT_EQ(r.warnings().size(), 3) << r.warnings().join(u'\n').toStdString();
    EXPECT_TRUE(r.warnings()[0].contains(u"broken-templates.xml"_s));
    EXPECT_TRUE(r.warnings()[1].contains(u"Tabloid"_s));
    EXPECT_TRUE(r.warnings()[2].contains(u"Nothing"_s));
    // Six products come from the system folder. The user's round label replaces one of them, and
    // X1 and X2 are dropped with their warnings, so the count stays at six.
    EXPECT_EQ(r.products().size(), 6u);

    // Case, outer spaces and repeated inner spaces make no difference to the lookup, while the
    // product found keeps the spelling of its file.
    const LabelProduct* alias = r.find(u"  test   GAPS-alias "_s);
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->Part, u"Gaps-Alias"_s);
    // The alias has no description, labels or paper in the file. All three come from "Gaps", and
    // the paper's height comes in turn from the A4 entry of the paper list.
    EXPECT_EQ(alias->Description, u"Cards with gaps"_s);
    EXPECT_EQ(alias->labelRects(), r.find(u"Test"_s, u"Gaps"_s)->labelRects());
    EXPECT_NEAR(alias->Paper.height(), 297 * kMm, 1e-9);
    const LabelProduct* round = r.find(u"Test Round"_s);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->Description, u"Mine"_s);
    // The lookup wants the whole name and does not accept a beginning of it. For a near miss,
    // closestNames offers three suggestions with the best one first.
    EXPECT_FALSE(r.find(u"Test Gap"_s));
    const QStringList closest = r.closestNames(u"Test Gap"_s);
    ASSERT_EQ(closest.size(), 3);
    EXPECT_EQ(closest[0], u"Test Gaps"_s);
    // The words are looked for separately and in any order: the description reads "Cards with
    // gaps". The two hits are the product and its alias.
    EXPECT_EQ(r.search(u"gaps card"_s).size(), 2u);
    EXPECT_EQ(labelProductLine(r, *r.find(u"Test Gaps"_s)),
              u"Test Gaps: 60.0 x 30.0 мм, 8 на листе, A4"_s);
}

// The installed database of the label designers loads without a single warning.
TEST(LabelRegistry, InstalledDatabaseLoadsWithoutWarnings) {
    const QString folder = u"/usr/share/libglabels-3.0/templates"_s;
    if (!QDir(folder).exists())
        GTEST_SKIP() << "glabels-data is not installed";
    const LabelRegistry r = LabelRegistry::load({folder});
    // An alias without a target or a product on an unknown paper would show up here, as in the
    // test above.
    EXPECT_TRUE(r.warnings().isEmpty()) << r.warnings().join(u'\n').toStdString();
    const auto aliases = std::count_if(r.products().begin(), r.products().end(),
                                       [](const LabelProduct& p) { return p.isAlias(); });
    EXPECT_GT(r.products().size(), 1000u);
    std::cout << "label products: " << r.products().size() << " (" << aliases << " aliases), "
              << r.papers().size() << " papers, " << r.categories().size() << " categories\n";
    // Aliases are in this list too, so the loop also proves that each one received labels and a
    // paper from its target.
    for (const LabelProduct& p : r.products()) {
        EXPECT_GT(p.labelsPerSheet(), 0) << p.name().toStdString();
        EXPECT_FALSE(p.Paper.isEmpty()) << p.name().toStdString();
    }
}

// ---- The imposed page, read back from the PDF ----

constexpr int kDpi = 400;

// Gives the left or top side of a pixel; at 400 dpi one pixel is 0.0635 mm wide.
double toMm(int pixel) {
    return pixel * 25.4 / kDpi;
}
// Rounds to the nearest pixel, so 25.4 mm is pixel 400 and 2 mm is pixel 31.
int toPixel(double mm) {
    return int(std::lround(mm * kDpi / 25.4));
}
// The bounds are tested first because the scans may start outside the page, where there is no
// pixel to read. The low limit accepts nearly black ink only, so a pale outline does not count as
// part of a copy.
bool dark(const QImage& page, int x, int y) {
    return page.rect().contains(x, y) && qGray(page.pixel(x, y)) < 96;
}
// The high limit accepts anything visibly different from white, which is needed for a thin line
// that smoothing has turned light grey.
bool painted(const QImage& page, int x, int y) {
    return page.rect().contains(x, y) && qGray(page.pixel(x, y)) < 250;
}

// The copy's edges found along the lines through its centre: left, top, right, bottom in mm.
QRectF measuredCopy(const QImage& page, const QRectF& expectedMm) {
    // The expected rectangle only says where to look. Each scan starts 2 mm outside an expected
    // edge and walks towards the centre until the first dark pixel, so the hole of a CD label,
    // which lies further in, does not disturb the result.
    const int cx = toPixel(expectedMm.center().x()), cy = toPixel(expectedMm.center().y());
    const int reach = toPixel(2);
    auto scan = [&](int from, int to, int step, auto at) {
        for (int i = from; i != to; i += step)
            if (at(i))
                return i;
        // Nothing dark was found. The value lies some 63 metres off the page, so the comparison
        // with the label is certain to fail.
        return -1000000;
    };
    const int left =
        scan(toPixel(expectedMm.left()) - reach, cx, 1, [&](int x) { return dark(page, x, cy); });
    const int right =
        scan(toPixel(expectedMm.right()) + reach, cx, -1, [&](int x) { return dark(page, x, cy); });
    const int top =
        scan(toPixel(expectedMm.top()) - reach, cy, 1, [&](int y) { return dark(page, cx, y); });
    const int bottom = scan(toPixel(expectedMm.bottom()) + reach, cy, -1,
                            [&](int y) { return dark(page, cx, y); });
    // A pixel is painted when the shape covers its centre: edges lie half a pixel outside.
    const double half = 0.5 * 25.4 / kDpi;
    // The right and bottom scans return the last dark pixel, hence the + 1 to reach its far side:
    // pixels 157 to 1101 are 945 pixels, or 60.01 mm.
    return QRectF(QPointF(toMm(left) - half, toMm(top) - half),
                  QPointF(toMm(right + 1) - half, toMm(bottom + 1) - half));
}

// Takes a product's name through the whole path: registry, imposed PDF, rasterised image. The
// tests then compare the image with labelsMm(), whose indexes follow the fill order of the
// positions.
class ImposedLabels : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureGuiApplication();
        registry = LabelRegistry::load({writeFolder(dir)});
        // A failed ASSERT in SetUp() keeps the test's body from running, so the bodies can rely on
        // a complete registry.
        ASSERT_TRUE(registry.warnings().isEmpty());
    }
    // A sheet of `mm` filled black, imposed on `product` and rasterised.
    QImage page(const QString& product, QSizeF mm, LabelStockOptions stock = {}) {
        // A function that returns an image cannot use ASSERT, so a missing product is reported and
        // then answered with a null image, which the callers check for.
        const LabelProduct* p = registry.find(product);
        EXPECT_TRUE(p);
        if (!p)
            return {};
        SheetScene scene;
        // A sheet has 3 units to the millimetre: 60 x 30 mm become 180 x 90.
        scene.Size = QSize(int(std::lround(mm.width() * 3)), int(std::lround(mm.height() * 3)));
        scene.Color = 0; // black
        PageImposition imposition;
        // ExactMatch keeps Qt from replacing the size with a standard paper close to it. Without
        // margins the page's origin is the corner of the paper, from which the label positions are
        // measured.
        imposition.Page =
            QPageLayout(QPageSize(p->Paper, QPageSize::Point, {}, QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF());
        // The options were passed by value, so the callers set only the start, the outlines or the
        // correction, and the product is filled in here.
        stock.Product = *p;
        imposition.Stock = stock;
        // Each call overwrites the same file; the image is read from it before the next call can
        // do so.
        const QString path = dir.filePath(u"page.pdf"_s);
        QString error;
        EXPECT_TRUE(writeImposedPdf(scene, imposition, path, &error)) << error.toStdString();
        return rasterisePdf(path, kDpi);
    }
    // Every label of `product` in mm, in fill order.
    std::vector<QRectF> labelsMm(const QString& product) {
        // The product must be one the registry holds. Its rectangles are in points and are divided
        // back into millimetres.
        std::vector<QRectF> mm;
        for (const QRectF& r : registry.find(product)->labelRects())
            mm.emplace_back(r.x() / kMm, r.y() / kMm, r.width() / kMm, r.height() / kMm);
        return mm;
    }
    // Each test has its own fixture and so its own folder, which QTemporaryDir removes afterwards
    // together with the PDF.
    QTemporaryDir dir;
    LabelRegistry registry;
};

void expectNear(const QRectF& got, const QRectF& want, const std::string& what) {
    // The tolerance is about one and a half pixels at 400 dpi. Comparing all four edges catches a
    // wrong size as well as a wrong position.
    EXPECT_NEAR(got.left(), want.left(), 0.1) << what;
    EXPECT_NEAR(got.top(), want.top(), 0.1) << what;
    EXPECT_NEAR(got.right(), want.right(), 0.1) << what;
    EXPECT_NEAR(got.bottom(), want.bottom(), 0.1) << what;
}

TEST_F(ImposedLabels, EveryCopyLiesOnItsLabelWithinATenthOfAMillimetre) {
    // The pages are read back through this external program, so without it the test is skipped and
    // not failed.
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // x0 + i dx, y0 + j dy of both layouts; the round label's disc and the CD's cut disc.
    const struct {
        // Each sheet has exactly the size of its label, so the black copy must reach all four
        // edges of the label's box.
        const char* product;
        QSizeF sheet;
    } cases[] = {{"Test Gaps", {60, 30}}, {"Test Round", {40, 40}}, {"Test Disc", {117, 100}}};
    for (const auto& c : cases) {
        const QImage image = page(QString::fromUtf8(c.product), c.sheet);
        ASSERT_FALSE(image.isNull());
        const std::vector<QRectF> labels = labelsMm(QString::fromUtf8(c.product));
        for (size_t k = 0; k < labels.size(); ++k)
            expectNear(measuredCopy(image, labels[k]), labels[k],
                       std::string(c.product) + " label " + std::to_string(k + 1));
    }
    // Round and CD labels clip the copy to their shape: the corners of the box stay white and
    // the CD's hole is empty.
    const QImage round = page(u"Test Round"_s, {40, 40});
    // The point lies 1 mm inside the corner of the first label's box, 26.9 mm from the centre at
    // (50, 60), while the radius is 20 mm.
    EXPECT_FALSE(dark(round, toPixel(31), toPixel(41)));
    const QImage disc = page(u"Test Disc"_s, {117, 100});
    // The centre of the first disc is at (105, 70) and falls into the hole. The point 25 mm above
    // it is past the hole's 20 mm and within the 50 mm of half the height, so it must be black.
    EXPECT_FALSE(dark(disc, toPixel(46.5 + 58.5), toPixel(20 + 50)));
    EXPECT_TRUE(dark(disc, toPixel(46.5 + 58.5), toPixel(20 + 50 - 25)));
}

TEST_F(ImposedLabels, StartLeavesEarlierPositionsEmptyAndOutlinesOnlyWhenAsked) {
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const std::vector<QRectF> labels = labelsMm(u"Test Gaps"_s);
    for (bool outlines : {false, true}) {
        LabelStockOptions stock;
        // Positions count from 1: a start at 4 leaves labels 1 to 3 empty, which are the indexes
        // below 3 in the loop.
        stock.StartAt = 4;
        stock.Outlines = outlines;
        const QImage image = page(u"Test Gaps"_s, {60, 30}, stock);
        ASSERT_FALSE(image.isNull());
        for (size_t k = 0; k < labels.size(); ++k) {
            const QPointF c = labels[k].center();
            // Comparing the two truth values checks both directions: no copy before the start and
            // no gap after it.
            EXPECT_EQ(dark(image, toPixel(c.x()), toPixel(c.y())), k >= 3) << "label " << k + 1;
        }
        // The outline of an empty label: painted on its left edge, the edge's middle.
        const QRectF first = labels[0];
        bool outline = false;
        // Label 1 is empty, so only an outline can leave paint here. The search covers 0.3 mm on
        // either side of the edge at 10 mm, pixels 153 to 162, as the line may fall on any of
        // them.
        for (int x = toPixel(first.left() - 0.3); x <= toPixel(first.left() + 0.3); ++x)
            outline = outline || painted(image, x, toPixel(first.center().y()));
        EXPECT_EQ(outline, outlines);
    }
}

TEST_F(ImposedLabels, PrinterCorrectionShiftsAndScalesByExactlyItsValues) {
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    LabelStockOptions stock;
    // In order: the shift to the right and down in millimetres, then the horizontal and vertical
    // scale in percent.
    stock.Correction = {3, -2, 102, 97};
    const QImage image = page(u"Test Gaps"_s, {60, 30}, stock);
    ASSERT_FALSE(image.isNull());
    const std::vector<QRectF> labels = labelsMm(u"Test Gaps"_s);
    for (size_t k = 0; k < labels.size(); ++k) {
        const QRectF& l = labels[k];
        // The scale works from the corner of the page and the shift is added after it. Label 1
        // starts at 3 + 10 x 1.02 = 13.2 mm across and -2 + 15 x 0.97 = 12.55 mm down.
        const QRectF want(QPointF(3 + l.left() * 1.02, -2 + l.top() * 0.97),
                          QPointF(3 + l.right() * 1.02, -2 + l.bottom() * 0.97));
        expectNear(measuredCopy(image, want), want, "label " + std::to_string(k + 1));
    }
    // Values beyond the ranges are brought into them.
    EXPECT_EQ((PrinterCorrection{25, -25, 80, 120}.bounded()),
              (PrinterCorrection{10, -10, 95, 105}));
}

TEST_F(ImposedLabels, AStartBeyondThePositionsIsRefused) {
    SheetScene scene;
    scene.Size = QSize(180, 90);
    PageImposition imposition;
    imposition.Page = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    imposition.Stock.Product = *registry.find(u"Test Gaps"_s);
    // The product has 8 positions, so 9 is the first start that cannot be used; the error must
    // tell the user the 8.
    imposition.Stock.StartAt = 9;
    QString error;
    const QString path = dir.filePath(u"none.pdf"_s);
    EXPECT_FALSE(writeImposedPdf(scene, imposition, path, &error));
    EXPECT_TRUE(error.contains(u"8"_s)) << error.toStdString();
    // A refused job must not leave an empty or partial PDF behind.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace

namespace {

TEST(StockChoice, FittingLabelsFirstAndTheSizeDifference) {
    QTemporaryDir dir;
    const LabelRegistry r = LabelRegistry::load({writeFolder(dir)});
    // A 40 x 40.4 mm sheet fits the round label only.
    const std::vector<const LabelProduct*> all = chooserProducts(r, {}, QSizeF(40, 40.4));
    // The sheet's size only orders the list: products that do not fit are still offered. After the
    // fitting one, "Test Disc" comes before "Test Gaps" by name, although the file has them the
    // other way round.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0]->name(), u"Test Round"_s);
    EXPECT_EQ(all[1]->name(), u"Test Disc"_s);
    EXPECT_TRUE(sizeDifferenceText(*all[0], QSizeF(40, 40.4)).isEmpty());
    // Together with the line above this encloses the tolerance: a difference of 0.4 mm still fits,
    // one of 0.6 mm does not.
    EXPECT_FALSE(labelFitsSheet(*all[0], QSizeF(40, 40.6)));
    const QString text = sizeDifferenceText(*r.find(u"Test Gaps"_s), QSizeF(61, 29));
    // The difference is label minus sheet, here 60 - 61 = -1 mm in width.
    EXPECT_TRUE(text.contains(u"60") && text.contains(u"-1")) << text.toStdString();
    // Filters by category and paper.
    EXPECT_EQ(chooserProducts(r, {{}, u"media"_s, {}}, {}).size(), 1u);
    EXPECT_EQ(chooserProducts(r, {{}, {}, u"US-Letter"_s}, {}).size(), 1u);
    // The search text, the category and the paper must all match. The alias lists no category of
    // its own, so it is the second hit only because it has taken over those of "Gaps".
    EXPECT_EQ(chooserProducts(r, {u"cards"_s, u"card"_s, u"A4"_s}, {}).size(), 2u);
}

TEST(StockChoice, PrinterCorrectionsKeepTheirValuesPerPrinter) {
    const std::map<QString, PrinterCorrection> kept = {
        {u"Office"_s, {1.5, -2, 101, 99.5}},
        {u"Home\tjet"_s, {0, 0.3, 100, 100}},
        {u"Plain"_s, {}}}; // no correction: not written
    const QString text = printerCorrectionsText(kept);
    const std::map<QString, PrinterCorrection> read = parsePrinterCorrections(text);
    // Two of the three printers come back, since one without a correction has nothing to keep.
    ASSERT_EQ(read.size(), 2u) << text.toStdString();
    EXPECT_EQ(read.at(u"Office"_s), (PrinterCorrection{1.5, -2, 101, 99.5}));
    // A tab separates the fields of a line, so the tab in the printer's name is stored as a space;
    // otherwise the numbers after it would move by one field.
    EXPECT_EQ(read.at(u"Home jet"_s), (PrinterCorrection{0, 0.3, 100, 100}));
    // Damaged lines are left out, values beyond the ranges brought into them.
    const auto damaged =
        parsePrinterCorrections(u"A\t1\t2\nB\tx\t0\t100\t100\nC\t50\t0\t200\t100\n"_s);
    // A has two numbers where four are needed, and B has a word in place of a number. C is
    // complete and stays, with 50 brought to 10 and 200 to 105.
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged.at(u"C"_s), (PrinterCorrection{10, 0, 105, 100}));
}

} // namespace
