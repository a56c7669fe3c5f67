/*
 * Runs the main window against real settings files and checks the stored bytes together with what
 * the window shows. The usual path is to trigger an action or write a file, compare the bytes,
 * restart, and look at the state the new window took from disk. At start-up values are parsed,
 * clamped or replaced by defaults and applied to the widgets, and trouble is reported on a panel
 * of the tool window. The files survive a restart but windows and widgets do not, so they must be
 * fetched again through f() afterwards.
 */
#include "app/tform2.h"
#include "platform/controls.h"
#include "prefs/core/settingfile.h"
#include "prefs/settings.h"
#include "prefsfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTreeWidget>

using SettingsFiles = PrefsFixture;

TEST_F(SettingsFiles, FirstStartWritesTheDefaults) {
    // The literals are split after the zero bytes because \0 followed by a digit such as 3 would
    // be read as one octal escape; -1 needs no split. The sizes are given since the text would
    // otherwise end at the first zero byte.
    const struct {
        const char* file;
        QByteArray bytes;
    } expected[] = {
        {"qr_size.dat", QByteArray("\x01\0\0\0"
                                   "3",
                                   5)},
        {"qr_bord.dat", QByteArray("\x01\0\0\0"
                                   "4",
                                   5)},
        {"qr_qual.dat", QByteArray("\x01\0\0\0"
                                   "1",
                                   5)},
        {"assistent.dat", QByteArray("\x02\0\0\0-1", 6)},
        {"interface.dat", QByteArray("\x02\0\0\0"
                                     "89",
                                     6)},
        {"smenu.dat", QByteArray("\x02\0\0\0-1", 6)},
        {"sline.dat", QByteArray("\x02\0\0\0-1", 6)},
        {"stree.dat", QByteArray("\x02\0\0\0-1", 6)},
        {"zoom.dat", QByteArray("\x03\0\0\0"
                                "100",
                                7)},
    };
    for (const auto& e : expected)
        EXPECT_EQ(settingBytes(QLatin1String(e.file)), e.bytes) << e.file;
    // The count catches a stray tenth file, such as a language choice nobody made.
    EXPECT_EQ(QDir(platform->dataFolder()).entryList(QDir::Files).size(), 9);
    EXPECT_FALSE(f().form2().isVisible()); // nothing to report
}

TEST_F(SettingsFiles, HiddenStatusBarIsWrittenAndTheNextStartBeginsWithItHidden) {
    f().action(QStringLiteral("Action93"))->trigger();
    // isHidden gives the widget's own state, whereas isVisible also depends on its parents.
    EXPECT_TRUE(f().StatusBar1->isHidden());
    EXPECT_EQ(settingBytes(QStringLiteral("smenu.dat")), encodeSettingValue(QStringLiteral("0")));
    restart();
    EXPECT_TRUE(f().StatusBar1->isHidden());
    EXPECT_FALSE(f().action(QStringLiteral("Action93"))->isChecked());
    f().action(QStringLiteral("Action93"))->trigger();
    EXPECT_FALSE(f().StatusBar1->isHidden());
    EXPECT_EQ(settingBytes(QStringLiteral("smenu.dat")), encodeSettingValue(QStringLiteral("-1")));
}

TEST_F(SettingsFiles, RulersAndTreeSwitchesShowHideAndWrite) {
    f().action(QStringLiteral("Action94"))->trigger();
    EXPECT_TRUE(f().Image3->isHidden());
    EXPECT_TRUE(f().Image5->isHidden());
    EXPECT_EQ(settingBytes(QStringLiteral("sline.dat")), encodeSettingValue(QStringLiteral("0")));
    f().action(QStringLiteral("Action95"))->trigger();
    EXPECT_TRUE(f().Panel13->isHidden());
    EXPECT_FALSE(f().GroupBox17->isVisible()); // the hint box goes with the tree panel
    EXPECT_TRUE(f().Panel11->isVisible());     // the work area stays
    EXPECT_EQ(settingBytes(QStringLiteral("stree.dat")), encodeSettingValue(QStringLiteral("0")));
    // Each switch has its own file, so both come back off while the status bar, which was not
    // touched, stays.
    restart();
    EXPECT_TRUE(f().Image3->isHidden());
    EXPECT_TRUE(f().Panel13->isHidden());
    EXPECT_FALSE(f().StatusBar1->isHidden());
}

TEST_F(SettingsFiles, StoredValuesAreReadClampedAndApplied) {
    // Sizes are clamped to 1 to 30: 99 gives 30, 0 and -7 give 1, and 12 stays. For the hint box 5
    // counts as on, like TRUE, because it is a number other than zero.
    const struct {
        const char* size;
        const char* assistant;
        int expectedSize;
        bool expectedAssistant;
    } cases[] = {
        {"99", "TRUE", 30, true},
        {"0", "5", 1, true},
        {"12", "0", 12, false},
        {"-7", "false", 1, false},
    };
    for (const auto& c : cases) {
        // The files are written while the old window is still alive, and restart destroys it
        // before the new one reads them. This relies on a window not writing its settings when
        // destroyed; if it did, the values placed here would be lost.
        writeSetting(QStringLiteral("qr_size.dat"), QLatin1String(c.size));
        writeSetting(QStringLiteral("assistent.dat"), QLatin1String(c.assistant));
        restart();
        EXPECT_EQ(x().settings().QrStandard.size, c.expectedSize) << c.size;
        EXPECT_EQ(f().form2().TrackBar1->value(), c.expectedSize) << c.size;
        EXPECT_EQ(f().action(QStringLiteral("Action88"))->isChecked(), c.expectedAssistant)
            << c.assistant;
        EXPECT_EQ(f().GroupBox17->isVisible(), c.expectedAssistant) << c.assistant;
        // The start-up writes the kept value back.
        EXPECT_EQ(settingBytes(QStringLiteral("qr_size.dat")),
                  encodeSettingValue(QString::number(c.expectedSize)));
    }
}

TEST_F(SettingsFiles, GarbageFilesAreReplacedAndTheStartGoesOn) {
    writeSetting(QStringLiteral("qr_bord.dat"), QStringLiteral("abc"));
    writeSetting(QStringLiteral("assistent.dat"), QStringLiteral("maybe"));
    writeRaw(QStringLiteral("interface.dat"), QByteArray("\x09\0\0\0"
                                                         "9",
                                                         5));       // shorter than said
    writeSetting(QStringLiteral("stree.dat"), QStringLiteral("0")); // after the damaged ones
    restart();
    // Each damaged file falls back by itself: no number in abc gives border 4, no boolean in maybe
    // gives -1, and a length of 9 with one byte behind it gives theme 89.
    EXPECT_EQ(x().settings().QrStandard.border, 4);
    EXPECT_EQ(settingBytes(QStringLiteral("qr_bord.dat")), encodeSettingValue(QStringLiteral("4")));
    EXPECT_EQ(settingBytes(QStringLiteral("assistent.dat")),
              encodeSettingValue(QStringLiteral("-1")));
    EXPECT_EQ(settingBytes(QStringLiteral("interface.dat")),
              encodeSettingValue(QStringLiteral("89")));
    EXPECT_TRUE(f().action(QStringLiteral("Action89"))->isChecked());
    EXPECT_TRUE(f().Panel13->isHidden()); // loading went on past the damaged files
    // The single project node means that the start went through to an empty project in spite of
    // the damage.
    EXPECT_EQ(nodeTexts(), QStringList{QStringLiteral("Проект")});
    ASSERT_TRUE(f().form2().isVisible());
    const QString message = f().form2().Label2->text();
    for (const char* name : {"qr_bord.dat", "assistent.dat", "interface.dat"})
        EXPECT_TRUE(message.contains(QLatin1String(name))) << message.toStdString();
    restart(); // mended: nothing to say the next time
    EXPECT_FALSE(f().form2().isVisible());
}

TEST_F(SettingsFiles, UnwritableDataFolderIsReportedAndTheEditorStillStarts) {
    QDir(platform->dataFolder()).removeRecursively();
    // With a file at the same path the folder cannot be made, so neither reading nor writing of
    // settings can succeed.
    QFile blocker(platform->dataFolder()); // a plain file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    restart();
    EXPECT_EQ(nodeTexts(), QStringList{QStringLiteral("Проект")});
    EXPECT_TRUE(f().action(QStringLiteral("Action93"))->isChecked()); // defaults in force
    ASSERT_TRUE(f().form2().isVisible());
    EXPECT_TRUE(
        f().form2().Label2->text().startsWith(QStringLiteral("Не удалось сохранить настройки")));
    EXPECT_TRUE(f().form2().Label2->styleSheet().contains(QStringLiteral("#ff0000")));
}

TEST_F(SettingsFiles, ThemesSetTheirPicturesAndAreRemembered) {
    TForm1& w = f();
    EXPECT_TRUE(w.Image4->isVisible());
    EXPECT_TRUE(w.Image8->isVisible());
    EXPECT_TRUE(w.Image10->isHidden());
    // Both sides are converted to one format because QImage calls images of different formats
    // unequal, and a pixmap may hand back another format than the one it was made from.
    EXPECT_EQ(w.Image4->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              w.Image8->picture().image().convertToFormat(QImage::Format_RGB32));
    // The work area panel and the tool window show the theme's picture too.
    EXPECT_TRUE(w.Image2->isVisible());
    EXPECT_EQ(w.Image2->picture().image(), w.Image8->picture().image());
    EXPECT_FALSE(w.form2().Image2->isHidden());
    EXPECT_EQ(w.form2().Image2->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              w.Image8->picture().image().convertToFormat(QImage::Format_RGB32));

    w.action(QStringLiteral("Action44"))->trigger(); // "Modern Gray"
    EXPECT_TRUE(w.Image10->isVisible());
    EXPECT_TRUE(w.Image8->isHidden());
    EXPECT_EQ(w.Image4->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              w.Image10->picture().image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w.Image2->picture().image(), w.Image10->picture().image());
    EXPECT_EQ(settingBytes(QStringLiteral("interface.dat")),
              encodeSettingValue(QStringLiteral("91")));

    w.action(QStringLiteral("Action90"))->trigger(); // "Standart"
    // The standard theme has no background picture, so the picture widgets are hidden instead of
    // keeping the last theme's.
    EXPECT_TRUE(w.Image4->isHidden());
    EXPECT_TRUE(w.Image2->isHidden());
    EXPECT_TRUE(w.form2().Image2->isHidden());
    EXPECT_TRUE(w.Image8->isHidden());
    EXPECT_TRUE(w.Image10->isHidden());
    EXPECT_TRUE(w.action(QStringLiteral("Action90"))->isChecked());
    EXPECT_FALSE(w.action(QStringLiteral("Action89"))->isChecked());
    EXPECT_FALSE(w.action(QStringLiteral("Action44"))->isChecked());
    EXPECT_EQ(settingBytes(QStringLiteral("interface.dat")),
              encodeSettingValue(QStringLiteral("90")));
    EXPECT_EQ(x().settings().ThemeCode, 90);
    restart();
    // f() is used here and not w, because restart destroyed the window that w refers to.
    EXPECT_TRUE(f().action(QStringLiteral("Action90"))->isChecked());
    EXPECT_TRUE(f().Image4->isHidden());
}

TEST_F(SettingsFiles, UnknownThemeNumberGivesModernBlue) {
    // 57 parses as a number, unlike garbage, but is none of 89, 90 and 91, so it becomes 89, in
    // the file as well.
    writeSetting(QStringLiteral("interface.dat"), QStringLiteral("57"));
    restart();
    EXPECT_EQ(x().settings().ThemeCode, 89);
    EXPECT_TRUE(f().action(QStringLiteral("Action89"))->isChecked());
    EXPECT_EQ(settingBytes(QStringLiteral("interface.dat")),
              encodeSettingValue(QStringLiteral("89")));
}

TEST_F(SettingsFiles, StandardQrParametersSetOnThePanelAreStoredAndComeBack) {
    TForm2& f2 = f().form2();
    EXPECT_EQ(f2.TrackBar1->value(), 3);
    EXPECT_EQ(f2.TrackBar2->value(), 4);
    EXPECT_EQ(f2.TrackBar3->value(), 1);
    f().action(QStringLiteral("Action91"))->trigger(); // "Параметры QR кода"
    ASSERT_EQ(f2.currentPanel(), f2.GroupBox12);
    // The new values differ from the defaults 3, 4 and 1, so defaults cannot pass for stored
    // values after the restart.
    f2.TrackBar1->setValue(7);
    f2.TrackBar2->setValue(2);
    f2.TrackBar3->setValue(4);
    f2.BitBtn3->click();
    EXPECT_FALSE(f2.isVisible());
    EXPECT_EQ(settingBytes(QStringLiteral("qr_size.dat")), encodeSettingValue(QStringLiteral("7")));
    EXPECT_EQ(settingBytes(QStringLiteral("qr_bord.dat")), encodeSettingValue(QStringLiteral("2")));
    EXPECT_EQ(settingBytes(QStringLiteral("qr_qual.dat")), encodeSettingValue(QStringLiteral("4")));
    restart();
    EXPECT_EQ(f().form2().TrackBar1->value(), 7);
    EXPECT_EQ(f().form2().TrackBar2->value(), 2);
    EXPECT_EQ(f().form2().TrackBar3->value(), 4);
    EXPECT_EQ(x().settings().QrStandard.quality, 4);
}

TEST_F(SettingsFiles, TrackBarsShowingAnElementAreNotStoredAsTheStandard) {
    placeKind(133, 40, 40); // a QR element: the track bars now show its parameters
    f().form2().TrackBar1->setValue(12);
    // This save writes the QR values along with the theme, so taking the size from the track bar
    // would store the element's 12 in place of the standard 3.
    f().action(QStringLiteral("Action44"))->trigger(); // a theme writes the group of five
    EXPECT_EQ(settingBytes(QStringLiteral("interface.dat")),
              encodeSettingValue(QStringLiteral("91")));
    EXPECT_EQ(settingBytes(QStringLiteral("qr_size.dat")), encodeSettingValue(QStringLiteral("3")));
}

TEST_F(SettingsFiles, TheZoomSurvivesARestartAndDamageGivesBackFullSize) {
    f().setZoom(200);
    // The file is checked before the restart: setting the zoom writes it at once, not at the end
    // of the program.
    EXPECT_EQ(settingBytes(QStringLiteral("zoom.dat")), encodeSettingValue(QStringLiteral("200")));
    restart();
    EXPECT_EQ(f().zoom(), 200);
    EXPECT_EQ(f().ZoomBox->currentText(), QStringLiteral("200 %"));
    // Text that is no number gives 100, numbers are clamped to 25 to 800, and 137 shows that a
    // value inside the range is kept and not rounded to a step.
    const struct {
        const char* text;
        int zoom;
    } rows[] = {{"abc", 100}, {"", 100}, {"5000", 800}, {"3", 25}, {"137", 137}};
    for (const auto& r : rows) {
        writeSetting(QStringLiteral("zoom.dat"), QLatin1String(r.text));
        restart();
        EXPECT_EQ(f().zoom(), r.zoom) << r.text;
    }
    // writeRaw is needed because writeSetting puts in a matching length; here 9 is claimed and one
    // byte follows.
    writeRaw(QStringLiteral("zoom.dat"), QByteArray("\x09\0\0\0" "4", 5)); // shorter than said
    restart();
    EXPECT_EQ(f().zoom(), 100);
    EXPECT_EQ(settingBytes(QStringLiteral("zoom.dat")), encodeSettingValue(QStringLiteral("100")));
}
