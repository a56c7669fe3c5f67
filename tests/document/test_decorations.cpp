/*
 * Places decorations in a running editor and checks that the element, its tree node, the
 * decoration panel and the selection frame agree. A placed element becomes the tree's current
 * element, and the style buttons then act on it. Changing the kind through a button must therefore
 * update the element's size and look, the node's text and kind, and the panel's sample together.
 */
#include "document/decorationkind.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "storage/history.h"
#include "support/editorfixture.h"

#include <QGroupBox>
#include <QToolButton>
#include <QTreeWidget>

class DecorationTest : public EditorFixture {
  protected:
    // Places through the fixture and then reads the tree's current element, so it relies on
    // placement selecting the new element. The result is null if that element is not a TBevel.
    TBevel* placeDecoration(int kind, int px = 30, int py = 30) {
        placeKind(kind, px, py);
        return qobject_cast<TBevel*>(x().tree().CurrentElement.data());
    }
    // The style button of the decoration panel for a kind.
    QToolButton* button(int kind) {
        // The buttons are told apart by their "imageIndex" property, which holds the kind number.
        // A button without the property reads as 0 and matches no decoration kind.
        for (QToolButton* b :
             {f().ToolButton72, f().ToolButton73, f().ToolButton74, f().ToolButton75,
              f().ToolButton76, f().ToolButton77, f().ToolButton78, f().ToolButton79})
            if (b->property("imageIndex").toInt() == kind)
                return b;
        // Callers use the result without a check, so pass a kind from 91 to 98.
        return nullptr;
    }
};

TEST_F(DecorationTest, NewDecorationsTakeTheirKindsSizeAndLook) {
    struct Row {
        int kind;
        QSize size;
        BevelProps look;
        const char* name;
    } rows[] = {
        {91, {70, 70}, {TBevelShape::bsBox, TBevelStyle::bsLowered}, "Платформа утопленная_1"},
        {96,
         {70, 3},
         {TBevelShape::bsTopLine, TBevelStyle::bsRaised},
         "Горизонтальная линия приподнятая_2"},
        {97,
         {3, 70},
         {TBevelShape::bsLeftLine, TBevelStyle::bsLowered},
         "Вертикальная линия утопленная_3"},
    };
    for (const Row& r : rows) {
        // Each row starts from the project node, so the panel checks below depend on the new
        // placement and not on the previous row's selection. The number in the names still runs on
        // across kinds: _1, _2, _3.
        clickNode(x().tree().projectNode());
        TBevel* bevel = placeDecoration(r.kind);
        ASSERT_NE(bevel, nullptr) << r.kind;
        EXPECT_EQ(bevel->geometry(), QRect(QPoint(30, 30), r.size)) << r.kind;
        EXPECT_EQ(bevel->props(), r.look) << r.kind;
        EXPECT_EQ(nodeControl(node(QString::fromUtf8(r.name))), bevel) << r.name;
        EXPECT_TRUE(f().GroupBox8->isVisible());
        EXPECT_EQ(f().Bevel1->props(), r.look);
        EXPECT_TRUE(button(r.kind)->isChecked()) << r.kind;
    }
}

TEST_F(DecorationTest, ChangingTheFamilyResizesTheElementAndRenamesTheNode) {
    TBevel* line = placeDecoration(97);
    ASSERT_NE(line, nullptr);
    line->resize(3, 120);
    x().CheckpointCommand(9);
    button(96)->click(); // "Горизонтальная линия приподнятая"
    // The upright 3x120 line is laid down: its length of 120 becomes the width and its thickness
    // stays 3.
    EXPECT_EQ(line->size(), QSize(120, 3));
    EXPECT_EQ(line->props(), (BevelProps{TBevelShape::bsTopLine, TBevelStyle::bsRaised}));
    QTreeWidgetItem* n = f().TreeView1->currentItem();
    // The node takes the plain name of the new kind, without the number that a newly placed
    // element gets.
    EXPECT_EQ(n->text(0), QStringLiteral("Горизонтальная линия приподнятая"));
    EXPECT_EQ(nodeKind(n), 96);
    // The selection frame must follow the new size with 2 px on each side, here 124x7 around
    // 120x3.
    EXPECT_EQ(f().Shape1->geometry(), line->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_EQ(f().Bevel1->props(), line->props());
    EXPECT_EQ(f().Bevel1->height(), 3);
    EXPECT_TRUE(x().history().ModifiedFlag); // a change of kind is saved like any edit

    // A vertical line of height 120 turned into a frame: 10 across, the height stays.
    button(98)->click();
    EXPECT_EQ(line->size(), QSize(3, 120));
    button(93)->click();
    EXPECT_EQ(line->size(), QSize(10, 120));
    EXPECT_EQ(line->props(), (BevelProps{TBevelShape::bsFrame, TBevelStyle::bsLowered}));
}

TEST_F(DecorationTest, ThePanelShowsTheSelectedDecorationsKind) {
    TBevel* frame = placeDecoration(94, 10, 10);
    TBevel* platform_ = placeDecoration(91, 200, 10);
    ASSERT_TRUE(frame && platform_);
    EXPECT_TRUE(button(91)->isChecked());
    // The platform was placed last and is selected, so going back to the frame shows that the
    // panel follows the selection and not the latest placement.
    x().SelectClickedElement(frame);
    EXPECT_TRUE(button(94)->isChecked());
    EXPECT_FALSE(button(91)->isChecked());
    EXPECT_EQ(f().Bevel1->props(), frame->props());
    // The title is the node's full text; the frame was placed first, hence _1.
    EXPECT_EQ(f().GroupBox8->title(), QStringLiteral("Рамка приподнятая_1"));
}
