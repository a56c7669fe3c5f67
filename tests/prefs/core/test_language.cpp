/*
 * Checks how a stored language choice and the system's language list give the interface language,
 * how a choice becomes text and back, and how it is read from a data folder. Reading yields a
 * choice, which is then resolved against the system list. A missing or bad file counts as the
 * system choice, and that gives English unless the system's first language is Russian.
 */
#include "prefs/core/language.h"
#include "prefs/core/settingfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// An explicit choice overrides the system list. Otherwise the first entry decides by its language
// part, whether a hyphen, an underscore or nothing follows it.
TEST(Language, ChoiceAndSystemGiveTheLanguage) {
    const struct {
        LanguageChoice choice;
        QStringList system;
        const char* expected;
    } cases[] = {
        {LanguageChoice::System, {u"ru-RU"_s, u"ru"_s}, "ru"},
        {LanguageChoice::System, {u"ru"_s}, "ru"},
        {LanguageChoice::System, {u"ru_UA"_s}, "ru"},
        {LanguageChoice::System, {u"en-US"_s}, "en"},
        {LanguageChoice::System, {u"de-DE"_s, u"ru-RU"_s}, "en"}, // only the first counts
        {LanguageChoice::System, {u"C"_s}, "en"},
        {LanguageChoice::System, {}, "en"},
        {LanguageChoice::System, {u"rw"_s}, "en"}, // Kinyarwanda is not Russian
        {LanguageChoice::Russian, {u"en-US"_s}, "ru"},
        {LanguageChoice::English, {u"ru-RU"_s}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(interfaceLanguage(c.choice, c.system), QLatin1String(c.expected))
            << c.system.join(u',').toStdString();
}

TEST(Language, ChoiceTextsRoundTrip) {
    for (LanguageChoice c :
         {LanguageChoice::System, LanguageChoice::Russian, LanguageChoice::English})
        EXPECT_EQ(parseLanguageChoice(languageChoiceText(c)), c);
    // Spaces around the text and its case do not matter, while unknown or empty text gives no
    // value, which leaves the fallback to the caller.
    EXPECT_EQ(parseLanguageChoice(u" EN "_s), LanguageChoice::English);
    EXPECT_FALSE(parseLanguageChoice(u"fr"_s));
    EXPECT_FALSE(parseLanguageChoice(QString()));
}

TEST(Language, StoredChoiceIsReadWithoutWriting) {
    QTemporaryDir dir;
    const QString file = dir.filePath(prefsfile::Language);
    EXPECT_EQ(storedLanguageChoice(dir.path()), LanguageChoice::System);
    EXPECT_FALSE(QFile::exists(file)); // a missing file stays missing

    const struct {
        QByteArray bytes;
        LanguageChoice expected;
    } cases[] = {
        {encodeSettingValue(u"en"_s), LanguageChoice::English},
        {encodeSettingValue(u"ru"_s), LanguageChoice::Russian},
        {encodeSettingValue(u"system"_s), LanguageChoice::System},
        {encodeSettingValue(u"klingon"_s), LanguageChoice::System},
        {QByteArray("\x09\0\0\0en", 6), LanguageChoice::System}, // shorter than it says
    };
    // Each round overwrites the same file with new bytes and compares it after reading, so a
    // rewrite of even a bad value would show.
    for (const auto& c : cases) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(storedLanguageChoice(dir.path()), c.expected) << c.bytes.toHex().toStdString();
        QFile back(file);
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll(), c.bytes); // never rewritten by reading
    }
}
