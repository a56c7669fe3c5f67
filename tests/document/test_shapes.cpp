/*
 * Tests shape elements: their default look, colours, fill and outline patterns, line width, change
 * of figure and movement. Changes are made through the same actions, menus and slider as in the
 * editor, then checked on the element's props(), on the sample Shape8 in the panel and, for
 * drawing, on rendered pixels. The figure menu PopupMenu4 serves two purposes, placing a new shape
 * or changing the selected one, and ShapeKindChangePending tells them apart.
 */
#include "document/placement.h"
#include "document/shapekind.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "storage/history.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

class ShapeTest : public EditorFixture {
  protected:
    TShape* placeShape(int kind, int px = 40, int py = 40) {
        placeKind(kind, px, py);
        return qobject_cast<TShape*>(x().tree().CurrentElement.data());
    }
    // The shape as drawn on screen, over a ground of `ground`.
    static QImage rendered(QWidget* w, QColor ground = Qt::green) {
        QImage img(w->size(), QImage::Format_ARGB32);
        img.fill(ground);
        w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    }
    // Looks an entry up by the number in its data, not by its caption. For the figure menu that
    // number is also the kind its node gets. The result is null if no entry carries it.
    static QAction* item(QMenu* menu, int imageIndex) {
        for (QAction* a : menu->actions())
            if (a->data().toInt() == imageIndex)
                return a;
        return nullptr;
    }
    bool modified() { return x().history().ModifiedFlag; }
};

TEST_F(ShapeTest, ANewShapeIsAWhiteFigureWithAThinBlackOutline) {
    TShape* shape = placeShape(61); // ellipse
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->geometry(), QRect(40, 40, 70, 70));
    EXPECT_EQ(shape->props().Shape, TShapeType::stEllipse);
    // Naming just the figure leaves the other fields at their defaults, so this one comparison
    // covers colours, styles and width.
    EXPECT_EQ(shape->props(), ShapeProps{.Shape = TShapeType::stEllipse});
    EXPECT_EQ(node(QStringLiteral("Эллипс_1"))->text(0), QStringLiteral("Эллипс_1"));
    EXPECT_TRUE(f().GroupBox7->isVisible());
    EXPECT_EQ(f().Shape8->props(), shape->props());
    const QImage img = rendered(shape);
    EXPECT_EQ(img.pixel(35, 35), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(35, 0), qRgb(0, 0, 0));
    // The ellipse has a radius of 35 around (35, 35). The point (2, 2) is about 47 px from the
    // centre and so lies outside it.
    EXPECT_EQ(img.pixel(2, 2), qRgb(0, 255, 0)); // the sheet shows at the corners
}

TEST_F(ShapeTest, ColoursPatternsAndOutlinesReachTheElementAndTheSample) {
    TShape* shape = placeShape(64);
    ASSERT_NE(shape, nullptr);
    x().CheckpointCommand(9);
    platform->colorAnswers.push_back(clBlue);
    f().action(QStringLiteral("Action30"))->trigger();
    platform->colorAnswers.push_back(clRed);
    f().action(QStringLiteral("Action31"))->trigger();
    // Each dialog was offered the colour in use at that moment: white for the fill, black for the
    // outline.
    EXPECT_EQ(platform->colorRequests, (std::vector<TColor>{clWhite, clBlack}));
    EXPECT_EQ(shape->props().BrushColor, clBlue);
    EXPECT_EQ(shape->props().PenColor, clRed);
    EXPECT_TRUE(modified());
    // A cancelled colour dialog changes nothing.
    f().action(QStringLiteral("Action30"))->trigger();
    EXPECT_EQ(shape->props().BrushColor, clBlue);

    item(f().PopupMenu6, 83)->trigger(); // "Горизонтальная"
    EXPECT_EQ(shape->props().BrushStyle, TBrushStyle::bsHorizontal);
    item(f().PopupMenu7, 86)->trigger(); // "Тире"
    EXPECT_EQ(shape->props().PenStyle, TPenStyle::psDash);
    f().TrackBar1->setValue(7);
    EXPECT_EQ(shape->props().PenWidth, 7);
    EXPECT_EQ(f().Shape8->props(), shape->props());

    const QImage hatched = rendered(shape);
    int blueRows = 0, groundRows = 0;
    // Rows 10 to 59 keep clear of the 7 px outline of the 70 px shape. A horizontal hatch colours
    // whole rows, so columns 20 and 50 have to agree, and the ground must show between the lines.
    for (int y = 10; y < 60; ++y) {
        blueRows += hatched.pixel(35, y) == qRgb(0, 0, 255);
        groundRows += hatched.pixel(35, y) == qRgb(0, 255, 0);
        EXPECT_EQ(hatched.pixel(20, y), hatched.pixel(50, y)) << y; // whole rows
    }
    EXPECT_GT(blueRows, 2);
    EXPECT_GT(groundRows, blueRows);
    EXPECT_EQ(hatched.pixel(1, 35), qRgb(255, 0, 0)); // inside the 7 px outline
    EXPECT_EQ(hatched.pixel(3, 35), qRgb(255, 0, 0));

    item(f().PopupMenu6, 79)->trigger(); // "Нет заливки"
    item(f().PopupMenu7, 85)->trigger(); // "Нет линии"
    const QImage bare = rendered(shape);
    EXPECT_EQ(bare.pixel(35, 35), qRgb(0, 255, 0));
    EXPECT_EQ(bare.pixel(1, 35), qRgb(0, 255, 0));
}

TEST_F(ShapeTest, SelectingAShapeShowsItsWidthWithoutMarkingTheProject) {
    TShape* thick = placeShape(63, 10, 10);
    f().TrackBar1->setValue(9);
    TShape* thin = placeShape(63, 200, 10);
    ASSERT_TRUE(thick && thin);
    // Placing the thin shape sets the slider back from 9 to 1. When code moves the slider like
    // this, the value must not be written to an element as if the user had chosen it, which the
    // last checks confirm for both the width and the modified flag.
    EXPECT_EQ(f().TrackBar1->value(), 1);
    x().CheckpointCommand(9);
    x().SelectClickedElement(thick);
    EXPECT_EQ(f().TrackBar1->value(), 9);
    EXPECT_EQ(thin->props().PenWidth, 1);
    EXPECT_FALSE(modified());
}

TEST_F(ShapeTest, ChangingTheFigureKeepsSizeAndColoursAndRenamesTheNode) {
    TShape* shape = placeShape(64);
    ASSERT_NE(shape, nullptr);
    shape->resize(120, 50);
    platform->colorAnswers.push_back(clYellow);
    f().action(QStringLiteral("Action30"))->trigger();
    // This button opens the figure menu for the selected shape and sets the pending flag, so the
    // choice below alters the shape instead of starting a placement.
    f().ToolButton32->click();
    EXPECT_TRUE(x().shape().ShapeKindChangePending);
    item(f().PopupMenu4, 62)->trigger(); // "Круг"
    f().PopupMenu4->hide();
    // The flag is checked only after queued events have run, once the menu is closed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(x().shape().ShapeKindChangePending);
    EXPECT_EQ(shape->props().Shape, TShapeType::stCircle);
    EXPECT_EQ(shape->size(), QSize(120, 50));
    EXPECT_EQ(shape->props().BrushColor, clYellow);
    QTreeWidgetItem* n = f().TreeView1->currentItem();
    // The new node text is the plain kind name without a number.
    EXPECT_EQ(n->text(0), QStringLiteral("Круг"));
    EXPECT_EQ(nodeKind(n), 62);
    EXPECT_EQ(f().Shape8->props().Shape, TShapeType::stCircle);
    EXPECT_TRUE(f().Shape6->isHidden()); // no placement started
    EXPECT_FALSE(f().ToolButton14->isChecked());
    EXPECT_EQ(nodeTexts().size(), 2);
}

TEST_F(ShapeTest, ADismissedFigureMenuLeavesTheNextChoiceAPlacement) {
    TShape* shape = placeShape(64);
    ASSERT_NE(shape, nullptr);
    f().ToolButton32->click();
    f().PopupMenu4->hide();
    QCoreApplication::processEvents();
    // If the flag outlived the dismissed menu, choosing the diamond below would turn the rectangle
    // into one instead of placing a second shape.
    EXPECT_FALSE(x().shape().ShapeKindChangePending);
    placeKind(67, 150, 150); // a diamond from the shape button's menu
    EXPECT_EQ(shape->props().Shape, TShapeType::stRectangle);
    auto* diamond = qobject_cast<TShape*>(x().tree().CurrentElement.data());
    ASSERT_NE(diamond, nullptr);
    EXPECT_NE(diamond, shape);
    EXPECT_EQ(diamond->props().Shape, TShapeType::stDiamond);
    EXPECT_EQ(diamond->pos(), QPoint(150, 150));
}

TEST_F(ShapeTest, MovingAShapeWithTheFrameIsAChangeToSave) {
    TShape* shape = placeShape(68, 40, 40);
    ASSERT_NE(shape, nullptr);
    x().CheckpointCommand(9);
    // Without travel there is nothing to save. The second drag goes 20 px right and 10 px down,
    // taking the shape from (40, 40) to (60, 50).
    drag(f().Shape1, QPoint(5, 5), QPoint(5, 5)); // a press and release in place
    EXPECT_FALSE(modified());
    drag(f().Shape1, QPoint(5, 5), QPoint(25, 15));
    EXPECT_EQ(shape->pos(), QPoint(60, 50));
    EXPECT_TRUE(modified());
}
