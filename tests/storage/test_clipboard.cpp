#include "storagefixture.h"

#include <QToolButton>

class ClipboardFixture : public StorageFixture {
  protected:
    TLabel* labelOf(const QString& text) { return qobject_cast<TLabel*>(nodeControl(node(text))); }
};

TEST_F(ClipboardFixture, CopyThenPastePutsANewlyNamedCopyAtTheSamePlace) {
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
    EXPECT_EQ(controls[4]->pos(), labelOf("Первый")->pos());
    EXPECT_EQ(treeView().mid(7), (QStringList{"1 2 Первый [один]", "1 2 Первый [один]"}));
}

TEST_F(ClipboardFixture, PastingAGroupReproducesItsNestingAndASmallCopyOverwrites) {
    openFile(writeFile("p.qlrdoc", crafted()));
    clickNode(node("Группа"));
    f().action("Action66")->trigger();
    clickNode(x().tree().projectNode());
    f().action("Action67")->trigger();
    EXPECT_EQ(treeView().mid(7), (QStringList{"1 169 Группа", "2 2 Второй [два]", "2 169 Вложенная",
                                              "3 2 Третий [три]"}));
    EXPECT_EQ(x().tree().selectedNode()->text(0), "Группа");
    // A small element copied after the large group: a paste gives only the element.
    clickNode(node("Четвёртый"));
    f().action("Action66")->trigger();
    clickNode(x().tree().projectNode());
    const int before = treeView().size();
    f().action("Action67")->trigger();
    EXPECT_EQ(treeView().size(), before + 1);
    EXPECT_EQ(treeView().last(), "1 2 Четвёртый [четыре]");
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
    EXPECT_EQ(treeView().mid(7), (QStringList{"1 2 Первый [один]", "1 2 Первый [один]"}));
    EXPECT_EQ(controls[4]->pos(), origin + QPoint(10, 10));
    EXPECT_EQ(controls[5]->pos(), origin + QPoint(20, 20));
    EXPECT_TRUE(x().history().ModifiedFlag);
}
