/*
 * Paints shapes, bevels and a picture onto in-memory images and compares single pixels with the
 * colours expected there. Shapes and bevels share one path: a property set goes to shapeImage or
 * bevelImage, which paint it over the whole of a transparent image, and the result is probed at
 * listed points or scanned by rows and columns. A pixel that stays fully transparent is therefore
 * one the painter left alone. The picture test builds its own PNG and its own target, because it
 * needs a scaled painter over a coloured ground.
 */
#include "platform/core/painters.h"
#include "platform/core/picturebudget.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Zero has alpha 0, while qRgb(0, 0, 0) is 0xff000000, so an untouched pixel and a black one do
// not compare equal.
constexpr QRgb kNone = 0;
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kShadow = qRgb(128, 128, 128);

// The control is the whole image, so a probe at width - 1 or height - 1 tests its last column or
// row.
QImage shapeImage(const ShapeProps& props, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintShape(p, props, img.rect());
    return img;
}

QImage bevelImage(TBevelShape shape, TBevelStyle style, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintBevel(p, BevelProps{shape, style}, img.rect());
    return img;
}

// Everything except the kind of figure keeps its default. The probes rely on those defaults being
// a black outline and a white fill, so changing them in ShapeProps breaks these tests.
ShapeProps figure(TShapeType type) {
    ShapeProps s;
    s.Shape = type;
    return s;
}

struct Probe {
    QPoint at;
    QRgb colour;
};

// A mismatch does not stop the loop, so one run reports every wrong point, with the value found in
// hex as AARRGGBB.
void expectPixels(const QImage& img, std::initializer_list<Probe> probes, const char* what) {
    for (const Probe& pr : probes)
        EXPECT_EQ(img.pixel(pr.at), pr.colour) << what << " at " << pr.at.x() << "," << pr.at.y()
                                               << ": " << std::hex << img.pixel(pr.at);
}

} // namespace

TEST(PaintShape, FiguresLieExactlyInsideTheControl) {
    // Figures with equal sides take the shorter side of the control and are centred. In 100 x 60
    // the side is 60 and the left edge (100 - 60) / 2 = 20, so columns 20 to 79 are covered while
    // 19 and 80 stay clear. In 100 x 70 the squared diamond runs from column 15 to 84.
    struct Case {
        TShapeType type;
        QSize size;
        std::initializer_list<Probe> probes;
        const char* what;
    } cases[] = {
        {TShapeType::stRectangle,
         {70, 70},
         {{{0, 0}, kBlack}, {{69, 69}, kBlack}, {{69, 0}, kBlack}, {{35, 35}, kWhite}},
         "rectangle"},
        {TShapeType::stSquare,
         {100, 60},
         {{{20, 0}, kBlack},
          {{79, 59}, kBlack},
          {{19, 30}, kNone},
          {{80, 30}, kNone},
          {{50, 30}, kWhite}},
         "square centred in a wide control"},
        {TShapeType::stEllipse,
         {70, 40},
         {{{0, 0}, kNone},
          {{35, 0}, kBlack},
          {{0, 20}, kBlack},
          {{69, 20}, kBlack},
          {{35, 39}, kBlack},
          {{35, 20}, kWhite}},
         "ellipse"},
        {TShapeType::stCircle,
         {100, 60},
         {{{10, 30}, kNone},
          {{20, 30}, kBlack},
          {{79, 30}, kBlack},
          {{50, 0}, kBlack},
          {{50, 30}, kWhite},
          {{21, 2}, kNone}},
         "circle"},
        {TShapeType::stDiamond,
         {70, 70},
         {{{0, 35}, kBlack},
          {{35, 0}, kBlack},
          {{69, 35}, kBlack},
          {{35, 69}, kBlack},
          {{5, 5}, kNone},
          {{64, 64}, kNone},
          {{35, 35}, kWhite}},
         "diamond"},
        {TShapeType::stSquaredDiamond,
         {100, 70},
         {{{15, 35}, kBlack}, {{84, 35}, kBlack}, {{10, 35}, kNone}, {{50, 35}, kWhite}},
         "squared diamond"},
        {TShapeType::stTriangle,
         {70, 70},
         {{{0, 69}, kBlack},
          {{69, 69}, kBlack},
          {{35, 0}, kBlack},
          {{5, 5}, kNone},
          {{64, 5}, kNone},
          {{35, 60}, kWhite}},
         "triangle"},
        {TShapeType::stRoundRect,
         {80, 80},
         {{{0, 0}, kNone},
          {{1, 1}, kNone},
          {{40, 0}, kBlack},
          {{0, 40}, kBlack},
          {{40, 40}, kWhite}},
         "rounded rectangle"},
        {TShapeType::stRoundSquare,
         {120, 80},
         {{{20, 0}, kNone}, {{60, 0}, kBlack}, {{19, 40}, kNone}, {{20, 40}, kBlack}},
         "rounded square"},
    };
    for (const Case& c : cases)
        expectPixels(shapeImage(figure(c.type), c.size), c.probes, c.what);
}

TEST(PaintShape, WideOutlinesStayInsideAndClearStylesLeaveGaps) {
    ShapeProps wide = figure(TShapeType::stRectangle);
    // The outline grows inwards from the edge: width 5 covers columns 0 to 4 and 65 to 69, so 5
    // and 64 are the first fill pixels on each side. An outline centred on the edge would lose
    // part of its width outside the control.
    wide.PenWidth = 5;
    expectPixels(shapeImage(wide, {70, 70}),
                 {{{0, 35}, kBlack},
                  {{4, 35}, kBlack},
                  {{5, 35}, kWhite},
                  {{69, 35}, kBlack},
                  {{65, 35}, kBlack},
                  {{64, 35}, kWhite},
                  {{35, 0}, kBlack},
                  {{35, 69}, kBlack}},
                 "5 px outline");

    ShapeProps noFill = figure(TShapeType::stRectangle);
    noFill.BrushStyle = TBrushStyle::bsClear;
    expectPixels(shapeImage(noFill, {70, 70}), {{{0, 35}, kBlack}, {{35, 35}, kNone}}, "no fill");

    ShapeProps noLine = figure(TShapeType::stRectangle);
    // Without an outline the fill must reach the corner itself; room left for the absent pen would
    // show as a clear pixel at (0, 0).
    noLine.PenStyle = TPenStyle::psClear;
    noLine.BrushColor = clRed;
    expectPixels(shapeImage(noLine, {70, 70}), {{{0, 0}, kRed}, {{35, 35}, kRed}}, "no outline");
}

TEST(PaintShape, HatchesDrawLinesInTheFillColourOnAClearGround) {
    // The outline is off so that the scans below meet only red or clear pixels, with no black ones
    // to allow for.
    auto hatched = [](TBrushStyle style) {
        ShapeProps s = figure(TShapeType::stRectangle);
        s.BrushStyle = style;
        s.BrushColor = clRed;
        s.PenStyle = TPenStyle::psClear;
        return shapeImage(s, {64, 64});
    };
    // Horizontal lines: whole rows of red between clear rows.
    const QImage h = hatched(TBrushStyle::bsHorizontal);
    int redRows = 0;
    for (int y = 2; y < 60; ++y) {
        EXPECT_EQ(h.pixel(3, y), h.pixel(50, y)) << y;
        EXPECT_TRUE(h.pixel(20, y) == kRed || h.pixel(20, y) == kNone) << y;
        redRows += h.pixel(20, y) == kRed;
    }
    // A solid fill would give 58 red rows and an empty one none, so it takes both limits to tell a
    // hatch from either: 4 to 28 rows pass.
    EXPECT_GT(redRows, 3);
    EXPECT_LT(redRows, 58 / 2); // lines with clear ground between them
    // Vertical lines: whole columns.
    const QImage v = hatched(TBrushStyle::bsVertical);
    for (int x = 2; x < 60; ++x)
        EXPECT_EQ(v.pixel(x, 3), v.pixel(x, 50)) << x;
    // Forward diagonal "/": a red pixel continues up and to the right.
    const QImage f = hatched(TBrushStyle::bsFDiagonal);
    const QImage b = hatched(TBrushStyle::bsBDiagonal);
    int checked = 0;
    for (int x = 8; x < 40; ++x) {
        // The incremented count is never zero here, so it records a red pixel without changing the
        // condition.
        if (f.pixel(x, 30) == kRed && ++checked)
            EXPECT_EQ(f.pixel(x + 1, 29), kRed) << x;
        if (b.pixel(x, 30) == kRed && ++checked)
            EXPECT_EQ(b.pixel(x + 1, 31), kRed) << x;
    }
    // Without a minimum, an image with no red in row 30 would pass the loop unexamined.
    EXPECT_GE(checked, 4);
    // Cross: both a full red row and a full red column.
    const QImage c = hatched(TBrushStyle::bsCross);
    bool fullRow = false, fullColumn = false;
    // Columns 3 and 50 are 47 apart, a prime, so one-pixel lines evenly spaced 2 to 46 pixels
    // apart cannot hit both. Vertical lines alone therefore cannot pass for a full row, nor
    // horizontal ones for a full column.
    for (int i = 2; i < 60; ++i) {
        fullRow =
            fullRow || (c.pixel(3, i) == kRed && c.pixel(50, i) == kRed && c.pixel(27, i) == kRed);
        fullColumn = fullColumn || (c.pixel(i, 3) == kRed && c.pixel(i, 50) == kRed);
    }
    EXPECT_TRUE(fullRow && fullColumn);
}

TEST(PaintBevel, LoweredIsDarkAboveAndLeftRaisedTheOtherWay) {
    struct Case {
        TBevelShape shape;
        QSize size;
        std::initializer_list<Probe> lowered; // raised swaps shadow and light
        const char* what;
    } cases[] = {
        {TBevelShape::bsBox,
         {70, 70},
         {{{35, 0}, kShadow},
          {{0, 35}, kShadow},
          {{35, 69}, kWhite},
          {{69, 35}, kWhite},
          {{35, 35}, kNone}},
         "platform"},
        {TBevelShape::bsFrame,
         {70, 70},
         {{{35, 0}, kShadow},
          {{35, 1}, kWhite},
          {{35, 68}, kShadow},
          {{35, 69}, kWhite},
          {{0, 35}, kShadow},
          {{1, 35}, kWhite},
          {{68, 35}, kShadow},
          {{69, 35}, kWhite},
          {{35, 35}, kNone}},
         "frame"},
        {TBevelShape::bsTopLine,
         {70, 3},
         {{{0, 0}, kShadow}, {{69, 0}, kShadow}, {{35, 1}, kWhite}, {{35, 2}, kNone}},
         "horizontal line"},
        {TBevelShape::bsLeftLine,
         {3, 70},
         {{{0, 0}, kShadow}, {{0, 69}, kShadow}, {{1, 35}, kWhite}, {{2, 35}, kNone}},
         "vertical line"},
    };
    for (const Case& c : cases) {
        expectPixels(bevelImage(c.shape, TBevelStyle::bsLowered, c.size), c.lowered, c.what);
        const QImage raised = bevelImage(c.shape, TBevelStyle::bsRaised, c.size);
        for (const Probe& pr : c.lowered) {
            // The raised picture is derived from the lowered probes: in the frame, (35, 0) turns
            // from shadow to white and (35, 1) from white to shadow. Clear points must stay clear
            // in both styles.
            const QRgb swapped = pr.colour == kShadow  ? kWhite
                                 : pr.colour == kWhite ? kShadow
                                                       : kNone;
            EXPECT_EQ(raised.pixel(pr.at), swapped)
                << c.what << " raised at " << pr.at.x() << "," << pr.at.y();
        }
    }
}

TEST(PaintImage, APictureDrawnLargerThanShownIsDecodedForTheDevice) {
    // 200 x 100: the left half white (the transparent colour, bottom-left), the right half red.
    QImage src(200, 100, QImage::Format_RGB32);
    src.fill(Qt::white);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            src.setPixel(x, y, kRed);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(src.save(&buffer, "png"));
    // Shown 20 x 10 on the sheet, so decoded at that size.
    ImageProps props;
    props.Picture = *TPicture::fromBytes(png, QSize(20, 10), kPicturePixelBudget, nullptr);
    // The sharpness check below means something only if the decoded picture really is this small.
    ASSERT_EQ(props.Picture.image().size(), QSize(20, 10));
    props.Stretch = true;
    for (bool transparent : {false, true}) {
        props.Transparent = transparent;
        // Drawn ten times larger (a printer, a high-resolution picture): the edge between the
        // halves stays sharp, as the picture's own pixels have it.
        QImage out(200, 100, QImage::Format_RGB32);
        out.fill(Qt::green);
        QPainter p(&out);
        p.scale(10, 10);
        paintImage(p, props, QRect(0, 0, 20, 10));
        p.end();
        // Columns 97 and 103 lie close to the edge at 100. Smoothly enlarging the 20 x 10 image
        // would blend the colours between 95 and 105, the centres of its two middle pixels, and
        // neither value would match. In the transparent pass the white half lets the green ground
        // through.
        EXPECT_EQ(out.pixel(97, 50), transparent ? qRgb(0, 255, 0) : kWhite) << transparent;
        EXPECT_EQ(out.pixel(103, 50), kRed) << transparent;
    }
}
