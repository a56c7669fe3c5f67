// "Сервис" → "Язык": the choice is stored in "language.dat", shown again at the next start, and
// said to take effect at the next start when it changes the language in use.
#include "app/tform2.h"
#include "prefs/core/language.h"
#include "prefs/core/settingfile.h"
#include "prefsfixture.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>

namespace {

using LanguageMenu = PrefsFixture;

const char* const kActions[] = {"LanguageSystem1", "LanguageRussian1", "LanguageEnglish1"};

QString checkedLanguage(TForm1& f) {
    for (const char* name : kActions)
        if (f.action(QLatin1String(name))->isChecked())
            return QLatin1String(name);
    return {};
}

TEST_F(LanguageMenu, NoFileFollowsTheSystemAndNothingIsWritten) {
    EXPECT_EQ(checkedLanguage(f()), QStringLiteral("LanguageSystem1"));
    EXPECT_EQ(settingBytes(prefsfile::Language), QByteArray("<missing>"));
    const QMenu* menu = f().findChild<QMenu*>(QStringLiteral("MenuLanguage"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(menu->actions()[i], f().action(QLatin1String(kActions[i])));
}

TEST_F(LanguageMenu, ChoiceIsStoredAndShownAtTheNextStart) {
    const struct {
        const char* action;
        const char* stored;
        LanguageChoice choice;
    } cases[] = {{"LanguageEnglish1", "en", LanguageChoice::English},
                 {"LanguageRussian1", "ru", LanguageChoice::Russian},
                 {"LanguageSystem1", "system", LanguageChoice::System}};
    const QStringList system = QLocale::system().uiLanguages();
    for (const auto& c : cases) {
        f().form2().hide();
        f().action(QLatin1String(c.action))->trigger();
        EXPECT_EQ(checkedLanguage(f()), QLatin1String(c.action));
        EXPECT_EQ(settingBytes(prefsfile::Language), encodeSettingValue(QLatin1String(c.stored)));
        // The texts in use are Russian here: a choice that gives English says when it applies.
        const bool changes = interfaceLanguage(c.choice, system) != runningLanguage();
        EXPECT_EQ(f().form2().isVisible(), changes) << c.action;
        if (changes) {
            EXPECT_EQ(f().form2().currentPanel(), f().form2().GroupBox11);
            EXPECT_EQ(f().form2().Label2->text(),
                      QStringLiteral("Язык интерфейса сменится при следующем запуске программы."));
        }
        restart();
        EXPECT_EQ(checkedLanguage(f()), QLatin1String(c.action));
    }
    // Only the chosen file was added to the nine preferences (the eight and the zoom).
    EXPECT_EQ(QDir(platform->dataFolder()).entryList(QDir::Files).size(), 10);
}

TEST_F(LanguageMenu, UnknownStoredValueFollowsTheSystem) {
    writeSetting(prefsfile::Language, QStringLiteral("fr"));
    restart();
    EXPECT_EQ(checkedLanguage(f()), QStringLiteral("LanguageSystem1"));
    EXPECT_EQ(settingBytes(prefsfile::Language), encodeSettingValue(QStringLiteral("fr")));
}

} // namespace
