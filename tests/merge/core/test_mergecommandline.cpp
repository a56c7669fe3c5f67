// The merge from the command line: its options, the two kinds of output, the exit codes (0 done,
// 1 unreadable input, 2 wrong arguments, 3 rows left out) and what goes to standard error.
#include "app/core/programcommandline.h"
#include "merge/core/mergecommandline.h"
#include "merge/core/mergelink.h"
#include "mergekit.h"
#include "tablekit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Splits at spaces and knows no quoting, so an argument that contains a space cannot be written
// this way. The tests that run a merge pass their arguments as a list instead.
QStringList words(const char* line) {
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

// Runs whole merges in a temporary directory that starts with one project, card.qlrdoc. A test
// writes its data beside it and calls run(), then checks the exit code, the text in out and err,
// and the files left on disk. Because out and err belong to the fixture, they describe the latest
// run and must be checked before the next one.
class MergeCommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureGuiApplication();
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test goes on without its
        // project.
        ASSERT_TRUE(writeGuestProject(path("card.qlrdoc")));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    int run(const QStringList& args) {
        // Several tests call run() more than once; without clearing, messages of an earlier run
        // would satisfy or break the checks of a later one.
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        try {
            // Parsing and running share one try block, so a wrong command line found in either
            // place ends as the same exit code.
            return runMergeCommandLine(parseCommandLine(args, programCommandLine()), o, e);
        } catch (const CommandLineError& error) {
            // The message takes the place of whatever was in err, and the tests can look for it
            // there as for any other complaint.
            err = error.message;
            return MergeBadArguments;
        }
    }
    QTemporaryDir dir;
    QString out, err;
};

} // namespace

TEST(MergeCommandLineOptions, ReadFromTheProgramsTableInAnyOrder) {
    const MergeCommand c = mergeCommandOf(parseCommandLine(
        words("card.qlrdoc --encoding windows-1251 --export out.pdf --merge d.csv --delimiter tab"),
        programCommandLine()));
    EXPECT_EQ(c.project, QStringLiteral("card.qlrdoc"));
    EXPECT_EQ(c.data, QStringLiteral("d.csv"));
    EXPECT_EQ(c.out, QStringLiteral("out.pdf"));
    // The word tab stands for the tab character, which could not be typed into a line that is
    // split at spaces.
    EXPECT_EQ(c.dialect, (CsvDialect{'\t', CsvEncoding::Windows1251}));
    // By default: as many copies as fit on A4 portrait inside 0.5 cm margins.
    EXPECT_EQ(c.page.Page.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(c.page.Page.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(c.page.Mode, FillMode::Maximal);
    EXPECT_EQ(c.page.Margins.Top, 0.5);
    EXPECT_EQ(c.page.Margins.Right, 0.5);

    // The export's page options choose the pages of every row; --dpi the pictures one per row.
    const MergeCommand pages = mergeCommandOf(
        parseCommandLine(words("p --merge d.csv --export o.pdf --layout 2 --page A5 --landscape "
                               "--margins 1,2,3,4"),
                         programCommandLine()));
    // Layout 2 is the proportional fill, where the default above was the maximal one.
    EXPECT_EQ(pages.page.Mode, FillMode::Proportional);
    EXPECT_EQ(pages.page.Page.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(pages.page.Page.orientation(), QPageLayout::Landscape);
    // In the list 1,2,3,4 the second number is the left margin and the fourth the bottom one.
    EXPECT_EQ(pages.page.Margins.Left, 2);
    EXPECT_EQ(pages.page.Margins.Bottom, 4);
    const MergeCommand fine = mergeCommandOf(parseCommandLine(
        words("p --merge d.csv --export {#}.png --dpi 300"), programCommandLine()));
    EXPECT_EQ(fine.dpi, 300);
    // A print shop's PDF: bleed, crop marks and a back turned over its short edge.
    const MergeCommand press = mergeCommandOf(parseCommandLine(
        words("p --merge d.csv --export o.pdf --bleed 2.5 --crop-marks --back b.qlrdoc "
              "--duplex short"),
        programCommandLine()));
    // With a single PDF the press options belong to the imposed page. A field in the file name
    // makes one PDF per row, and the bleed is then found in press, as checked further down.
    EXPECT_EQ(press.page.Press, (PressOptions{2.5, true, DuplexFlip::ShortEdge}));
    EXPECT_EQ(press.back, QStringLiteral("b.qlrdoc"));
    // This also covers the form with an equals sign, --bleed=3, beside the form with a space.
    const MergeCommand perRowPdf = mergeCommandOf(
        parseCommandLine(words("p --merge d.csv --export {#}.pdf --bleed=3"), programCommandLine()));
    EXPECT_EQ(perRowPdf.press.BleedMm, 3);

    // Each entry pairs a wrong line with a part of the message it must give. Most lines have a
    // single fault, so the fragment shows which check answered.
    const struct {
        const char* line;
        const char* problem;
    } bad[] = {
        {"--merge d.csv p.qlrdoc", "«--merge» действует только вместе с «--export»"},
        {"--merge d.csv --export o.pdf", "не хватает аргументов"},
        {"--merge d.csv --export o.pdf p --delimiter |", "--delimiter: ожидается"},
        {"--merge d.csv --export o.pdf p --encoding koi8-r", "--encoding: ожидается"},
        {"--merge d.csv --export o.pdf p --merge e.csv", "указан дважды"},
        {"--merge d.csv --export {#}.png p --layout 1", "«--layout» задаёт страницы PDF"},
        {"--merge d.csv --export {#}.png p --margins 1,1,1,1", "«--margins» задаёт страницы PDF"},
        {"--merge d.csv --export o.pdf p --dpi 300", "--dpi: разрешение задаётся для рисунков"},
        {"--merge d.csv --export {#}.svg p --dpi 300", "--dpi: разрешение задаётся только"},
        {"--merge d.csv --export o.pdf p --layout 4", "--layout"},
        {"--merge d.csv --export o.pdf p --page B7", "--page: ожидается"},
        {"--merge d.csv --export o.pdf p --bleed 5.5", "--bleed: ожидается вылет от 0 до 5 мм"},
        {"--merge d.csv --export o.pdf p --bleed=-1", "--bleed: ожидается"},
        {"--merge d.csv --export o.pdf p --bleed 2mm", "--bleed: ожидается"},
        {"--merge d.csv --export {#}.png p --bleed 2", "только у PDF"},
        {"--merge d.csv --export {#}.png p --back b.qlrdoc", "только у PDF"},
        {"--merge d.csv --export o.pdf p --duplex long", "«--duplex» действует только вместе"},
        {"--merge d.csv --export o.pdf p --back b --duplex sideways", "--duplex: ожидается"},
    };
    for (const auto& b : bad) {
        try {
            // Either the parser or mergeCommandOf may refuse the line; both throw
            // CommandLineError, and the test does not care which one did.
            mergeCommandOf(parseCommandLine(words(b.line), programCommandLine()));
            // Reached when nothing was thrown. It records a failure without leaving the loop, so
            // the remaining lines are still tried.
            ADD_FAILURE() << b.line;
        } catch (const CommandLineError& e) {
            EXPECT_TRUE(e.message.contains(QString::fromUtf8(b.problem)))
                << b.line << ": " << e.message.toStdString();
        }
    }
}

TEST_F(MergeCommandLine, ImposedPdfAndPerRowFiles) {
    // Twelve cards are more than one sheet takes, which is why two pages are expected below.
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(12)));
    EXPECT_EQ(
        run({"--merge", path("guests.csv"), "--export", path("all.pdf"), path("card.qlrdoc")}),
        MergeDone)
        << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("Карточек записано: 12\n"));
    EXPECT_EQ(pdfPageCount(path("all.pdf")), 2);

    // A field in the file name switches from one imposed PDF to one picture per row. The directory
    // cards does not exist yet, so the merge has to create it.
    EXPECT_EQ(run({"--merge", path("guests.csv"), "--export", path("cards/{Ссылка}.png"),
                   path("card.qlrdoc")}),
              MergeDone)
        << err.toStdString();
    EXPECT_EQ(QDir(path("cards")).entryList(QDir::Files).size(), 12);
    // The name comes from the value of the Ссылка column in the last row, guest-12.
    EXPECT_TRUE(QFileInfo::exists(path("cards/guest-12.png")));
}

// A spreadsheet's sheet is chosen by name; a name the file lacks, or a sheet asked of a table that
// has none, is a wrong command line.
TEST_F(MergeCommandLine, SheetChosenByName) {
    // A hand-written sheet with a header and two rows. The link of the second row is stored as a
    // number, not as text, and still has to serve as a field value.
    const QByteArray guests = "<row><c t=\"inlineStr\"><is><t>Имя</t></is></c><c t=\"inlineStr\">"
                              "<is><t>Ссылка</t></is></c></row><row><c t=\"inlineStr\"><is><t>"
                              "Анна</t></is></c><c t=\"inlineStr\"><is><t>anna</t></is></c></row>"
                              "<row><c t=\"inlineStr\"><is><t>Борис</t></is></c><c><v>7</v></c>"
                              "</row>";
    // The wanted sheet is the second one, so a merge that just took the first would fail here.
    ASSERT_TRUE(
        writeZip(path("book.xlsx"),
                 xlsxParts({{"Notes", "<row><c><v>1</v></c></row>"}, {"Гости", guests}}, "")));
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(2)));
    EXPECT_EQ(run({"--merge", path("book.xlsx"), "--sheet", "Гости", "--export",
                   path("cards/{Ссылка}.png"), path("card.qlrdoc")}),
              MergeDone)
        << err.toStdString();
    // QDir sorts by name, which puts 7.png before anna.png. The number 7 becomes the text 7, with
    // no decimals added.
    EXPECT_EQ(QDir(path("cards")).entryList(QDir::Files),
              QStringList({QStringLiteral("7.png"), QStringLiteral("anna.png")}));

    // One letter too many in the name. The message repeats it and lists the sheets the file does
    // have.
    EXPECT_EQ(run({"--merge", path("book.xlsx"), "--sheet", "Гостии", "--export", path("a.pdf"),
                   path("card.qlrdoc")}),
              MergeBadArguments);
    EXPECT_TRUE(err.contains(QStringLiteral("нет листа «Гостии». Листы: Notes, Гости")))
        << err.toStdString();
    EXPECT_EQ(run({"--merge", path("guests.csv"), "--sheet", "Гости", "--export", path("a.pdf"),
                   path("card.qlrdoc")}),
              MergeBadArguments);
    EXPECT_TRUE(err.contains(QStringLiteral("--sheet"))) << err.toStdString();
    // Both wrong command lines above name a.pdf as output, and neither may leave it behind.
    EXPECT_FALSE(QFileInfo::exists(path("a.pdf")));
}

TEST_F(MergeCommandLine, RowsLeftOutAreReportedAndExitThree) {
    QByteArray bytes = guestTable(5);
    // With five rows the text guest-4 occurs in the fourth alone; from forty rows on, it would
    // match guest-40 as well.
    bytes.replace("guest-4", QByteArray(3000, 'x'));
    ASSERT_TRUE(writeFile(path("guests.csv"), bytes));
    EXPECT_EQ(
        run({"--merge", path("guests.csv"), "--export", path("all.pdf"), path("card.qlrdoc")}),
        MergeRowsFailed);
    EXPECT_TRUE(err.startsWith(
        QStringLiteral("quillora-qr: строка данных 4: «QR: Ссылка (адрес в Internet)_2»: "
                       "QR код не нарисован: 3020 байт")))
        << err.toStdString();
    // One failed row gives one line on standard error.
    EXPECT_EQ(err.count(u'\n'), 1);
    EXPECT_EQ(out, QStringLiteral("Карточек записано: 4, строк пропущено: 1\n"));
    // The other four cards are still written: a bad row is left out and does not stop the run.
    EXPECT_EQ(pdfPageCount(path("all.pdf")), 1);
}

TEST_F(MergeCommandLine, UnreadableInputsAndWrongOutputs) {
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(2)));
    ASSERT_TRUE(writeFile(path("broken.qlrdoc"), "not a project"));
    // The quote opened in the last row never closes, so the table cannot be read to its end.
    ASSERT_TRUE(writeFile(path("open.csv"), "Имя;Ссылка\na;\"never closed\n"));
    ASSERT_TRUE(writeFile(path("header.csv"), "Имя;Ссылка\n"));
    // Each case holds the arguments, the expected exit code and a text that standard error must
    // contain, mostly the name of the file at fault. The missing files are simply never written. A
    // picture name without a field is a wrong argument, since all rows would go to one file.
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
        {{"--merge", path("guests.csv"), "--export", path("o.pdf"), path("card.qlrdoc"),
          "--back", path("missing.qlrdoc")},
         MergeUnreadable,
         "missing.qlrdoc"},
        {{"--merge", path("guests.csv"), "--export", path("o.pdf"), path("card.qlrdoc"),
          "--back", path("small.qlrdoc")},
         MergeUnreadable,
         "не совпадает с лицом"},
    };
    MergeDesign small = guestCard();
    // A back must have the size of the front. This one is 240 by 150, and it has to be saved
    // before the loop runs the case that names it.
    small.scene.Size = QSize(240, 150);
    ASSERT_TRUE(writeGuestProject(path("small.qlrdoc"), small));
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.exit) << c.names;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.names))) << err.toStdString();
    }
    // Every case but the two with their own output name asks for o.pdf, so one check after the
    // loop shows that none of them left a file.
    EXPECT_FALSE(QFileInfo::exists(path("o.pdf")));
}

TEST_F(MergeCommandLine, WarnsAboutFieldsThatAreNoColumn) {
    // The project asks for {Имя}, but this table has Фамилия in its place. That is worth a
    // warning, yet the cards are written and the exit code stays at done.
    ASSERT_TRUE(writeFile(path("other.csv"), "Фамилия;Ссылка\nИванов;ivanov\n"));
    EXPECT_EQ(run({"--merge", path("other.csv"), "--export", path("o.pdf"), path("card.qlrdoc")}),
              MergeDone);
    EXPECT_TRUE(err.contains(QStringLiteral("предупреждение: поля {Имя} нет среди столбцов")))
        << err.toStdString();
}

// A long name runs under the symbol and off the card: the card is written, and standard error
// says so for its row. The project's side file can shrink the text to its frame instead.
TEST_F(MergeCommandLine, WarnsAboutMergedTextsOffTheCardOrNearASymbol) {
    QByteArray bytes = guestTable(3);
    // The name of the second guest alone is replaced, so the warnings must carry row 2 and no
    // other.
    bytes.replace("Гость 2", "Константин Константинопольский-Щедринский");
    ASSERT_TRUE(writeFile(path("guests.csv"), bytes));
    const QStringList args{"--merge", path("guests.csv"), "--export", path("all.pdf"),
                           path("card.qlrdoc")};
    EXPECT_EQ(run(args), MergeDone) << err.toStdString();
    const QString row2 =
        QStringLiteral("quillora-qr: строка данных 2: предупреждение: «Текст_1»: ");
    // The whole of standard error is compared, so a warning about row 1 or 3 would fail the test
    // too.
    EXPECT_EQ(err, row2 + QStringLiteral("текст выходит за край листа\n") + row2 +
                       QStringLiteral("текст заходит в чистое поле QR кода «QR: Ссылка (адрес в "
                                      "Internet)_2» (до его модулей 0 мод., нужно не меньше 4)\n"));
    // A warning does not count as a row left out: all three cards are in the total.
    EXPECT_EQ(out, QStringLiteral("Карточек записано: 3\n"));

    QString error;
    // The last list holds the titles of the texts to shrink. The command line stays the same; the
    // merge finds the link beside the project.
    ASSERT_TRUE(writeMergeLink(path("card.qlrdoc"),
                               {path("guests.csv"), {}, {QStringLiteral("Текст_1")}}, &error))
        << error.toStdString();
    EXPECT_EQ(run(args), MergeDone);
    // Shrunk to its frame, the long name neither leaves the card nor comes near the symbol, so
    // nothing is reported.
    EXPECT_EQ(err, QString());

    // A damaged side file is named, and the run goes on without it.
    ASSERT_TRUE(writeFile(path("card.qlrdoc.qlrmerge"), "{\"data\": 1}"));
    EXPECT_EQ(run(args), MergeDone);
    EXPECT_TRUE(err.startsWith(QStringLiteral("quillora-qr: Файл связи с данными «")))
        << err.toStdString();
    // Without the link the text is no longer shrunk, so the warning of the first run comes back.
    EXPECT_TRUE(err.contains(QStringLiteral("текст выходит за край листа")));
}

TEST_F(MergeCommandLine, VerifyReadsBackEveryCardsSymbols) {
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(3)));
    const QString qr = QStringLiteral("QR: Ссылка (адрес в Internet)_2");
    EXPECT_EQ(run({"--merge", path("guests.csv"), "--export", path("all.pdf"), path("card.qlrdoc"),
                   "--verify"}),
              MergeDone)
        << err.toStdString();
    QString expected;
    // Verifying writes one line per symbol to standard output, in row order and before the total.
    for (int row = 1; row <= 3; ++row)
        expected += QStringLiteral("строка данных %1: OK %2\n").arg(row).arg(qr);
    EXPECT_EQ(out, expected + QStringLiteral("Карточек записано: 3\n"));

    // Pale modules: every card is still written, each symbol is named as failing, exit 3.
    MergeDesign pale = guestCard();
    // Light grey modules leave too little contrast to be read back, although the symbol itself is
    // drawn without an error.
    std::get<QrImageProps>(pale.scene.Elements[1].Props).Qr.fcl = 0xC8C8C8;
    ASSERT_TRUE(writeGuestProject(path("pale.qlrdoc"), pale));
    EXPECT_EQ(run({"--merge", path("guests.csv"), "--export", path("pale/{#}.png"),
                   path("pale.qlrdoc"), "--verify"}),
              MergeRowsFailed);
    // Verification does not hold files back: the three pictures are there even though each one
    // fails.
    EXPECT_EQ(QDir(path("pale")).entryList(QDir::Files).size(), 3);
    // Counts one FAIL line per card, each with the title of the element.
    EXPECT_EQ(out.count(QStringLiteral(": FAIL ") + qr + u':'), 3) << out.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral("Карточек записано: 3, QR кодов не читается: 3\n")))
        << out.toStdString();
}
