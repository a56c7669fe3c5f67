#include "app/commandtable.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using MainWindow = EditorFixture;

TEST_F(MainWindow, EveryCommandOfTheTableIsAnActionWithItsTexts) {
    for (const CommandRow& row : commandTable()) {
        QAction* a = f().action(QString::fromLatin1(row.name));
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_EQ(a->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(a->text(), QString::fromUtf8(row.caption)) << row.name;
        if (*row.hint)
            EXPECT_EQ(a->toolTip(), QString::fromUtf8(row.hint)) << row.name;
    }
    EXPECT_EQ(f().action(QStringLiteral("Action76"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(f().menuItem(QStringLiteral("MenuItem192"))->shortcut(), QKeySequence::Save);
}

TEST_F(MainWindow, ButtonsAndMenuItemsShareTheActionState) {
    QAction* paste = f().action(QStringLiteral("Action67"));
    QAction* item = f().menuItem(QStringLiteral("MenuItem220"));
    EXPECT_FALSE(paste->isEnabled()); // nothing cut or copied yet
    EXPECT_FALSE(f().ToolButton13->isEnabled());
    EXPECT_FALSE(item->isEnabled());
    paste->setEnabled(true);
    EXPECT_TRUE(f().ToolButton13->isEnabled());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), QStringLiteral("Вставить элемент"));
}

TEST_F(MainWindow, StartsWithTheProjectNodeAndItsPanel) {
    EXPECT_EQ(nodeTexts(), QStringList{QStringLiteral("Проект")});
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Quillora_QR"));
    EXPECT_TRUE(f().GroupBox14->isVisible());
    EXPECT_EQ(f().GroupBox14->title(), QStringLiteral("Проект"));
    EXPECT_EQ(f().Panel1->size(), QSize(430, 344));
    EXPECT_EQ(f().statusText(0), QStringLiteral("Лист"));
    EXPECT_FALSE(f().action(QStringLiteral("Action69"))->isEnabled());
    EXPECT_FALSE(f().Image7->picture().isEmpty());                  // the sheet thumbnail
    EXPECT_EQ(f().Image7->picture().image().size(), QSize(70, 56)); // 430 x 344 scaled to 70 wide
}

TEST_F(MainWindow, ClickingTheBareSheetHidesTheToolWindowAndReleasesTheSheetButton) {
    f().action(QStringLiteral("Action34"))->setChecked(true);
    x().ServiceCommand(20, QStringLiteral("Сведения"));
    ASSERT_TRUE(f().form2().isVisible());
    QTest::mouseClick(f().Panel1, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_FALSE(f().form2().isVisible());
    EXPECT_FALSE(f().ToolButton4->isChecked());
}

TEST_F(MainWindow, MessagePanelShowsErrorsInRedAndOkHidesIt) {
    x().ServiceCommand(21, QStringLiteral("Ошибка"));
    EXPECT_TRUE(f().form2().isVisible());
    EXPECT_EQ(f().form2().currentPanel(), f().form2().GroupBox11);
    EXPECT_EQ(f().form2().Label2->text(), QStringLiteral("Ошибка"));
    EXPECT_TRUE(f().form2().Label2->styleSheet().contains(QStringLiteral("#ff0000")));
    x().ServiceCommand(20, QStringLiteral("Готово"));
    EXPECT_TRUE(f().form2().Label2->styleSheet().contains(QStringLiteral("#0000ff")));
    f().form2().BitBtn2->click();
    EXPECT_FALSE(f().form2().isVisible());
}

TEST_F(MainWindow, ProjectNodeDisablesElementCommandsAndMemoRenames) {
    placeWith(f().ToolButton68, 10, 10);
    EXPECT_TRUE(f().action(QStringLiteral("Action65"))->isEnabled());
    click(f().ToolButton17);
    QTreeWidgetItem* group = node(QStringLiteral("Группа_2"));
    ASSERT_NE(group, nullptr);
    f().Memo1->setPlainText(QStringLiteral("Логотип"));
    EXPECT_EQ(group->text(0), QStringLiteral("Логотип"));
    clickNode(x().tree().projectNode());
    EXPECT_FALSE(f().action(QStringLiteral("Action65"))->isEnabled());
    EXPECT_EQ(f().Memo1->toPlainText(), QStringLiteral("Проект"));
    EXPECT_EQ(x().tree().projectNode()->text(0),
              QStringLiteral("Проект")); // filling did not rename
}
