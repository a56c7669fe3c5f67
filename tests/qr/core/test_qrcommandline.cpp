/*
 * Runs the program's QR mode inside the test process, from argument list to exit code, and checks
 * what it prints and writes. The helper parses the arguments, passes the parsed line to the
 * headless mode and returns both output texts with the code. The tests expect 0 for success, 2 for
 * arguments that are refused, 1 for content that cannot be composed, encoded or written, and 3 for
 * a written symbol that does not scan.
 */
#include "app/core/headlessmodes.h"
#include "app/core/programcommandline.h"
#include "zxingdecode.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int code;
    QString out;
    QString err;
};

// Runs the program's command line as main does (the QR mode needs no application object).
CliRun run(const QStringList& args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    // Stays 2 when the arguments do not parse, as the headless mode is then not entered.
    int code = 2;
    if (const auto line = readProgramCommandLine(args, e)) {
        int argc = 1;
        // A writable array, because argv holds pointers to non-const char; the null after it ends
        // the list as in a real argv.
        char name[] = "quillora-qr";
        char* argv[] = {name, nullptr};
        code = runHeadlessMode(argc, argv, *line, o, e);
    }
    o.flush();
    e.flush();
    return {code, out, err};
}

// Fits only arguments without spaces, and an empty argument gets lost. Rows that need a path, a
// line break or a computed text list their arguments one by one.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// The writer reads dates in the user's short date format: these tests run as a Russian user.
class QrCommandLine : public ::testing::Test {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    // The default locale is shared by the whole process, so without this later tests would read
    // and write dates as Russian.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(QrCommandLine, PrintsThePayloadOfEachKind) {
    struct Row {
        QStringList args;
        const char* payload;
    };
    // A --set value is split at its first equals sign: tx02=x=y stores x=y. Event dates may be
    // given as 2014-03-01 or 02.03.2014, and a time part left out counts as zero, so tx04=9 alone
    // gives T090000.
    const Row rows[] = {
        {words("--qr phone --set tx01=+7123 --print-payload"), "TEL:+7123"},
        {words("--qr text --print-payload"), "<Текст...>"},
        {words("--print-payload --qr 133"), "TEL:<Телефон...>"},
        {words("--qr wifi --set tx01=Home --set tx02=a;b --combo 1 --print-payload"),
         "WIFI:S:Home;T:WPA;P:a\\;b;;"},
        {{"--qr", "mail", "--set", "tx02=x=y", "--print-payload"},
         "MATMSG:TO:<name@...>;SUB:x=y;BODY:<Текст письма...>;;"},
        {words("--qr vk --set tx02=durov --print-payload"), "https://vk.com/durov"},
        {{"--qr", "text", "--set", "tx01=две\nстроки", "--print-payload"}, "две\nстроки"},
        {words("--qr event --set tx03=2014-03-01 --set tx04=9 --print-payload"),
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20140301T090000\r\n"
         "END:VEVENT\r\nEND:VCALENDAR\r\n"},
        {words("--qr event --set tx06=02.03.2014 --print-payload"),
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTEND:20140302T000000\r\n"
         "END:VEVENT\r\nEND:VCALENDAR\r\n"},
    };
    for (const Row& r : rows) {
        const CliRun result = run(r.args);
        EXPECT_EQ(result.code, 0) << r.args.join(u' ').toStdString() << result.err.toStdString();
        // The output is the payload alone: an added line end would fail here.
        EXPECT_EQ(result.out, QString::fromUtf8(r.payload)) << r.args.join(u' ').toStdString();
    }
}

TEST_F(QrCommandLine, WritesThePngWithTheGivenParameters) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sym.png"));
    const CliRun r =
        run({"--qr", "link", "--set", "tx01=https://example.org/", "--module", "4", "--margin", "2",
             "--level", "H", "--fg", "FF0000", "--bg", "#ffffff", "-o", path});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    const QImage img(path);
    ASSERT_FALSE(img.isNull());
    // Each module is 4 pixels wide, so the whole side must be a multiple of 4.
    EXPECT_EQ(img.width() % 4, 0);
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::white));
    // The margin is 2 modules of 4 pixels, so the symbol starts at pixel 8. Pixel 9 lies inside
    // its first module, the corner of a finder pattern, which is dark in any QR symbol.
    EXPECT_EQ(QColor(img.pixel(2 * 4 + 1, 2 * 4 + 1)), QColor(Qt::red));
#ifdef QLR_HAVE_ZXING
    EXPECT_EQ(decodeQrBytes(img), QByteArray("https://example.org/"));
#endif
}

TEST_F(QrCommandLine, BadArgumentsFailWithAMessageAndWriteNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.png"));
    struct Row {
        QStringList args;
        int code;
        // Text the error output must contain, so that the user learns which argument or value was
        // at fault.
        const char* mentions;
    };
    // The rows with code 1 have well-formed arguments but unusable content: an empty text, 1300
    // bytes at level H, which holds at most 1273, and a date with day 32 and month 13.
    const Row rows[] = {
        {{"--qr", "nosuch", "-o", path}, 2, "nosuch"},
        {{"--qr", "135", "-o", path}, 2, "135"},
        {{"--qr", "text"}, 2, "-o"},
        {{"--qr", "text", "-o", path, "--print-payload"}, 2, "-o"},
        {{"--qr", "text", "--print-payload", "--verify"}, 2, "--verify"},
        {{"-o", path}, 2, "--qr"},
        {{"--qr", "text", "--module", "0", "-o", path}, 2, "--module"},
        {{"--qr", "text", "--margin", "16", "-o", path}, 2, "--margin"},
        {{"--qr", "text", "--level", "X", "-o", path}, 2, "--level"},
        {{"--qr", "text", "--fg", "12345", "-o", path}, 2, "--fg"},
        {{"--qr", "text", "--set", "tx21=a", "-o", path}, 2, "tx21"},
        {{"--qr", "text", "--set", "tx00=a", "-o", path}, 2, "tx00"},
        {{"--qr", "text", "--set", "tx1=a", "-o", path}, 2, "tx1=a"},
        {{"--qr", "text", "--set", "tx1a=b", "-o", path}, 2, "tx1a"},
        {{"--qr", "text", "--set", "-o", path}, 2, "out.png"}, // "-o" taken as the value of --set
        {{"--qr", "text", "--bogus", "1", "-o", path}, 2, "--bogus"},
        {{"--qr", "text", "-o"}, 2, "-o"},
        {{"--qr", "text", "--set", "tx01=", "-o", path}, 1, "нет данных"},
        {{"--qr", "text", "--level", "H", "--set", "tx01=" + QString(1300, u'a'), "-o", path},
         1,
         "1300"},
        {{"--qr", "event", "--set", "tx03=32.13.2014", "-o", path}, 1, "32.13.2014"},
    };
    for (const Row& r : rows) {
        const CliRun result = run(r.args);
        // Cut to 80 characters so that the row with 1300 letters does not flood the failure
        // message.
        const std::string args = r.args.join(u' ').left(80).toStdString();
        EXPECT_EQ(result.code, r.code) << args;
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(r.mentions))) << args << "\n"
                                                                        << result.err.toStdString();
        // All rows share one path, so a file written by one of them would make the rows after it
        // fail too.
        EXPECT_FALSE(QFile::exists(path)) << args;
    }
    // The arguments are fine here and only the folder is missing, hence 1 and not 2.
    const CliRun unwritable = run({"--qr", "text", "-o", dir.filePath("missing/dir/out.png")});
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("out.png")));
}

// --verify reads the written file back: it stays written whatever the verdict, and the exit code
// says whether it scans.
TEST_F(QrCommandLine, VerifyChecksTheWrittenFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sym.png"));
    struct Row {
        QStringList colours;
        int code;
        const char* line;
    };
    // The second row is a light symbol on a dark ground, and the greys of the third differ by only
    // 0x11 in each channel; both are drawn but must be reported as not scanning.
    const Row rows[] = {
        {{}, 0, "OK "},
        {{"--fg", "FFFFFF", "--bg", "000000"}, 3, "FAIL "},
        {{"--fg", "777777", "--bg", "888888"}, 3, "FAIL "},
    };
    for (const Row& row : rows) {
        // Without this the file of the row before would satisfy the existence check below.
        QFile::remove(path);
        const CliRun r = run(QStringList{"--qr", "link", "--set", "tx01=https://example.org/", "-o",
                                         path, "--verify"} +
                             row.colours);
        SCOPED_TRACE(row.colours.join(u' ').toStdString());
        EXPECT_EQ(r.code, row.code) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(row.line) + QDir::toNativeSeparators(path)))
            << r.out.toStdString();
        EXPECT_TRUE(QFile::exists(path));
    }
}
