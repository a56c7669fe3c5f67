/*
 * Drives the hint box, the About panel, the web link and the help page through the main window,
 * and checks labels, visibility, stored bytes and opened addresses. The hint text follows events
 * of the tree, the sheet and the tool buttons by way of numbered steps. Whether the box shows
 * depends on a button, whose state lasts for the run, and on a stored preference, which sets the
 * button again at each start. Opened addresses are recorded by the test platform, where the tests
 * look them up.
 */
#include "prefs/assistant.h"
#include "prefs/core/productinfo.h"
#include "prefs/core/settingfile.h"
#include "prefsfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using AssistantHints = PrefsFixture;

TEST_F(AssistantHints, StepsFollowTheUser) {
    EXPECT_EQ(f().Label18->text(), Assistant::hintText(10)); // after the start-up
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_TRUE(f().Label18->text().contains(QStringLiteral("\"Создание\"")));

    // sendEvent delivers at once, so the label can be read on the next line without an event loop,
    // and the event can live on the stack.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f().TreeView1, &enter);
    EXPECT_EQ(f().Label18->text(),
              QStringLiteral("Это дерево всех размещенных объектов. Здесь объекты можно выбирать и "
                             "перетаскивать (мышью)"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f().TreeView1, &leave);
    EXPECT_EQ(f().Label18->text(), Assistant::hintText(13));

    click(f().ToolButton68); // placing a text element
    EXPECT_EQ(
        f().Label18->text(),
        QStringLiteral("Выбранный объект будет размещен на холсте, подведите курсор - куда его "
                       "нужно разместить и кликните"));
    clickSheetAt(30, 30);
    EXPECT_EQ(f().Label18->text(), Assistant::hintText(12)); // framed

    // Press and release are sent apart because the resize hint has to be read while the button is
    // held.
    QTest::mousePress(f().SpeedButton1, Qt::LeftButton, {}, QPoint(3, 3)); // sheet corner handle
    EXPECT_EQ(f().Label18->text(),
              QStringLiteral("Изменение размеров холста - перетащите кнопку в нужное положение"));
    QTest::mouseRelease(f().SpeedButton1, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(
        f().Label18->text(),
        QStringLiteral("Выберите и разместите новый объект (область \"Создание\" вверху), или "
                       "кликните по созданному объекту для его изменения"));

    // The label already holds the text of step 13 from the release above, and these four numbers
    // must leave it so.
    for (int ignored : {-1, 3, 9, 16})
        x().AssistantCommand(ignored);
    EXPECT_EQ(f().Label18->text(), Assistant::hintText(13)); // unlisted steps change nothing
}

TEST_F(AssistantHints, ButtonHidesTheBoxForThisRunOnly) {
    // The click hides the box but leaves the preference checked and its file at -1, which is why
    // the restart brings the box back.
    click(f().ToolButton20);
    EXPECT_FALSE(f().ToolButton20->isChecked());
    EXPECT_FALSE(f().GroupBox17->isVisible());
    EXPECT_TRUE(f().action(QStringLiteral("Action88"))->isChecked());
    x().AssistantCommand(14);
    EXPECT_EQ(f().Label18->text(), Assistant::hintText(14)); // texts change while hidden
    EXPECT_EQ(settingBytes(QStringLiteral("assistent.dat")),
              encodeSettingValue(QStringLiteral("-1")));
    restart();
    EXPECT_TRUE(f().ToolButton20->isChecked());
    EXPECT_TRUE(f().GroupBox17->isVisible());
}

TEST_F(AssistantHints, PreferenceOffHidesTheBoxRaisesTheButtonAndIsStored) {
    f().menuItem(QStringLiteral("MenuItem241"))->trigger(); // "Включение подсказски"
    EXPECT_FALSE(f().action(QStringLiteral("Action88"))->isChecked());
    EXPECT_FALSE(f().ToolButton20->isChecked());
    EXPECT_FALSE(f().GroupBox17->isVisible());
    EXPECT_EQ(settingBytes(QStringLiteral("assistent.dat")),
              encodeSettingValue(QStringLiteral("0")));
    restart();
    EXPECT_FALSE(f().GroupBox17->isVisible());
    // The restarted window holds the stored off state, so one trigger must switch to on and write
    // -1.
    f().action(QStringLiteral("Action88"))->trigger();
    EXPECT_TRUE(f().ToolButton20->isChecked());
    EXPECT_TRUE(f().GroupBox17->isVisible());
    EXPECT_EQ(settingBytes(QStringLiteral("assistent.dat")),
              encodeSettingValue(QStringLiteral("-1")));
}

using HelpMenu = PrefsFixture;

TEST_F(HelpMenu, AboutPanelShowsTheVersionAndOkHidesIt) {
    f().menuItem(QStringLiteral("MenuItem236"))->trigger(); // "О программе"
    const AboutPanel& about = x().assistant().about();
    ASSERT_TRUE(f().form2().isVisible());
    EXPECT_EQ(f().form2().currentPanel(), about.GroupBox18);
    EXPECT_EQ(about.Label4->text(), QStringLiteral("Quillora_QR "));
    const QStringList lines = about.Memo1->toPlainText().split(QLatin1Char('\n'));
    // ASSERT stops here on another count, since the reads up to index 14 below could run past a
    // shorter list.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0],
              QStringLiteral("Программа для быстрого создания документов, содержащих QR-код ."));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[14], QStringLiteral("Quillora_QR версия 3.0.1 "));
    EXPECT_TRUE(about.Memo1->isReadOnly());
    EXPECT_FALSE(about.Image11->pixmap().isNull());
    // The text wraps at the box: nothing runs out of sight to the right.
    QCoreApplication::processEvents();
    // A maximum of 0 means there is no range to scroll.
    EXPECT_EQ(about.Memo1->horizontalScrollBar()->maximum(), 0);
    about.BitBtn6->click();
    EXPECT_FALSE(f().form2().isVisible());
}

TEST_F(HelpMenu, WebSiteOpensTheMakersAddressOnly) {
    f().menuItem(QStringLiteral("MenuItem178"))->trigger();
    ASSERT_EQ(platform->openedUrls.size(), 1u);
    EXPECT_EQ(platform->openedUrls[0], QUrl(kMakerWebSite));
    EXPECT_EQ(platform->openedUrls[0].scheme(), QStringLiteral("https"));
}

TEST_F(HelpMenu, HelpOpensThePageOfTheProgramNotOneInTheWorkingDirectory) {
    // A decoy in the current directory must not be what opens.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(platform->tempPath(QString()));
    QFile decoy(QStringLiteral("quillora_qr.html"));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("decoy");
    decoy.close();

    f().action(QStringLiteral("Action92"))->trigger();
    f().action(QStringLiteral("Action92"))->trigger(); // a second time reuses the same page
    // The working directory belongs to the whole process, so it goes back before the checks below,
    // where a failed ASSERT ends the test.
    QDir::setCurrent(cwd);

    ASSERT_EQ(platform->openedUrls.size(), 2u);
    const QUrl url = platform->openedUrls[0];
    EXPECT_EQ(platform->openedUrls[1], url);
    ASSERT_TRUE(url.isLocalFile());
    EXPECT_TRUE(QDir::isAbsolutePath(url.toLocalFile()));
    EXPECT_NE(QFileInfo(url.toLocalFile()).absoluteFilePath(),
              QFileInfo(decoy.fileName()).absoluteFilePath());
    QFile page(url.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The decoy holds a single word, so finding the Russian page's markup and title proves that
    // the program's own page was opened.
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"ru\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("Quillora_QR — инструкция")));
    EXPECT_FALSE(f().form2().isVisible()); // no error to report
}
