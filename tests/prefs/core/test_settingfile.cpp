/*
 * Pins down the byte form of a settings file, the parsing of its text, and the store that loads
 * and saves such files in a folder. A value goes from text to a four-byte length plus UTF-8 and
 * back, is parsed as a number or a boolean, and gives way to the caller's default when that fails.
 * The store gathers the names of replaced files and the write errors until they are taken, so the
 * order of loads and takes in the tests matters.
 */
#include "prefs/core/preferences.h"
#include "prefs/core/settingfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Takes int so that values such as 0xFF need no cast at each call; where char is signed, a list of
// char would reject them as narrowing.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    // ASSERT returns from this helper alone, so the calling test goes on after a failure here.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

TEST(SettingFile, EncodesLengthAndUtf8) {
    EXPECT_EQ(encodeSettingValue(QStringLiteral("89")), bytes({2, 0, 0, 0, 0x38, 0x39}));
    EXPECT_EQ(encodeSettingValue(QStringLiteral("-1")), bytes({2, 0, 0, 0, 0x2D, 0x31}));
    EXPECT_EQ(encodeSettingValue(QString()), bytes({0, 0, 0, 0}));
    // The length counts UTF-8 bytes, not characters.
    EXPECT_EQ(encodeSettingValue(QStringLiteral("Да")),
              bytes({4, 0, 0, 0, 0xD0, 0x94, 0xD0, 0xB0}));
}

TEST(SettingFile, DecodesOrRefusesDamagedBytes) {
    // The length is read as a signed little-endian number: four 0xFF bytes are -1 and give an
    // empty value, while FF FF FF 7F is 2147483647, far more than the one byte that follows, and
    // is refused.
    struct Case {
        const char* what;
        QByteArray input;
        std::optional<QString> expected;
    } cases[] = {
        {"value", bytes({2, 0, 0, 0, 0x38, 0x39}), QStringLiteral("89")},
        {"cyrillic", bytes({4, 0, 0, 0, 0xD0, 0x94, 0xD0, 0xB0}), QStringLiteral("Да")},
        {"zero length", bytes({0, 0, 0, 0}), QString()},
        {"negative length", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x31}), QString()},
        {"shorter than its length", bytes({5, 0, 0, 0, 0x31, 0x32}), std::nullopt},
        {"no length field", bytes({2, 0}), std::nullopt},
        {"empty file", QByteArray(), std::nullopt},
        {"length beyond any value", bytes({0xFF, 0xFF, 0xFF, 0x7F, 0x31}), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeSettingValue(c.input), c.expected) << c.what;
}

TEST(SettingFile, ReadsIntegersAndBooleans) {
    // Number and boolean are judged apart: 0.5 and 99999999999 do not fit an int yet count as
    // true, being numbers other than zero, whereas 1x is neither.
    const struct {
        const char* text;
        std::optional<int> integer;
        std::optional<bool> boolean;
    } cases[] = {
        {"3", 3, true},
        {"-1", -1, true},
        {"0", 0, false},
        {"5", 5, true},
        {" 89 ", 89, true},
        {"TRUE", std::nullopt, true},
        {"tRuE", std::nullopt, true},
        {"false", std::nullopt, false},
        {"FALSE", std::nullopt, false},
        {"0.5", std::nullopt, true},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, true},
        {"1x", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(parseSettingInt(text), c.integer) << c.text;
        EXPECT_EQ(parseSettingBool(text), c.boolean) << c.text;
    }
}

TEST(SettingFile, ThemeCodesOutsideTheThreeGiveModernBlue) {
    EXPECT_EQ(normalizedTheme(89), 89);
    EXPECT_EQ(normalizedTheme(90), 90);
    EXPECT_EQ(normalizedTheme(91), 91);
    for (int other : {0, -1, 88, 92, 1000})
        EXPECT_EQ(normalizedTheme(other), kThemeModernBlue) << other;
}

class SettingStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Neither level of this path exists at first, so the store has to make both.
    QString folder() const { return dir.filePath(QStringLiteral("a/Quillora_QR")); }
    QString path(const char* name) const {
        return folder() + QLatin1Char('/') + QLatin1String(name);
    }
};

TEST_F(SettingStoreTest, MissingFileIsCreatedWithItsDefaultInANewFolder) {
    SettingStore store(folder());
    EXPECT_EQ(store.loadInt(QStringLiteral("qr_size.dat"), 3, 1, 30), 3);
    EXPECT_TRUE(store.loadBool(QStringLiteral("smenu.dat"), true));
    EXPECT_EQ(readAll(path("qr_size.dat")), bytes({1, 0, 0, 0, '3'}));
    EXPECT_EQ(readAll(path("smenu.dat")), bytes({2, 0, 0, 0, '-', '1'}));
    EXPECT_TRUE(store.takeReplaced().isEmpty());
    EXPECT_TRUE(store.takeWriteErrors().isEmpty());
}

TEST_F(SettingStoreTest, ReadsClampsAndReplacesGarbage) {
    SettingStore store(folder());
    ASSERT_TRUE(store.save(QStringLiteral("size.dat"), QStringLiteral("99")));
    ASSERT_TRUE(store.save(QStringLiteral("border.dat"), QStringLiteral("-4")));
    ASSERT_TRUE(store.save(QStringLiteral("word.dat"), QStringLiteral("abc")));
    ASSERT_TRUE(store.save(QStringLiteral("flag.dat"), QStringLiteral("maybe")));
    writeAll(path("short.dat"), bytes({9, 0, 0, 0, '1'}));

    // The arguments after the default are the lowest and highest value: 99 in 1 to 30 gives 30,
    // and -4 in 0 to 15 gives 0. Clamping leaves the file as it is and does not count as a
    // replacement.
    EXPECT_EQ(store.loadInt(QStringLiteral("size.dat"), 3, 1, 30), 30);
    EXPECT_EQ(store.loadInt(QStringLiteral("border.dat"), 4, 0, 15), 0);
    EXPECT_EQ(readAll(path("size.dat")), encodeSettingValue(QStringLiteral("99"))); // not damaged
    EXPECT_TRUE(store.takeReplaced().isEmpty());

    EXPECT_EQ(store.loadInt(QStringLiteral("word.dat"), 4, 0, 15), 4);
    EXPECT_FALSE(store.loadBool(QStringLiteral("flag.dat"), false));
    EXPECT_EQ(store.loadInt(QStringLiteral("short.dat"), 1, 1, 4), 1);
    // The names come in the order of loading, and the clamped files are not among them.
    EXPECT_EQ(store.takeReplaced(),
              (QStringList{QStringLiteral("word.dat"), QStringLiteral("flag.dat"),
                           QStringLiteral("short.dat")}));
    EXPECT_EQ(readAll(path("word.dat")), encodeSettingValue(QStringLiteral("4")));
    EXPECT_EQ(readAll(path("flag.dat")), encodeSettingValue(QStringLiteral("0")));
    EXPECT_EQ(readAll(path("short.dat")), encodeSettingValue(QStringLiteral("1")));
}

TEST_F(SettingStoreTest, WriteFailureIsReportedAndReadingStillAnswers) {
    // A plain file where the folder should be: the folder cannot be made.
    QDir().mkpath(dir.filePath(QStringLiteral("a")));
    writeAll(folder(), "not a folder");
    SettingStore store(folder());
    EXPECT_FALSE(store.save(QStringLiteral("x.dat"), QStringLiteral("1")));
    EXPECT_EQ(store.loadInt(QStringLiteral("qr_qual.dat"), 1, 1, 4), 1);
    const QStringList errors = store.takeWriteErrors();
    // One error comes from the save and one from the load, which tries to write its default for
    // the missing file and still returns it.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(folder()));
    EXPECT_TRUE(store.takeWriteErrors().isEmpty()); // taken once
}
