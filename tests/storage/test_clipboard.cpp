#include "storagefixture.h"

#include <QToolButton>

class ClipboardFixture : public StorageFixture {
  protected:
    TLabel* labelOf(const QString& text) { return qobject_cast<TLabel*>(nodeControl(node(text))); }
};

// Each paste of a copy is named apart from its original and moved right and down from what it
// would cover, so it is seen.
TEST_F(ClipboardFixture, CopyThenPastePutsANewlyNamedCopyWhereItIsSeen) {
    openFile(writeFile("p.qlrdoc", crafted()));
    EXPECT_FALSE(f().action("Action67")->isEnabled());
    clickNode(x().tree().projectNode());
    f().action("Action66")->trigger(); // copying the project node does nothing
    EXPECT_FALSE(f().action("Action67")->isEnabled());
    clickNode(node("Первый"));
    f().action("Action66")->trigger();
    EXPECT_TRUE(f().action("Action67")->isEnabled());
    clickNode(x().tree().projectNode());
    f().action("Action67")->trigger();
    f().action("Action67")->trigger(); // one content pastes any number of times
    const QList<QWidget*> controls = sheetControlsInStackingOrder();
    ASSERT_EQ(controls.size(), 6);
    QSet<QString> names;
    for (QWidget* w : controls)
        names.insert(w->objectName());
    EXPECT_EQ(names.size(), 6);
    EXPECT_EQ(controls[4]->pos(), labelOf("Первый")->pos() + QPoint(10, 10));
    EXPECT_EQ(controls[5]->pos(), labelOf("Первый")->pos() + QPoint(20, 20));
    EXPECT_EQ(treeView().mid(7), (QStringList{"1 2 Первый_2 [один]", "1 2 Первый_3 [один]"}));
}

TEST_F(ClipboardFixture, PastingAGroupReproducesItsNestingAndASmallCopyOverwrites) {
    openFile(writeFile("p.qlrdoc", crafted()));
    clickNode(node("Группа"));
    f().action("Action66")->trigger();
    clickNode(x().tree().projectNode());
    f().action("Action67")->trigger();
    EXPECT_EQ(treeView().mid(7), (QStringList{"1 169 Группа_2", "2 2 Второй_2 [два]",
                                              "2 169 Вложенная_2", "3 2 Третий_2 [три]"}));
    EXPECT_EQ(x().tree().selectedNode()->text(0), "Группа_2");
    // A small element copied after the large group: a paste gives only the element.
    clickNode(node("Четвёртый"));
    f().action("Action66")->trigger();
    clickNode(x().tree().projectNode());
    const int before = treeView().size();
    f().action("Action67")->trigger();
    EXPECT_EQ(treeView().size(), before + 1);
    EXPECT_EQ(treeView().last(), "1 2 Четвёртый_2 [четыре]");
}

TEST_F(ClipboardFixture, DuplicateMakesATenPixelStaircase) {
    openFile(writeFile("p.qlrdoc", crafted()));
    clickNode(node("Первый"));
    const QPoint origin = labelOf("Первый")->pos();
    f().action("Action68")->trigger();
    f().action("Action68")->trigger();
    const QList<QWidget*> controls = sheetControlsInStackingOrder();
    ASSERT_EQ(controls.size(), 6);
    // The copies follow "Первый" at the end of its parent, each 10 px right and down.
    EXPECT_EQ(treeView().mid(7), (QStringList{"1 2 Первый_2 [один]", "1 2 Первый_3 [один]"}));
    EXPECT_EQ(controls[4]->pos(), origin + QPoint(10, 10));
    EXPECT_EQ(controls[5]->pos(), origin + QPoint(20, 20));
    EXPECT_TRUE(x().history().ModifiedFlag);
}

TEST_F(ClipboardFixture, CutThenPasteRestoresTheElementAtItsPlaceWithANewName) {
    openFile(writeFile("p.qlrdoc", crafted()));
    clickNode(node("Первый"));
    const QPoint place = labelOf("Первый")->pos();
    const QString oldName = labelOf("Первый")->objectName();
    f().action("Action65")->trigger();
    EXPECT_EQ(node("Первый"), nullptr);
    EXPECT_TRUE(f().action("Action67")->isEnabled());
    EXPECT_EQ(x().tree().CurrentElement, nullptr);
    clickNode(x().tree().projectNode());
    f().action("Action67")->trigger();
    ASSERT_NE(node("Первый"), nullptr);
    TLabel* pasted = labelOf("Первый");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->pos(), place);
    EXPECT_EQ(pasted->caption(), "один");
    EXPECT_NE(pasted->objectName(), oldName);
    EXPECT_EQ(treeView().last(), "1 2 Первый [один]");
}

// Copies of elements named by their kind take the next number no node holds yet, by Ctrl+D and
// by paste alike.
TEST_F(ClipboardFixture, CopiesOfPlacedElementsTakeTheNextFreeNumber) {
    placeWith(f().ToolButton68, 20, 20);  // Текст_1
    placeWith(f().ToolButton68, 150, 20); // Текст_2
    clickNode(node("Текст_1"));
    f().action("Action68")->trigger(); // Ctrl+D
    EXPECT_EQ(x().tree().selectedNode()->text(0), "Текст_3");
    EXPECT_EQ(f().statusText(3), "Текст_3");
    clickNode(node("Текст_2"));
    f().action("Action66")->trigger();
    clickNode(x().tree().projectNode());
    f().action("Action67")->trigger();
    f().action("Action67")->trigger();
    EXPECT_EQ(nodeTexts(), (QStringList{"Проект", "Текст_1", "Текст_2", "Текст_3", "Текст_4",
                                        "Текст_5"}));
    // The last copy is the selection: the frame and the status bar show it.
    QWidget* last = nodeControl(node("Текст_5"));
    EXPECT_EQ(x().tree().CurrentElement, last);
    EXPECT_EQ(f().Shape1->geometry(), last->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_EQ(f().statusText(3), "Текст_5");
}
