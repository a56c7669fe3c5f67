// Bleed, crop marks and back sides: the arithmetic of the page, and the sheet drawn past its
// trim.
#include "sheet/core/labelimposition.h"
#include "sheet/core/pressmarks.h"
#include "sheet/core/sheetrender.h"
#include "support/guiapp.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

constexpr PrinterPage kA4{9921, 14031, 1200, 1200, true};
const QSize kCard(255, 165); // 8.5 x 5.5 cm
constexpr double kPxPerMm = 1200 / 25.4;

bool touchesInside(const QLineF& line, const QRectF& r) {
    // Closed rectangle: a line on its edge touches it.
    const QRectF box = QRectF(line.p1(), line.p2()).normalized();
    return box.right() >= r.left() && box.left() <= r.right() && box.bottom() >= r.top() &&
           box.top() <= r.bottom();
}

} // namespace

TEST(CropMarks, EightMarksStartPastTheBleedOnTheTrimLines) {
    const QRectF trim(100, 200, 300, 150);
    const QSizeF bleed(10, 10), gap(5, 5), length(20, 20);
    const std::vector<QLineF> lines = cropMarkLines({trim}, bleed, gap, length);
    ASSERT_EQ(lines.size(), 8u);
    const QRectF bleedBox = trim.adjusted(-10, -10, 10, 10);
    for (const QLineF& l : lines) {
        EXPECT_FALSE(touchesInside(l, bleedBox)) << l.x1() << "," << l.y1();
        EXPECT_DOUBLE_EQ(l.length(), 20);
        // Every mark lies on the extension of a trim line.
        const bool onTrimLine = (l.y1() == l.y2() && (l.y1() == trim.top() || l.y1() == trim.bottom())) ||
                                (l.x1() == l.x2() && (l.x1() == trim.left() || l.x1() == trim.right()));
        EXPECT_TRUE(onTrimLine);
        // The nearest end is the gap beyond the bleed.
        const double near = l.y1() == l.y2()
                                ? std::min({std::abs(l.x1() - trim.left()), std::abs(l.x1() - trim.right()),
                                            std::abs(l.x2() - trim.left()), std::abs(l.x2() - trim.right())})
                                : std::min({std::abs(l.y1() - trim.top()), std::abs(l.y1() - trim.bottom()),
                                            std::abs(l.y2() - trim.top()), std::abs(l.y2() - trim.bottom())});
        EXPECT_DOUBLE_EQ(near, 15);
    }
}

TEST(CropMarks, MarksBetweenCardsAreLeftOutWhereTheyWouldCrossABleed) {
    // Two cards side by side, their bleeds meeting in the gutter; a third below with a wide gap.
    const QSizeF bleed(10, 10), gap(5, 5), length(20, 20);
    const std::vector<QRectF> trims{QRectF(0, 0, 100, 50), QRectF(120, 0, 100, 50),
                                    QRectF(0, 200, 100, 50)};
    const std::vector<QLineF> lines = cropMarkLines(trims, bleed, gap, length);
    for (const QRectF& t : trims)
        for (const QLineF& l : lines)
            EXPECT_FALSE(touchesInside(l, t.adjusted(-10, -10, 10, 10)))
                << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
    // The marks of the two top cards' inner edges lie in the gutter, inside the other's bleed;
    // the upward marks on x = 100 and x = 120 remain above the cards.
    int upAtInnerEdges = 0;
    for (const QLineF& l : lines)
        upAtInnerEdges += l.x1() == l.x2() && (l.x1() == 100 || l.x1() == 120) && l.y1() < 0;
    EXPECT_EQ(upAtInnerEdges, 2);
    // Between the rows (gap of 150) every mark fits whole.
    int betweenRows = 0;
    for (const QLineF& l : lines)
        betweenRows += l.x1() == l.x2() && std::min(l.y1(), l.y2()) > 50 &&
                       std::max(l.y1(), l.y2()) < 200;
    EXPECT_EQ(betweenRows, 4 + 2); // both corners below card 0 and above card 2, card 1's below
}

TEST(BackSide, CardsAreMirroredAcrossTheAxisOfTheFlip) {
    struct Case {
        const char* what;
        QRectF paper;
        DuplexFlip flip;
        QRectF front;
        QRectF back;
    } const cases[] = {
        {"portrait, long edge: left and right swap", QRectF(0, 0, 200, 300),
         DuplexFlip::LongEdge, QRectF(10, 20, 50, 30), QRectF(140, 20, 50, 30)},
        {"portrait, short edge: top and bottom swap", QRectF(0, 0, 200, 300),
         DuplexFlip::ShortEdge, QRectF(10, 20, 50, 30), QRectF(10, 250, 50, 30)},
        {"landscape, long edge: turned around its top", QRectF(0, 0, 300, 200),
         DuplexFlip::LongEdge, QRectF(10, 20, 50, 30), QRectF(10, 150, 50, 30)},
        {"paper corner off the canvas origin", QRectF(-5, -5, 200, 300), DuplexFlip::LongEdge,
         QRectF(10, 20, 50, 30), QRectF(130, 20, 50, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backSideTransform(c.paper, c.flip).mapRect(c.front), c.back) << c.what;
}

TEST(BleedImposition, CopiesLeaveRoomForTheirBleedsAndTheBackLiesBehindTheFront) {
    const PrintMarginsCm margins{0.5, 0.5, 0.5, 0.5};
    const QSizeF paper(9921, 14031);
    struct Case {
        double bleedMm;
        size_t copies;
    } const cases[] = {{0, 10}, {3, 8}};
    for (const Case& c : cases) {
        const PageSide front{{c.bleedMm, true, DuplexFlip::LongEdge}, false, paper};
        PageSide back = front;
        back.Back = true;
        const ImposedPage f =
            imposePage(kA4, {}, margins, kCard, FillMode::Maximal, {}, front);
        const ImposedPage b = imposePage(kA4, {}, margins, kCard, FillMode::Maximal, {}, back);
        ASSERT_EQ(f.Positions.size(), c.copies) << c.bleedMm;
        ASSERT_EQ(b.Positions.size(), c.copies);
        for (size_t i = 0; i < f.Positions.size(); ++i) {
            const PagePosition& p = f.Positions[i];
            EXPECT_NEAR(p.Copy.left() - p.Bleed.left(), c.bleedMm * kPxPerMm, 1);
            EXPECT_GE(p.Bleed.left(), 0.5 * 10 * kPxPerMm - 1);
            // Copies are whole pixels: two bleeds may share at most the pixel of that rounding.
            for (size_t j = i + 1; j < f.Positions.size(); ++j) {
                const QRectF shared = p.Bleed.intersected(f.Positions[j].Bleed);
                EXPECT_FALSE(shared.width() > 1 && shared.height() > 1)
                    << "copies " << i << " and " << j << " overlap with bleed " << c.bleedMm;
            }
            // Long-edge flip of a portrait page: the back of copy i lies behind the front of
            // copy i, the same distance from the other side.
            const QRectF& behind = b.Positions[i].Copy;
            EXPECT_NEAR(behind.left(), paper.width() - p.Copy.right(), 1e-6);
            EXPECT_NEAR(behind.top(), p.Copy.top(), 1e-6);
            EXPECT_EQ(behind.size(), p.Copy.size());
        }
    }
}

TEST(BleedDrawing, BackgroundFillsTheBleedEdgeArtworkRunsOnAndInnerElementsStay) {
    ensureGuiApplication();
    SheetScene scene;
    scene.Size = QSize(60, 30);
    scene.Color = 0x0000FF; // red (0x00BBGGRR)
    ShapeProps inner;
    inner.BrushColor = 0x00FF00;
    inner.PenStyle = TPenStyle::psClear;
    ShapeProps band = inner;
    band.BrushColor = 0xFF0000; // blue band touching the left edge only
    scene.Elements.push_back({"TShape", "Shape1", {20, 10, 10, 10}, inner});
    scene.Elements.push_back({"TShape", "Shape2", {0, 5, 5, 20}, band});
    const int bleed = 6;
    QImage plain(scene.Size, QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter p(&plain);
        drawSheet(p, scene, QRectF(QPointF(0, 0), QSizeF(scene.Size)));
    }
    QImage bled(scene.Size + QSize(2 * bleed, 2 * bleed), QImage::Format_RGB32);
    bled.fill(Qt::white);
    {
        QPainter p(&bled);
        drawSheet(p, scene, QRectF(QPointF(bleed, bleed), QSizeF(scene.Size)), bleed);
    }
    // The trim shows exactly the sheet without bleed: nothing inside moved.
    EXPECT_EQ(bled.copy(QRect(QPoint(bleed, bleed), scene.Size)), plain);
    // The sheet's colour reaches the bleed's corners; the edge band runs on to the bleed's edge.
    for (const QPoint corner : {QPoint(0, 0), QPoint(bled.width() - 1, 0),
                                QPoint(bled.width() - 1, bled.height() - 1)})
        EXPECT_EQ(bled.pixelColor(corner), QColor(Qt::red)) << corner.x() << "," << corner.y();
    EXPECT_EQ(bled.pixelColor(0, bleed + 15), QColor(Qt::blue)) << "the band runs on to the left";
    EXPECT_EQ(bled.pixelColor(bleed + 2, bleed + 4), QColor(Qt::red)) << "but not upward";
    EXPECT_EQ(bled.pixelColor(0, 0), QColor(Qt::red));
}

TEST(BleedRange, OnlyZeroToFiveMillimetresAreABleed) {
    for (double ok : {0.0, 2.5, 5.0})
        EXPECT_TRUE(bleedProblem(ok).isEmpty()) << ok;
    for (double bad : {-0.1, 5.01, std::nan("")})
        EXPECT_FALSE(bleedProblem(bad).isEmpty()) << bad;
}
