// The data table reader: RFC 4180 quoting, delimiter and encoding detection, ragged and blank
// rows, malformed input reported with its line, very long records, and the row index.
#include "merge/core/csvtable.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives one byte per letter. "Иванов" starts with C8 E2, which is not a valid UTF-8 sequence, so
// such text can be told from UTF-8.
QByteArray cp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// Gives each test its own temporary directory, removed with the fixture.
class CsvFiles : public ::testing::Test {
  protected:
    QString write(const QByteArray& bytes) {
        // The counter gives each call a new name (t1.csv, t2.csv), so files written by one test do
        // not overwrite each other.
        const QString path = dir.filePath(QStringLiteral("t%1.csv").arg(++count));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
    int count = 0;
};

struct ReadResult {
    QStringList columns;
    std::vector<QStringList> rows;
    CsvDialect dialect;
    QString error;
};

// Reads a table to its end or first error. When open fails, columns and rows stay empty and error
// holds its message; when reading fails later, the rows before the failure are kept beside the
// error.
ReadResult readAll(const QString& path, CsvDialect wanted = {}, qint64 limit = kCsvMaxRecordBytes) {
    ReadResult out;
    auto source = CsvRowSource::open(path, wanted, &out.error, limit);
    if (!source)
        return out;
    out.columns = source->columns();
    out.dialect = source->dialect();
    MergeRow row;
    qint64 expected = 1;
    while (source->next(row)) {
        // Row numbers must run 1, 2, 3 without gaps; the header and skipped blank lines take no
        // number.
        EXPECT_EQ(row.number, expected++);
        out.rows.push_back(row.values);
    }
    // next() returns false both at the end and on a failure, so the error text is what separates
    // the two.
    out.error = source->error();
    return out;
}

// Pairs the input and the requested dialect with the expected result.
struct Case {
    const char* name;
    QByteArray bytes;
    CsvDialect wanted;
    QStringList columns;
    std::vector<QStringList> rows;
    CsvDialect found; // the dialect the reader settled on
};

using L = QStringList;
// Leaves both choices to the reader. A delimiter of 0 asks for detection, as in the case that
// fixes only the encoding.
constexpr CsvDialect kAuto{};
constexpr CsvDialect kUtf8Comma{',', CsvEncoding::Utf8};

// Input without any delimiter is expected to settle on the comma. In the decimal comma case each
// data row has one semicolon and one comma, but the header has only the semicolon, and ';' must
// win. Ragged rows keep their own width, 1 and 4 values under 3 columns, while ",," is a row of
// three empty values and not a blank line.
const Case kCases[] = {
    {"plain", "a,b\n1,2\n", kAuto, L{"a", "b"}, {L{"1", "2"}}, kUtf8Comma},
    {"quoted delimiter", "a,b\n\"x,y\",2\n", kAuto, L{"a", "b"}, {L{"x,y", "2"}}, kUtf8Comma},
    {"doubled quotes",
     "a\n\"he said \"\"hi\"\"\"\n",
     kAuto,
     L{"a"},
     {L{"he said \"hi\""}},
     kUtf8Comma},
    {"line breaks in quotes",
     "a,b\n\"l1\nl2\",3\n\"c\r\nd\",4\n",
     kAuto,
     L{"a", "b"},
     {L{"l1\nl2", "3"}, L{"c\r\nd", "4"}},
     kUtf8Comma},
    {"CR LF and no final break",
     "a,b\r\n1,2\r\n3,4",
     kAuto,
     L{"a", "b"},
     {L{"1", "2"}, L{"3", "4"}},
     kUtf8Comma},
    {"lone CR", "a\r1\r2\r", kAuto, L{"a"}, {L{"1"}, L{"2"}}, kUtf8Comma},
    {"empty fields",
     "a,b,c\n,,\n\"\",x,\n",
     kAuto,
     L{"a", "b", "c"},
     {L{"", "", ""}, L{"", "x", ""}},
     kUtf8Comma},
    {"text after closing quote kept", "a\n\"x\"y\n", kAuto, L{"a"}, {L{"xy"}}, kUtf8Comma},
    {"quote inside unquoted field", "a\nx\"y\n", kAuto, L{"a"}, {L{"x\"y"}}, kUtf8Comma},
    {"semicolon with decimal commas",
     "Имя;Сумма\nИванов;1,5\nПетров;2,75\n",
     kAuto,
     L{"Имя", "Сумма"},
     {L{"Иванов", "1,5"}, L{"Петров", "2,75"}},
     {';', CsvEncoding::Utf8}},
    {"tab", "a\tb\n1,5\t2\n", kAuto, L{"a", "b"}, {L{"1,5", "2"}}, {'\t', CsvEncoding::Utf8}},
    {"delimiter chosen by the user",
     "a;b,c\n1;2,3\n",
     {',', CsvEncoding::Auto},
     L{"a;b", "c"},
     {L{"1;2", "3"}},
     kUtf8Comma},
    {"byte order mark",
     "\xEF\xBB\xBFName,Age\nAnn,3\n",
     kAuto,
     L{"Name", "Age"},
     {L{"Ann", "3"}},
     kUtf8Comma},
    {"Windows-1251",
     cp1251(QStringLiteral("Фамилия;Имя\nИванов;Иван\nЁлкин;Пётр\n")),
     kAuto,
     L{"Фамилия", "Имя"},
     {L{"Иванов", "Иван"}, L{"Ёлкин", "Пётр"}},
     {';', CsvEncoding::Windows1251}},
    {"Windows-1251 chosen by the user",
     cp1251(QStringLiteral("Имя\nЯ\n")),
     {0, CsvEncoding::Windows1251},
     L{"Имя"},
     {L{"Я"}},
     {',', CsvEncoding::Windows1251}},
    {"ragged rows",
     "a,b,c\n1\n1,2,3,4\n",
     kAuto,
     L{"a", "b", "c"},
     {L{"1"}, L{"1", "2", "3", "4"}},
     kUtf8Comma},
    {"blank lines skipped", "a\n\n1\r\n\r\n2\n\n", kAuto, L{"a"}, {L{"1"}, L{"2"}}, kUtf8Comma},
    {"header only", "a,b\n", kAuto, L{"a", "b"}, {}, kUtf8Comma},
    {"column names trimmed", " a , b\n1,2\n", kAuto, L{"a", "b"}, {L{"1", "2"}}, kUtf8Comma},
};

} // namespace

TEST_F(CsvFiles, ReadsEveryCaseOfTheTable) {
    for (const Case& c : kCases) {
        // Adds the case name to each failure message, as all cases share the same checks.
        SCOPED_TRACE(c.name);
        const ReadResult r = readAll(write(c.bytes), c.wanted);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(r.columns, c.columns);
        EXPECT_EQ(r.rows, c.rows);
        EXPECT_EQ(r.dialect, c.found);
    }
}

TEST_F(CsvFiles, MalformedInputIsReportedWithItsLine) {
    struct Bad {
        QByteArray bytes;
        CsvDialect wanted;
        const char* message;
    };
    const Bad bad[] = {
        {"", kAuto, "пуст"},
        {"\n\n", kAuto, "пуст"},
        {"a\n1\n\"abc\nmore\n", kAuto, "Строка 3: кавычка не закрыта"},
        // UTF-8 chosen, but the second row is Windows-1251.
        {"a\nx\n" + cp1251(QStringLiteral("Иванов\n")), kUtf8Comma,
         "Строка 3: текст не в кодировке UTF-8"},
    };
    // The message may come from open or from a later next(); readAll returns either in the same
    // field.
    for (const Bad& b : bad) {
        const ReadResult r = readAll(write(b.bytes), b.wanted);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(b.message))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QStringLiteral(".csv")))
            << "names the file: " << r.error.toStdString();
    }
    QString error;
    EXPECT_FALSE(CsvRowSource::open(dir.filePath(QStringLiteral("missing.csv")), kAuto, &error));
    EXPECT_TRUE(error.contains(
        QStringLiteral("«%1» не найден")
            .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing.csv"))))))
        << error.toStdString();
}

TEST_F(CsvFiles, TenMegabyteLineAndTheRecordLimit) {
    // 10 << 20 is 10,485,760 bytes, so the default record limit has to lie above that for the
    // first read to succeed.
    const QByteArray big(10 << 20, 'x');
    const ReadResult r = readAll(write("a,b\n\"" + big + "\",end\n2,3\n"));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0][0].size(), big.size());
    EXPECT_EQ(r.rows[0][1], QStringLiteral("end"));
    EXPECT_EQ(r.rows[1], (L{"2", "3"}));

    // A quote left open early in a big file stops at the limit instead of taking all memory.
    const ReadResult limited = readAll(write("a\n\"" + big + "\n"), kAuto, 1 << 20);
    // The limit of 1 << 20 bytes appears as 1 МБ. This file also ends with its quote open, so
    // getting the limit message shows that the reader gave up before the end.
    EXPECT_TRUE(limited.error.contains(QStringLiteral("Строка 2: запись длиннее 1 МБ")))
        << limited.error.toStdString();
}

TEST_F(CsvFiles, MultiByteCharacterCutByTheSampleStaysUtf8) {
    // 64 KiB sample ends inside "Я" (two bytes): the file is still UTF-8.
    QByteArray bytes = "a\n" + QByteArray(64 * 1024 - 3, 'x');
    // The bytes so far number 2 + 65533 = 65535, so the first byte of "Я" is the last of the
    // sample and its second byte falls just outside.
    bytes += "Я\n";
    const ReadResult r = readAll(write(bytes));
    EXPECT_EQ(r.dialect.encoding, CsvEncoding::Utf8);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_TRUE(r.rows[0][0].endsWith(QStringLiteral("Я")));
}

TEST_F(CsvFiles, IndexReachesAnyRowAcrossMultiLineRecords) {
    QByteArray bytes = "n,text\n";
    for (int i = 1; i <= 1000; ++i)
        bytes += QByteArray::number(i) + (i % 3 ? ",plain\n" : ",\"two\nlines\"\n") +
                 (i % 7 ? "" : "\n");
    auto source = CsvRowSource::open(write(bytes), kAuto, nullptr);
    ASSERT_TRUE(source);
    RowIndex index;
    // The index is built before any lookup, and the same source is then passed to each row() call.
    ASSERT_TRUE(index.build(*source));
    EXPECT_EQ(index.rowCount(), 1000);
    for (qint64 n : {1, 255, 256, 257, 700, 1000}) {
        const auto row = index.row(*source, n);
        ASSERT_TRUE(row) << n;
        EXPECT_EQ(row->number, n);
        // The first column repeats the row's own number, so this proves that the right record was
        // read and not just numbered correctly.
        EXPECT_EQ(row->values.value(0), QString::number(n));
    }
    // Rows count from 1, so 0 and 1001 lie just outside the table and must give no row.
    EXPECT_FALSE(index.row(*source, 0));
    EXPECT_FALSE(index.row(*source, 1001));
}

// The detect values, 0 and Auto, have names of their own and must survive the trip like the
// concrete ones. Names outside the known set must give a result that tests false.
TEST(CsvDialectNames, RoundTrip) {
    for (char d : {char(0), ',', ';', '\t'})
        EXPECT_EQ(csvDelimiterFromName(csvDelimiterName(d)), d);
    for (CsvEncoding e : {CsvEncoding::Auto, CsvEncoding::Utf8, CsvEncoding::Windows1251})
        EXPECT_EQ(csvEncodingFromName(csvEncodingName(e)), e);
    EXPECT_FALSE(csvDelimiterFromName(QStringLiteral("|")));
    EXPECT_FALSE(csvEncodingFromName(QStringLiteral("koi8-r")));
}
