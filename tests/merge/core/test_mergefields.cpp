// Fields in design texts and in output file names: substitution, braces, unknown names, Cyrillic
// columns, values that would break a file name or leave its folder, and duplicate names.
#include "merge/core/mergenames.h"
#include "merge/core/stagedfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const FieldColumns kColumns(QStringList{"Фамилия", "Имя", " Город ", "Фамилия", "#"});
const MergeRow kRow{7, {"Иванов", "Иван", "Москва", "ignored", "hash column"}};

} // namespace

TEST(MergeFields, SubstitutesColumnsRowNumberAndBraces) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{Фамилия} {Имя}", "Иванов Иван"},
        {"№ {#}", "№ 7"},             // {#} is the row number, even with a column named "#"
        {"{ Фамилия }", "Иванов"},    // names compared trimmed
        {"{Город}", "Москва"},        // the header's blanks do not count
        {"{{Фамилия}}", "{Фамилия}"}, // doubled braces are braces
        {"{{{Имя}}}", "{Иван}"},
        {"{Нет} и {Фамилия}", "{Нет} и Иванов"}, // unknown stays as written
        {"{}", "{}"},
        {"открыта { скобка", "открыта { скобка"},
        {"лишняя } скобка", "лишняя } скобка"},
        {"без полей", "без полей"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(substituteFields(QString::fromUtf8(c.text), kColumns, kRow),
                  QString::fromUtf8(c.expected))
            << c.text;
    // A short row gives empty values for its missing columns.
    EXPECT_EQ(substituteFields(u"[{Город}]", kColumns, MergeRow{1, {"a"}}), QStringLiteral("[]"));
}

TEST(MergeFields, NamesUnknownFieldsOnce) {
    EXPECT_EQ(unknownFieldNames(u"{Фамилия} {Отчество} {#} {{x}} {Отчество} {Должность}", kColumns),
              (QStringList{"Отчество", "Должность"}));
    EXPECT_TRUE(unknownFieldNames(u"{Имя} {{Нет}}", kColumns).isEmpty());
    EXPECT_FALSE(hasFieldSyntax(u"plain"));
    EXPECT_TRUE(hasFieldSyntax(u"a}"));
}

TEST(MergeNames, PatternRootAndSafeNames) {
    struct Split {
        const char* pattern;
        const char* root;
        const char* relative;
    };
    const Split splits[] = {
        {"cards/{Фамилия}_{#}.png", "cards", "{Фамилия}_{#}.png"},
        {"/tmp/out/{Город}/{#}.pdf", "/tmp/out", "{Город}/{#}.pdf"},
        {"{#}.png", ".", "{#}.png"},
        {"/{#}.png", "/", "{#}.png"},
        {"out/plain.pdf", "out", "plain.pdf"},
    };
    for (const Split& s : splits) {
        const NamePattern p = splitNamePattern(QString::fromUtf8(s.pattern));
        EXPECT_EQ(p.root, QString::fromUtf8(s.root)) << s.pattern;
        EXPECT_EQ(p.relative, QString::fromUtf8(s.relative)) << s.pattern;
    }

    const FieldColumns columns(QStringList{"v"});
    auto name = [&](const QString& pattern, const QString& value) {
        return rowFileName(pattern, columns, MergeRow{3, {value}});
    };
    struct Case {
        const char* pattern;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"{v}_{#}.png", "Ёлкин", "Ёлкин_3.png"},
        {"{v}.png", "a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.png"},
        {"{v}.png", "tab\there\nnl", "tab_here_nl.png"},
        {"{v}", "..", "_"},             // trailing dots go, then the empty name is "_"
        {"{v}/x.png", "..", "_/x.png"}, // a value never climbs out of the folder
        {"{v}.png", ".hidden", "_.hidden.png"},
        {"{v}.png", "  spaced  ", "spaced.png"},
        {"{v}", "name. ", "name"},
        {"{v}.txt", "CON", "_CON.txt"},
        {"{v}.png", "com7", "_com7.png"},
        {"{v}.png", "", "_.png"},
        {"{v}/{#}.png", "Москва", "Москва/3.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(name(QString::fromUtf8(c.pattern), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.expected))
            << c.pattern << " / " << c.value;

    // Long values are cut to kMaxMergeNameBytes of UTF-8 (room left for the temporary file's
    // suffix), keeping the extension and whole characters.
    const QString longName = name(QStringLiteral("{v}.png"), QString(300, QChar(u'Ж')));
    EXPECT_LE(longName.toUtf8().size(), kMaxMergeNameBytes);
    EXPECT_GE(longName.toUtf8().size(), kMaxMergeNameBytes - 1);
    EXPECT_TRUE(longName.endsWith(QStringLiteral("Ж.png")));

    EXPECT_EQ(numberedFileName(QStringLiteral("a/b/Иванов.png"), 2),
              QStringLiteral("a/b/Иванов (2).png"));
    EXPECT_EQ(numberedFileName(QStringLiteral("noext"), 3), QStringLiteral("noext (3)"));
    EXPECT_EQ(numberedFileName(QStringLiteral("dir.d/.rc"), 2), QStringLiteral("dir.d/.rc (2)"));
}

TEST(StagedFiles, DuplicatesNumberedAndNothingLandsBeforeCommit) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("new/cards"));
    QString error;
    StagedFiles files;
    ASSERT_TRUE(files.begin(root, &error)) << error.toStdString();
    QStringList finals;
    for (const char* name :
         {"Иванов.png", "Петров.png", "Иванов.png", "Иванов.png", "Иванов (2).png"}) {
        const auto staged = files.reserve(QString::fromUtf8(name), &error);
        ASSERT_TRUE(staged) << error.toStdString();
        QFile f(*staged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
        finals << QDir(root).relativeFilePath(files.finalPath(*staged));
    }
    EXPECT_EQ(finals, (QStringList{"Иванов.png", "Петров.png", "Иванов (2).png", "Иванов (3).png",
                                   "Иванов (2) (2).png"}));
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList()) << "nothing visible before commit";
    ASSERT_TRUE(files.commit(&error)) << error.toStdString();
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden).size(), 5);

    // An older file of the same name is replaced by the new one.
    StagedFiles again;
    ASSERT_TRUE(again.begin(root, &error));
    const auto staged = again.reserve(QStringLiteral("Петров.png"), &error);
    ASSERT_TRUE(staged);
    QFile f(*staged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("new");
    f.close();
    ASSERT_TRUE(again.commit(&error));
    QFile result(QDir(root).filePath(QStringLiteral("Петров.png")));
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), QByteArray("new"));
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden).size(), 5);

    // A name pattern may not lead out of the root.
    StagedFiles escape;
    ASSERT_TRUE(escape.begin(root, &error));
    EXPECT_FALSE(escape.reserve(QStringLiteral("a/../../x.png"), &error));
}

TEST(StagedFiles, DiscardLeavesNothingAndRemovesFoldersItMade) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("made/deeper"));
    QString error;
    {
        StagedFiles files;
        ASSERT_TRUE(files.begin(root, &error));
        ASSERT_TRUE(files.reserve(QStringLiteral("sub/a.png"), &error));
        EXPECT_TRUE(QDir(root).exists());
    } // not committed
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("made"))).exists());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());

    // A folder that was there before stays, with what it held.
    QDir(dir.path()).mkdir(QStringLiteral("kept"));
    QFile old(dir.filePath(QStringLiteral("kept/old.png")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    {
        StagedFiles files;
        ASSERT_TRUE(files.begin(dir.filePath(QStringLiteral("kept")), &error));
        ASSERT_TRUE(files.reserve(QStringLiteral("old.png"), &error));
    }
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("kept")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"old.png"});
}
