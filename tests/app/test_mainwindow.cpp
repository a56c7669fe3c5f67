#include "app/commandtable.h"
#include "app/tform2.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <vector>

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

// A save selects the project node, and its panel comes with it, whether the save asks for a
// name or not. The thumbnail in that panel follows a background picture set from the menu.
TEST_F(MainWindow, TheProjectPanelFollowsSavesAndTheSheetsBackground) {
    placeKind(64, 20, 20);
    ASSERT_FALSE(f().GroupBox14->isVisible());
    platform->answerFile(platform->tempPath(QStringLiteral("panel.qlrdoc")));
    f().menuItem(QStringLiteral("MenuItem192"))->trigger(); // the first save asks for a name
    EXPECT_EQ(x().tree().selectedNode(), x().tree().projectNode());
    EXPECT_TRUE(f().GroupBox14->isVisible());
    EXPECT_EQ(f().GroupBox14->title(), QStringLiteral("Проект"));
    placeKind(64, 120, 20);
    f().menuItem(QStringLiteral("MenuItem192"))->trigger(); // Ctrl+S to the same file
    EXPECT_EQ(x().tree().selectedNode(), x().tree().projectNode());
    EXPECT_TRUE(f().GroupBox14->isVisible());

    // A dark red picture (its lower left pixel, the transparent colour, white) over the sheet.
    QImage picture(86, 69, QImage::Format_RGB32);
    picture.fill(QColor(150, 0, 0));
    picture.setPixel(0, picture.height() - 1, qRgb(255, 255, 255));
    const QString file = platform->tempPath(QStringLiteral("ground.png"));
    ASSERT_TRUE(picture.save(file));
    platform->answerFile(file);
    f().action(QStringLiteral("Action41"))->trigger();
    ASSERT_TRUE(f().Image1->isVisible());
    const QImage thumb = f().Image7->picture().image();
    ASSERT_FALSE(thumb.isNull());
    const QColor middle = thumb.pixelColor(thumb.width() / 2, thumb.height() * 3 / 4);
    EXPECT_GT(middle.red(), 100);
    EXPECT_LT(middle.green(), 60);
}

// The cipher panel and the prompt about unsaved changes open centred over the editor at their own
// size, so that their fields and buttons are in the same place at every opening, whichever
// panel was in front before and wherever the window was.
TEST_F(MainWindow, ToolWindowPanelsKeepTheirLayoutBetweenOpenings) {
    TForm2& f2 = f().form2();
    placeKind(129, 40, 40); // a QR element, for the QR parameter panel
    auto layoutOf = [&](const std::vector<QWidget*>& widgets) {
        QCoreApplication::processEvents();
        // The window over the editor, and the panel's widgets in the window.
        std::vector<QRect> out{f2.frameGeometry().translated(-f().frameGeometry().topLeft())};
        for (QWidget* w : widgets)
            out.emplace_back(w->mapTo(&f2, QPoint(0, 0)), w->size());
        return out;
    };
    auto others = [&] {
        f().action(QStringLiteral("Action85"))->trigger(); // the QR parameters
        QCoreApplication::processEvents();
        x().ServiceCommand(21, QStringLiteral("Длинное сообщение об ошибке. ").repeated(30));
        QCoreApplication::processEvents();
        f().action(QStringLiteral("Action85"))->trigger(); // left open at its own place
        QCoreApplication::processEvents();
    };
    struct Panel {
        const char* name;
        std::function<void()> open;
        std::vector<QWidget*> widgets;
    } panels[] = {
        {"cipher",
         [&] { x().ServiceCommand(105); },
         {f2.LabeledEdit3, f2.LabeledEdit4, f2.CheckBox1, f2.BitBtn5}},
        {"unsaved changes",
         [&] { x().ServiceCommand(4); },
         {f2.Image6, f2.ToolButton31, f2.ToolButton11, f2.ToolButton12}},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        panel.open();
        const auto first = layoutOf(panel.widgets);
        f2.hide();
        others();
        panel.open();
        EXPECT_EQ(layoutOf(panel.widgets), first);
        others();
        panel.open();
        EXPECT_EQ(layoutOf(panel.widgets), first);
        f2.hide();
    }
}
