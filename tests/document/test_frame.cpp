/*
 * Tests the selection frame, Shape1, which surrounds the current element or group and carries it
 * along when dragged. The cases place elements through the fixture, move the frame with simulated
 * mouse drags or direct calls to x().frame(), then compare its geometry with that of the elements.
 * Where the two are compared, the frame stands 2 px outside what it surrounds. Further cases cover
 * what hangs on the frame: the size text in the status bar, the font step taken from the frame's
 * height, group selection and the marks on the rulers.
 */
#include "document/frame.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "storage/history.h"
#include "platform/controls.h"
#include "sheet/core/sheetunits.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

class FrameTest : public EditorFixture {
protected:
    // Returns null when the placement leaves something other than a TLabel current, so a test can
    // assert on the result before using it.
    TLabel* placeText(int px, int py) {
        placeWith(f().ToolButton68, px, py);
        return qobject_cast<TLabel*>(x().tree().CurrentElement.data());
    }
};

// The frame may be pushed off the sheet, but a 5 px strip has to remain. Pushed left or up, its
// far edge ends at 5; pushed right or down, its near edge ends at 425 or 339, which is 5 short of
// 430 and 344. The far edges are computed as x + width because QRect::right() is one less than
// that.
TEST_F(FrameTest, DraggingPastEachEdgeStopsFivePixelsInside) {
    TLabel* label = placeText(100, 100);
    ASSERT_NE(label, nullptr);
    struct Case {
        QPoint to;
        std::function<int(const QRect&)> kept; // the edge that must end 5 px inside
        int expected;
    } cases[] = {
        {{-1000, 5}, [](const QRect& r) { return r.x() + r.width(); }, 5},
        {{5, -1000}, [](const QRect& r) { return r.y() + r.height(); }, 5},
        {{2000, 5}, [](const QRect& r) { return r.x(); }, 430 - 5},
        {{5, 2000}, [](const QRect& r) { return r.y(); }, 344 - 5},
    };
    for (const Case& c : cases) {
        // Each case starts from the same place; selecting the label again puts the frame back
        // around it, so the previous drag has no influence.
        label->move(100, 100);
        x().tree().SelectClickedElement(label);
        drag(f().Shape1, QPoint(5, 5), c.to);
        const QRect r = f().Shape1->geometry();
        EXPECT_EQ(c.kept(r), c.expected) << c.to.x() << "," << c.to.y();
        // The element follows the frame, 2 px inside it.
        EXPECT_EQ(label->pos(), r.topLeft() + QPoint(2, 2));
    }
}

// One drag on an element that is not selected selects it and moves it, as one undo step; the
// status bar then names it and gives the frame's size.
TEST_F(FrameTest, DraggingAnUnselectedElementSelectsAndMovesIt) {
    TLabel* first = placeText(20, 20);
    TLabel* second = placeText(150, 60);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(x().tree().CurrentElement, second);
    const QPoint start = first->pos();
    // The pointer travels from (5, 5) to (35, 25), so the element has to move by exactly (30, 20),
    // although the same press also takes the selection away from second.
    drag(first, QPoint(5, 5), QPoint(35, 25));
    EXPECT_EQ(x().tree().CurrentElement, first);
    EXPECT_EQ(x().tree().selectedNode()->text(0), QStringLiteral("Текст_1"));
    EXPECT_EQ(first->pos(), start + QPoint(30, 20));
    EXPECT_EQ(second->pos(), QPoint(150, 60));
    EXPECT_FALSE(f().Shape1->isHidden());
    EXPECT_EQ(f().Shape1->geometry(), first->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_EQ(f().statusText(1), QStringLiteral("*"));
    EXPECT_EQ(f().statusText(3), QStringLiteral("Текст_1"));
    const QSize frame = f().Shape1->size();
    EXPECT_EQ(f().statusText(4), SheetSizeText(frame.width(), frame.height()));
    f().action(QStringLiteral("Action58"))->trigger(); // undo: back in one step
    // The label is looked up again through its node, so the check does not rely on the old pointer
    // outliving the undo.
    EXPECT_EQ(qobject_cast<TLabel*>(nodeControl(node(QStringLiteral("Текст_1"))))->pos(), start);
}

// A plain click still only selects.
TEST_F(FrameTest, ClickingAnUnselectedElementSelectsItWithoutAChange) {
    TLabel* first = placeText(20, 20);
    placeText(150, 60);
    x().CheckpointCommand(9); // as after a save
    const QPoint start = first->pos();
    drag(first, QPoint(5, 5), QPoint(5, 5));
    EXPECT_EQ(x().tree().CurrentElement, first);
    EXPECT_EQ(first->pos(), start);
    EXPECT_FALSE(x().history().ModifiedFlag);
}

TEST_F(FrameTest, StatusBarShowsTheFrameSizeInCentimetres) {
    TLabel* label = placeText(10, 10);
    ASSERT_NE(label, nullptr);
    // AutoSize is off so that the label keeps 90 x 90 instead of the size of its caption. The
    // frame adds 2 px on each side, and at 30 px to the centimetre 94 / 30 gives 3,13.
    label->AutoSize = false;
    label->resize(90, 90);
    x().FrameCommand(3);
    EXPECT_EQ(f().statusText(4), QStringLiteral("3,13x3,13см."));
    EXPECT_EQ(f().statusText(3), QStringLiteral("Текст_1"));
}

TEST_F(FrameTest, TopRightHandleStopsAtTheSheetTop) {
    TLabel* label = placeText(50, 20);
    ASSERT_NE(label, nullptr);
    // The handle is driven in the order of a real drag: press, moves, release. The label's top at
    // 20 puts the frame's top at 18, so 18 px up reaches 0 and one more pixel must leave it there.
    // After the release the label lies at 2, inside the frame's margin.
    x().frame().Shape1MouseDown(3, 3);
    x().frame().HandleMouseMove(FrameHandle::TopRight, 0, -18); // frame top 18 -> 0
    EXPECT_EQ(f().Shape1->y(), 0);
    x().frame().HandleMouseMove(FrameHandle::TopRight, 0, -1); // refused
    x().frame().Shape1MouseUp();
    EXPECT_EQ(f().Shape1->y(), 0);
    EXPECT_EQ(label->y(), 2);
    EXPECT_EQ(f().Shape3->pos(), QPoint(f().Shape1->x() + f().Shape1->width() - 1, -6));
}

TEST_F(FrameTest, FrameCodeNineStepsTheFontByOnePoint) {
    TLabel* label = placeText(50, 50);
    ASSERT_NE(label, nullptr);
    const QRect frame = f().Shape1->geometry();
    // Only the direction of the height change counts: 10 px more raises the font by a single
    // point, from -12 to -13, and a lower frame takes it back. A frame exactly as high as the
    // label plus its margins leaves the font alone.
    f().Shape1->setGeometry(frame.adjusted(0, 0, 0, 10)); // higher frame
    x().TextCommand(9);
    EXPECT_EQ(label->props().Font.Height, -13); // 10 points
    f().Shape1->setGeometry(f().Shape1->geometry().adjusted(0, 0, 0, -20)); // lower frame
    x().TextCommand(9);
    EXPECT_EQ(label->props().Font.Height, -12); // back to 9 points
    const int h = label->props().Font.Height;
    f().Shape1->move(f().Shape1->x() + 7, f().Shape1->y());
    f().Shape1->resize(f().Shape1->width(), label->height() + 4);
    x().TextCommand(9);
    EXPECT_EQ(label->props().Font.Height, h);
    EXPECT_EQ(label->x(), f().Shape1->x() + 2); // the frame closes around the moved label
}

TEST_F(FrameTest, GroupFrameMovesEveryElementOfNestedGroups) {
    click(f().ToolButton17); // Группа_1
    QTreeWidgetItem* outer = node(QStringLiteral("Группа_1"));
    TLabel* a = placeText(40, 40);
    click(f().ToolButton17); // nested group inside the outer one
    TLabel* b = placeText(100, 80);
    ASSERT_TRUE(a && b);
    // Adding the inner group and its label moved the selection inwards, so the outer node is
    // clicked to frame both levels at once.
    clickNode(outer);
    EXPECT_FALSE(f().Shape1->isHidden());
    EXPECT_TRUE(f().Shape2->isHidden()); // no handles on a group frame
    EXPECT_EQ(f().Shape1->geometry(),
              a->geometry().united(b->geometry()).adjusted(-2, -2, 2, 2));
    drag(f().Shape1, QPoint(5, 5), QPoint(15, 25));
    EXPECT_EQ(a->pos(), QPoint(50, 60));
    EXPECT_EQ(b->pos(), QPoint(110, 100));
}

TEST_F(FrameTest, EmptyGroupShowsItsPanelWithoutFrameOrPreview) {
    click(f().ToolButton17);
    EXPECT_TRUE(f().GroupBox14->isVisible());
    EXPECT_EQ(f().GroupBox14->title(), QStringLiteral("Группа"));
    EXPECT_TRUE(f().Shape1->isHidden());
    EXPECT_TRUE(f().Image7->picture().isEmpty());
}

// The yellow marks of the selection on the two rulers tint them: the ruler's marks and numbers
// under a mark stay dark, and the ruler's light ground turns yellow.
TEST_F(FrameTest, RulerMarksLeaveTheRulersReadable) {
    placeKind(64, 10, 10);
    QWidget* shape = x().tree().CurrentElement;
    ASSERT_NE(shape, nullptr);
    shape->setGeometry(10, 10, 250, 200);
    x().FrameCommand(3);
    for (QWidget* mark : {static_cast<QWidget*>(f().Shape11), static_cast<QWidget*>(f().Shape12)}) {
        SCOPED_TRACE(qPrintable(mark->objectName()));
        ASSERT_TRUE(mark->isVisible());
        ASSERT_GT(mark->width() * mark->height(), 1000);
        // The grab is taken from the common parent, not from the mark, so that it holds the ruler
        // and the mark blended together. An opaque yellow mark would pass the yellow count but
        // leave no dark pixels.
        const QImage seen = f().ScrollContent->grab(mark->geometry()).toImage();
        int dark = 0, yellow = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) {
                const QColor c = seen.pixelColor(x, y);
                if (c.red() < 100 && c.green() < 100)
                    ++dark;
                else if (c.red() > 200 && c.green() > 200 && c.blue() < 60)
                    ++yellow;
            }
        EXPECT_GT(dark, 50) << "the ruler's ink under the mark";
        EXPECT_GT(yellow, seen.width() * seen.height() / 2) << "the mark's tint";
    }
}
