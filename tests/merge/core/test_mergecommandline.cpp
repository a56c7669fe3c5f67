// The merge from the command line: its options, the two kinds of output, the exit codes (0 done,
// 1 unreadable input, 2 wrong arguments, 3 rows left out) and what goes to standard error.
#include "merge/core/mergecommandline.h"
#include "mergekit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList words(const char* line) {
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

class MergeCommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureGuiApplication();
        ASSERT_TRUE(writeGuestProject(path("card.qlrdoc")));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    int run(const QStringList& args) {
        out.clear();
        err.clear();
        const auto parsed = parseMergeCommandLine(args);
        if (const auto* problem = std::get_if<QString>(&parsed)) {
            err = *problem;
            return MergeBadArguments;
        }
        QTextStream o(&out), e(&err);
        return runMergeCommand(std::get<MergeCommand>(parsed), o, e);
    }
    QTemporaryDir dir;
    QString out, err;
};

} // namespace

TEST(MergeCommandLineOptions, ParsesInAnyOrderAndNamesWhatIsWrong) {
    const auto ok = parseMergeCommandLine(
        words("card.qlrdoc --layout 0 --export out.pdf --page a5 --landscape --margins 1,2,3.5,0 "
              "--merge d.csv --delimiter tab --encoding windows-1251"));
    ASSERT_TRUE(std::holds_alternative<MergeCommand>(ok));
    const MergeCommand& c = std::get<MergeCommand>(ok);
    EXPECT_EQ(c.project, QStringLiteral("card.qlrdoc"));
    EXPECT_EQ(c.data, QStringLiteral("d.csv"));
    EXPECT_EQ(c.out, QStringLiteral("out.pdf"));
    EXPECT_EQ(c.page.mode, FillMode::None);
    EXPECT_EQ(c.page.size.id(), QPageSize::A5);
    EXPECT_EQ(c.page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(c.page.margins.Right, 3.5);
    EXPECT_EQ(c.dialect, (CsvDialect{'\t', CsvEncoding::Windows1251}));

    const auto defaults = parseMergeCommandLine(words("--merge d.csv --export o.pdf p.qlrdoc"));
    ASSERT_TRUE(std::holds_alternative<MergeCommand>(defaults));
    const ImposedPage page = std::get<MergeCommand>(defaults).page;
    EXPECT_EQ(page.size.id(), QPageSize::A4);
    EXPECT_EQ(page.mode, FillMode::Maximal);
    EXPECT_EQ(page.margins.Top, 0.5);

    const struct {
        const char* line;
        const char* problem;
    } bad[] = {
        {"--merge d.csv --export o.pdf", "ожидается: --merge"},
        {"--merge d.csv --export o.pdf a b", "ожидается: --merge"},
        {"--merge d.csv --export o.pdf p --layout 4", "--layout"},
        {"--merge d.csv --export o.pdf p --page B5", "--page"},
        {"--merge d.csv --export o.pdf p --margins 1,2,3", "--margins"},
        {"--merge d.csv --export o.pdf p --delimiter |", "--delimiter"},
        {"--merge d.csv --export o.pdf p --dpi 300", "неизвестный параметр «--dpi»"},
        {"--merge d.csv --export o.pdf p --layout", "--layout: нет значения"},
    };
    for (const auto& b : bad) {
        const auto parsed = parseMergeCommandLine(words(b.line));
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << b.line;
        EXPECT_TRUE(std::get<QString>(parsed).contains(QString::fromUtf8(b.problem)))
            << b.line << ": " << std::get<QString>(parsed).toStdString();
    }
}

TEST_F(MergeCommandLine, ImposedPdfAndPerRowFiles) {
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(12)));
    EXPECT_EQ(
        run({"--merge", path("guests.csv"), "--export", path("all.pdf"), path("card.qlrdoc")}),
        MergeDone)
        << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("Карточек записано: 12\n"));
    EXPECT_EQ(pdfPageCount(path("all.pdf")), 2);
    // Landscape A4: 3 x 3 cards a page.
    EXPECT_EQ(run({"--merge", path("guests.csv"), "--export", path("wide.pdf"), "--landscape",
                   path("card.qlrdoc")}),
              MergeDone);
    EXPECT_EQ(pdfPageCount(path("wide.pdf")), 2);
    // Fill mode 0: one card a page.
    EXPECT_EQ(run({"--merge", path("guests.csv"), "--export", path("one.pdf"), "--layout", "0",
                   path("card.qlrdoc")}),
              MergeDone);
    EXPECT_EQ(pdfPageCount(path("one.pdf")), 12);

    EXPECT_EQ(run({"--merge", path("guests.csv"), "--export", path("cards/{Ссылка}.png"),
                   path("card.qlrdoc")}),
              MergeDone)
        << err.toStdString();
    EXPECT_EQ(QDir(path("cards")).entryList(QDir::Files).size(), 12);
    EXPECT_TRUE(QFileInfo::exists(path("cards/guest-12.png")));
}

TEST_F(MergeCommandLine, RowsLeftOutAreReportedAndExitThree) {
    QByteArray bytes = guestTable(5);
    bytes.replace("guest-4", QByteArray(3000, 'x'));
    ASSERT_TRUE(writeFile(path("guests.csv"), bytes));
    EXPECT_EQ(
        run({"--merge", path("guests.csv"), "--export", path("all.pdf"), path("card.qlrdoc")}),
        MergeRowsFailed);
    EXPECT_TRUE(err.startsWith(
        QStringLiteral("quillora-qr: строка данных 4: «QR: Ссылка (адрес в Internet)_2»: "
                       "QR код не нарисован: 3020 байт")))
        << err.toStdString();
    EXPECT_EQ(err.count(u'\n'), 1);
    EXPECT_EQ(out, QStringLiteral("Карточек записано: 4, строк пропущено: 1\n"));
    EXPECT_EQ(pdfPageCount(path("all.pdf")), 1);
}

TEST_F(MergeCommandLine, UnreadableInputsAndWrongOutputs) {
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(2)));
    ASSERT_TRUE(writeFile(path("broken.qlrdoc"), "not a project"));
    ASSERT_TRUE(writeFile(path("open.csv"), "Имя;Ссылка\na;\"never closed\n"));
    ASSERT_TRUE(writeFile(path("header.csv"), "Имя;Ссылка\n"));
    const struct {
        QStringList args;
        int exit;
        const char* names;
    } cases[] = {
        {{"--merge", path("missing.csv"), "--export", path("o.pdf"), path("card.qlrdoc")},
         MergeUnreadable,
         "missing.csv"},
        {{"--merge", path("guests.csv"), "--export", path("o.pdf"), path("broken.qlrdoc")},
         MergeUnreadable,
         "broken.qlrdoc"},
        {{"--merge", path("open.csv"), "--export", path("o.pdf"), path("card.qlrdoc")},
         MergeUnreadable,
         "кавычка не закрыта"},
        {{"--merge", path("header.csv"), "--export", path("o.pdf"), path("card.qlrdoc")},
         MergeUnreadable,
         "нет строк"},
        {{"--merge", path("guests.csv"), "--export", path("o.png"), path("card.qlrdoc")},
         MergeBadArguments,
         "добавьте в имя поле"},
        {{"--merge", path("guests.csv"), "--export", path("{#}.docx"), path("card.qlrdoc")},
         MergeUnreadable,
         "{#}.docx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.exit) << c.names;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.names))) << err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("o.pdf")));
}

TEST_F(MergeCommandLine, WarnsAboutFieldsThatAreNoColumn) {
    ASSERT_TRUE(writeFile(path("other.csv"), "Фамилия;Ссылка\nИванов;ivanov\n"));
    EXPECT_EQ(run({"--merge", path("other.csv"), "--export", path("o.pdf"), path("card.qlrdoc")}),
              MergeDone);
    EXPECT_TRUE(err.contains(QStringLiteral("предупреждение: поля {Имя} нет среди столбцов")))
        << err.toStdString();
}
