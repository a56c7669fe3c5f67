/*
 * Tests how a new element gets onto the sheet. Pressing a kind button, or choosing from a kind
 * menu, shows the overlay Shape6 and the floating label StaticText1; a click on the overlay then
 * creates the element, its tree node and its property panel. The cases also cover leaving that
 * state by a second press, another button or an opened menu, and which group receives the new
 * node.
 */
#include "document/placement.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "platform/core/painters.h"
#include "prefs/assistant.h"
#include "support/editorfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using PlacementTest = EditorFixture;

TEST_F(PlacementTest, TextClickedOnTheSheetBecomesTheFirstNodeAndIsFramed) {
    placeWith(f().ToolButton68, 50, 60);
    QTreeWidgetItem* n = node(QStringLiteral("Текст_1"));
    ASSERT_NE(n, nullptr);
    auto* label = qobject_cast<TLabel*>(nodeControl(n));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(50, 60));
    EXPECT_EQ(label->caption(), QStringLiteral("Текст_1"));
    // Font heights are negative pixel counts: 9 points at 96 dpi are 9 * 96 / 72 = 12.
    EXPECT_EQ(label->props().Font.Height, -12); // 9 points
    EXPECT_EQ(label->size(), labelTextSize(label->props()));
    EXPECT_TRUE(label->objectName().startsWith(QStringLiteral("ID")));
    // The name is "ID" followed by 32 more characters.
    EXPECT_EQ(label->objectName().size(), 34);
    EXPECT_TRUE(f().GroupBox5->isVisible());
    EXPECT_EQ(f().GroupBox5->title(), QStringLiteral("Текст_1"));
    EXPECT_TRUE(f().Shape1->isVisible());
    EXPECT_EQ(f().Shape1->geometry(), label->geometry().adjusted(-2, -2, 2, 2));
    // The placement is over after one click: the overlay is gone and the button is up, so the next
    // click on the sheet creates nothing.
    EXPECT_TRUE(f().Shape6->isHidden());
    EXPECT_FALSE(f().ToolButton68->isChecked());
    EXPECT_EQ(f().TreeView1->currentItem(), n);
}

TEST_F(PlacementTest, GroupThenTextNestsTheTextInTheGroup) {
    click(f().ToolButton17);
    QTreeWidgetItem* group = node(QStringLiteral("Группа_1"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(nodeKind(group), 169);
    EXPECT_EQ(x().tree().CurrentContainer, group);
    placeWith(f().ToolButton68, 10, 10);
    // The number runs on across kinds: the group took 1, so the first text is 2.
    QTreeWidgetItem* text = node(QStringLiteral("Текст_2"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->parent(), group);
    // With the text (inside the group) selected, the next element goes into the same group.
    placeWith(f().ToolButton68, 30, 30);
    ASSERT_NE(node(QStringLiteral("Текст_3")), nullptr);
    EXPECT_EQ(node(QStringLiteral("Текст_3"))->parent(), group);
    // With the project node selected, it goes to the top level.
    clickNode(x().tree().projectNode());
    placeWith(f().ToolButton68, 40, 40);
    EXPECT_EQ(node(QStringLiteral("Текст_4"))->parent(), x().tree().projectNode());
}

TEST_F(PlacementTest, SecondPressCancelsAndAnotherButtonSwitchesTheKind) {
    click(f().ToolButton68);
    EXPECT_FALSE(f().Shape6->isHidden());
    EXPECT_EQ(f().StaticText1->text(), QStringLiteral("Текст"));
    // Pressing the same button again leaves the placement, while pressing a different one, as
    // below, keeps the overlay and only swaps the kind. Neither way creates a node, so the tree
    // still holds nothing but the project.
    click(f().ToolButton68);
    EXPECT_TRUE(f().Shape6->isHidden());
    EXPECT_FALSE(f().ToolButton68->isChecked());
    EXPECT_EQ(f().Label18->text(), Assistant::hintText(13)); // the placement hint is gone

    click(f().ToolButton68);
    click(f().ToolButton67);
    EXPECT_FALSE(f().Shape6->isHidden());
    EXPECT_EQ(x().tree().CurrentKind, 3);
    EXPECT_EQ(f().StaticText1->text(), QStringLiteral("Изображение"));
    EXPECT_FALSE(f().ToolButton68->isChecked());
    EXPECT_TRUE(f().ToolButton67->isChecked());
    EXPECT_EQ(nodeTexts(), QStringList{QStringLiteral("Проект")});
}

TEST_F(PlacementTest, LabelFollowsTheMouseAndAClickWithoutMovingUsesTheLastPoint) {
    click(f().ToolButton68);
    EXPECT_EQ(x().tree().PlacementX, 0);
    EXPECT_EQ(f().StaticText1->pos(), QPoint(0, 0));
    x().placement().Shape6MouseMove(100, 40);
    // The floating label keeps 20 px right of and 10 px below the pointer, so (100, 40) becomes
    // (120, 50).
    EXPECT_EQ(f().StaticText1->pos(), QPoint(120, 50));
    // The click lands at (5, 5), but no move event came before it, so the element goes to the last
    // reported point, (100, 40).
    QTest::mouseClick(f().Shape6, Qt::LeftButton, {}, QPoint(5, 5));
    auto* label = nodeControl(node(QStringLiteral("Текст_1")));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(100, 40));
}

TEST_F(PlacementTest, OpeningAKindMenuEndsAPendingPlacement) {
    click(f().ToolButton68);
    // The menu's signals are emitted by hand, so no real popup has to open and block the test. The
    // entry is found by its data value, 63, which then becomes CurrentKind.
    emit f().PopupMenu4->aboutToShow();
    EXPECT_TRUE(f().Shape6->isHidden());
    EXPECT_TRUE(f().ToolButton14->isChecked());
    QAction* square = nullptr;
    for (QAction* a : f().PopupMenu4->actions())
        if (a->data().toInt() == 63)
            square = a;
    ASSERT_NE(square, nullptr);
    square->trigger();
    emit f().PopupMenu4->aboutToHide();
    // Runs what the hide handler may have queued, so that the button and overlay are checked in
    // their final state.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f().Shape6->isHidden());
    EXPECT_EQ(x().tree().CurrentKind, 63);
    EXPECT_EQ(f().StaticText1->text(), QStringLiteral("Квадрат"));
    EXPECT_FALSE(f().ToolButton14->isChecked());
}

TEST_F(PlacementTest, ClickingAnElementSelectsItsNodeAndPanel) {
    placeWith(f().ToolButton68, 20, 20);
    placeWith(f().ToolButton68, 200, 150);
    auto* first = qobject_cast<TLabel*>(nodeControl(node(QStringLiteral("Текст_1"))));
    ASSERT_NE(first, nullptr);
    x().FrameCommand(0);
    // The second text was current after its placement, so the click has to change node, panel and
    // element together.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(f().TreeView1->currentItem(), node(QStringLiteral("Текст_1")));
    EXPECT_EQ(f().GroupBox5->title(), QStringLiteral("Текст_1"));
    EXPECT_EQ(x().tree().CurrentElement, first);
}

TEST_F(PlacementTest, QrButtonComesUpWhenItsMenuEndsWithoutAPlacementOrThePlacementEnds) {
    emit f().PopupMenu3->aboutToShow();
    EXPECT_TRUE(f().ToolButton41->isChecked());
    // Hiding without a choice has to release the button too, since no placement will follow to do
    // it.
    emit f().PopupMenu3->aboutToHide(); // dismissed without a choice
    QCoreApplication::processEvents();
    EXPECT_FALSE(f().ToolButton41->isChecked());

    placeKind(129, 30, 30); // "QR: Ссылка": the button is down until the click on the sheet
    EXPECT_FALSE(f().ToolButton41->isChecked());
    EXPECT_FALSE(f().ToolButton41->isDown());
    EXPECT_EQ(f().Label18->text(), Assistant::hintText(12));
}
