// Data tables other than CSV: contacts (.vcf) and spreadsheets (.xlsx, .ods), read through the one
// row-source interface the merge uses, with their errors and their limits.
#include "merge/core/spreadsheetreader.h"
#include "merge/core/tablefiles.h"
#include "merge/core/vcardreader.h"
#include "mergekit.h"
#include "tablekit.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives the same picture on each call, so a test can encode it again and compare it with what the
// reader made of the copy inside contacts().
QByteArray tinyPng() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer appends straight into bytes, which is declared before it so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Base64 folded the way vCard 2.1 writers fold it: 40 characters a line, each after a space.
QByteArray folded21(const QByteArray& base64) {
    QByteArray out;
    // mid() stops at the end of the data, so the last line may be shorter: 100 characters give
    // lines of 40, 40 and 20. Empty input gives no lines.
    for (qsizetype i = 0; i < base64.size(); i += 40)
        out += " " + base64.mid(i, 40) + "\r\n";
    return out;
}

// Builds four cards: one of version 2.1, one of 3.0 and two of 4.0, the last with bare LF line
// ends. The order of the properties matters, because the test expects columns in the order they
// are first met; moving or adding a property here changes that list.
QByteArray contacts() {
    const QByteArray photo = tinyPng().toBase64();
    // The first card splits the given name between two quoted-printable lines, the "=" at the
    // line's end joining them, and writes FN in another charset than N. The empty line after the
    // folded photo ends its base64. In the second card the NOTE is folded in the middle of a word,
    // so its continuation line loses just the one leading space.
    return "BEGIN:VCARD\r\n"
           "VERSION:2.1\r\n"
           "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=98=D0=B2=D0=B0=D0=BD=D0=BE=D0=B2;=D0=98="
           "D0=B2=D0=B0=\r\n"
           "=D0=BD;;;\r\n"
           "FN;CHARSET=windows-1251;ENCODING=QUOTED-PRINTABLE:=C8=E2=E0=ED =C8=E2=E0=ED=EE=E2\r\n"
           "TEL;CELL;VOICE:+7 900 000-00-01\r\n"
           "TEL;WORK;FAX:+7 495 000-00-02\r\n"
           "NOTE;ENCODING=QUOTED-PRINTABLE:first line=0D=0Asecond =\r\n"
           "line\r\n"
           "PHOTO;ENCODING=BASE64;JPEG:\r\n" +
           folded21(photo) +
           "\r\n"
           "END:VCARD\r\n"
           "BEGIN:VCARD\r\n"
           "VERSION:3.0\r\n"
           "FN:Anna Smith\r\n"
           "N:Smith;Anna;;Dr.;\r\n"
           "ORG:Example\\, Inc.;Research\r\n"
           "TITLE:Head of R&D\r\n"
           "TEL;TYPE=work,voice:+1 555 0100\r\n"
           "TEL;TYPE=CELL:+1 555 0101\r\n"
           "EMAIL;TYPE=INTERNET,WORK:anna@example.com\r\n"
           "EMAIL;TYPE=INTERNET:anna.smith@example.org\r\n"
           "ADR;TYPE=work:;;1 Main St\\, Suite 2;Springfield;IL;62701;USA\r\n"
           "NOTE:One\\nTwo\\; semi\\, comma and back\\\\slash on a line that is fol\r\n"
           " ded here\r\n"
           "X-CUSTOM:left out\r\n"
           "item1.URL:https://example.com\r\n"
           "PHOTO;ENCODING=b;TYPE=PNG:" +
           photo +
           "\r\n"
           "END:VCARD\r\n"
           "BEGIN:VCARD\r\n"
           "VERSION:4.0\r\n"
           "FN:Пётр Петров\r\n"
           "N:Петров;Пётр;;;\r\n"
           "TEL;VALUE=uri;TYPE=\"cell,voice\":tel:+7-900-000-00-03\r\n"
           "TEL;TYPE=cell:+7 900 000-00-04\r\n"
           "PHOTO;MEDIATYPE=image/jpeg:https://example.org/petrov.jpg\r\n"
           "END:VCARD\r\n"
           "BEGIN:VCARD\n"
           "VERSION:4.0\n"
           "FN:Data URI\n"
           "PHOTO:data:image/png;base64," +
           photo +
           "\n"
           "END:VCARD\n";
}

// Reads the contacts from memory under the made-up name "c.vcf". On failure the result is empty
// and the reason is in error; the default budget applies unless a case passes its own.
std::optional<TableData> readContacts(const QByteArray& bytes, QString* error,
                                      TableBudget budget = {}) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readVCard(buffer, u"c.vcf"_s, error, budget);
}

// Finds a value by its column's name, so the checks do not depend on column positions. A missing
// column is reported here; value(-1) then yields an empty string and the test goes on. A row
// shorter than the columns also reads as empty, which is why a contact without a property compares
// equal to QString().
QString cell(const TableData& table, size_t row, const QString& column) {
    const qsizetype index = table.columns.indexOf(column);
    EXPECT_GE(index, 0) << column.toStdString();
    return table.rows.at(row).value(index);
}

// Every row, padded to the width of the columns.
std::vector<QStringList> padded(const TableData& table) {
    // The loop takes each row by value, so the table itself stays as the reader left it. A row
    // that is too long is not cut and would show up as a difference.
    std::vector<QStringList> rows;
    for (QStringList row : table.rows) {
        // Rows may end before the last column: the xlsx row of "Иванов" has cells A to D, so one
        // empty string is added for the fifth column.
        while (row.size() < table.columns.size())
            row << QString();
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(VCardTable, ContactsOfEveryVersionBecomeRows) {
    QString error;
    const std::optional<TableData> table = readContacts(contacts(), &error);
    // An assertion rather than an expectation, because the lines below dereference the table.
    ASSERT_TRUE(table) << error.toStdString();
    // Columns come in order of first appearance over the whole file: the first card gives N to
    // PHOTO, the second ORG to URL, the third TEL.cell.2. A structured property brings a column
    // for each of its parts even when they are empty, as with N.additional and ADR.work.pobox.
    // X-CUSTOM leaves no column.
    EXPECT_EQ(table->columns, QStringList({u"N.family"_s,
                                           u"N.given"_s,
                                           u"N.additional"_s,
                                           u"N.prefix"_s,
                                           u"N.suffix"_s,
                                           u"FN"_s,
                                           u"TEL.cell"_s,
                                           u"TEL.work.fax"_s,
                                           u"NOTE"_s,
                                           u"PHOTO"_s,
                                           u"ORG"_s,
                                           u"ORG.unit"_s,
                                           u"TITLE"_s,
                                           u"TEL.work"_s,
                                           u"EMAIL.work"_s,
                                           u"EMAIL"_s,
                                           u"ADR.work.pobox"_s,
                                           u"ADR.work.extended"_s,
                                           u"ADR.work.street"_s,
                                           u"ADR.work.city"_s,
                                           u"ADR.work.region"_s,
                                           u"ADR.work.postcode"_s,
                                           u"ADR.work.country"_s,
                                           u"URL"_s,
                                           u"TEL.cell.2"_s}));
    ASSERT_EQ(table->rows.size(), 4u);
    // The expected photo is one unfolded base64 string behind a "data:" prefix, the same form for
    // the folded, the inline and the data: address photos.
    const QString photo = u"data:image/png;base64,"_s + QString::fromLatin1(tinyPng().toBase64());
    // 2.1: quoted-printable with a soft line break, a charset, bare types, a folded photo.
    EXPECT_EQ(cell(*table, 0, u"N.family"_s), u"Иванов"_s);
    // The name is cut after "=D0=B0=" and goes on with "=D0=BD" on the next line; the lines must
    // be joined before the UTF-8 is decoded to get "Иван".
    EXPECT_EQ(cell(*table, 0, u"N.given"_s), u"Иван"_s);
    // The bytes C8 E2 E0 ED are "Иван" in windows-1251; read as UTF-8 they would be invalid, so
    // the property's own CHARSET has to be used.
    EXPECT_EQ(cell(*table, 0, u"FN"_s), u"Иван Иванов"_s);
    // VOICE adds nothing to the column's name, while FAX does: "CELL;VOICE" gives TEL.cell and
    // "WORK;FAX" gives TEL.work.fax.
    EXPECT_EQ(cell(*table, 0, u"TEL.cell"_s), u"+7 900 000-00-01"_s);
    EXPECT_EQ(cell(*table, 0, u"TEL.work.fax"_s), u"+7 495 000-00-02"_s);
    // The encoded pair =0D=0A becomes a single "\n", while the "=" at the line's end vanishes
    // together with its line break.
    EXPECT_EQ(cell(*table, 0, u"NOTE"_s), u"first line\nsecond line"_s);
    // The card declares this photo as JPEG but its bytes are PNG; the expected type follows the
    // bytes.
    EXPECT_EQ(cell(*table, 0, u"PHOTO"_s), photo);
    // 3.0: escapes, folding, TYPE= lists, a structured address, grouped and vendor properties.
    EXPECT_EQ(cell(*table, 1, u"ORG"_s), u"Example, Inc."_s);
    // The value is split at the bare semicolon, while the escaped comma stays in the first part:
    // "Example\, Inc.;Research" gives "Example, Inc." and "Research".
    EXPECT_EQ(cell(*table, 1, u"ORG.unit"_s), u"Research"_s);
    EXPECT_EQ(cell(*table, 1, u"N.prefix"_s), u"Dr."_s);
    EXPECT_EQ(cell(*table, 1, u"TEL.work"_s), u"+1 555 0100"_s);
    EXPECT_EQ(cell(*table, 1, u"TEL.cell"_s), u"+1 555 0101"_s);
    EXPECT_EQ(cell(*table, 1, u"EMAIL.work"_s), u"anna@example.com"_s);
    // INTERNET is not made part of the name, so this address gets the plain EMAIL column and the
    // one typed INTERNET,WORK gets EMAIL.work. The two do not clash and need no number.
    EXPECT_EQ(cell(*table, 1, u"EMAIL"_s), u"anna.smith@example.org"_s);
    // The street is the third part of ADR; the two empty parts before it must be counted, or the
    // street would land in the postbox column.
    EXPECT_EQ(cell(*table, 1, u"ADR.work.street"_s), u"1 Main St, Suite 2"_s);
    EXPECT_EQ(cell(*table, 1, u"ADR.work.city"_s), u"Springfield"_s);
    EXPECT_EQ(cell(*table, 1, u"ADR.work.postcode"_s), u"62701"_s);
    EXPECT_EQ(cell(*table, 1, u"NOTE"_s),
              u"One\nTwo; semi, comma and back\\slash on a line that is folded here"_s);
    // The group prefix "item1." is dropped from the column's name.
    EXPECT_EQ(cell(*table, 1, u"URL"_s), u"https://example.com"_s);
    EXPECT_EQ(cell(*table, 1, u"PHOTO"_s), photo);
    EXPECT_EQ(cell(*table, 1, u"FN"_s), u"Anna Smith"_s);
    // 4.0: a number as a tel: address, a second mobile, a photo by address (kept, not fetched),
    // a photo as a data: address.
    EXPECT_EQ(cell(*table, 2, u"TEL.cell"_s), u"+7-900-000-00-03"_s);
    // Both numbers of this contact are of the cell type, the first through the quoted list
    // "cell,voice". The second would overwrite the first, so it moves to a column with the suffix
    // ".2".
    EXPECT_EQ(cell(*table, 2, u"TEL.cell.2"_s), u"+7 900 000-00-04"_s);
    EXPECT_EQ(cell(*table, 2, u"PHOTO"_s), u"https://example.org/petrov.jpg"_s);
    // The column exists because of the second contact; this one has no ORG, so the value is empty.
    EXPECT_EQ(cell(*table, 2, u"ORG"_s), QString());
    // Also covers the card with bare LF line ends, whose data: address comes through unchanged.
    EXPECT_EQ(cell(*table, 3, u"PHOTO"_s), photo);
}

TEST(VCardTable, BadContactsAreRefusedWithTheContactNamed) {
    // In "card cut off" the first contact is complete, yet no table is returned and the second is
    // named. The long line is 13 << 20 characters, 13 MiB, read with the default budget. The last
    // case holds 4000 characters under a budget of 4096, so the refusal depends on the budget
    // counting more than the length of the text.
    const struct {
        const char* name;
        QByteArray bytes;
        TableBudget budget;
        // Part of the message rather than the whole, so the wording around it can change.
        const char* expected;
    } cases[] = {
        {"not contacts", "Name,Phone\nAnna,1\n", {}, "нет контактов"},
        {"card cut off", "BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\n", {}, "контакт 2"},
        {"line too long",
         "BEGIN:VCARD\nNOTE:" + QByteArray(13 << 20, 'x') + "\nEND:VCARD\n",
         {},
         "длиннее"},
        {"over the budget", "BEGIN:VCARD\nNOTE:" + QByteArray(4000, 'x') + "\nEND:VCARD\n",
         TableBudget(4096), "слишком велик"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message from the case before cannot satisfy the check.
        QString error;
        EXPECT_FALSE(readContacts(c.bytes, &error, c.budget)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.expected)))
            << c.name << ": " << error.toStdString();
    }
}

// GoogleTest builds a new fixture for each test, so files of the same name in different tests do
// not meet. The error string is shared by the reads within one test.
class SpreadsheetTable : public ::testing::Test {
  protected:
    // Uses EXPECT because an ASSERT cannot return from a function that gives back a value; after a
    // failed write the path is still returned and the read fails next.
    QString write(const char* name, const std::vector<ZipPart>& parts) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(writeZip(path, parts)) << name;
        return path;
    }
    // An empty sheet name asks for the default sheet, which in these tests is the first of the
    // file.
    std::optional<TableData> read(const QString& path, const QString& sheet = {}) {
        // Cleared first, so that a message found after a call belongs to that call.
        error.clear();
        auto table = readSpreadsheetFile(path, sheet, &error);
        // A rule for both formats: a read gives a table or says why not, never neither.
        EXPECT_TRUE(table || !error.isEmpty());
        return table;
    }
    QTemporaryDir dir;
    QString error;
};

// Shared strings, named from the sheets by their position counted from 0. Numbers 0 to 4 are the
// staff headings, 5 to 7 staff values, 8 and 9 the guest headings. Number 5 is "Иванов" in two
// runs, whose phonetic text must be left out. Inserting a string in the middle shifts the numbers
// used in both sheets below.
const QByteArray kStrings =
    "<si><t>Фамилия</t></si><si><t>Возраст</t></si><si><t>Дата</t></si><si><t>Активен</t></si>"
    "<si><t>Заметка</t></si><si><r><t>Ива</t></r><r><rPr><b/></rPr><t>нов</t></r>"
    "<rPh><t>ignored</t></rPh></si><si><t>Петрова</t></si><si><t>Первая строка\nвторая</t></si>"
    "<si><t>Имя</t></si><si><t>Код</t></si>";

// Row 4 is absent, and rows 2 and 3 skip cells, so values must be placed by their references, not
// by counting. Dates are day numbers: 45366 is 2024-03-15, and 45296.4375 is 2024-01-05 with
// 0.4375 × 24 = 10.5 hours, that is 10:30. B3 holds the long form of 0.1, and D5 a formula with
// its stored result.
const QByteArray kStaffXlsx =
    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
    "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c><c r=\"E1\" t=\"s\"><v>4</v>"
    "</c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>5</v></c><c r=\"B2\"><v>42</v></c>"
    "<c r=\"C2\" s=\"1\"><v>45366</v></c><c r=\"D2\" t=\"b\"><v>1</v></c></row>"
    "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>6</v></c><c r=\"B3\"><v>0.10000000000000001</v></c>"
    "<c r=\"D3\" t=\"b\"><v>0</v></c><c r=\"E3\" t=\"s\"><v>7</v></c></row>"
    "<row r=\"5\"><c r=\"A5\" t=\"inlineStr\"><is><t>Сидоров</t></is></c><c r=\"B5\"><v>2.5</v>"
    "</c><c r=\"C5\" s=\"2\"><v>45296.4375</v></c><c r=\"D5\" t=\"str\"><f>\"x\"</f>"
    "<v>формула</v></c></row>";

const QByteArray kGuestsXlsx = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>8</v></c><c r=\"B1\" t=\"s\">"
                               "<v>9</v></c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is>"
                               "<t>Анна</t></is></c><c r=\"B2\"><v>7</v></c></row>";

// Both arguments go into the XML as they are, so text with "&" or "<" has to be escaped by the
// caller.
QByteArray odsCell(const char* attributes, const QByteArray& text) {
    return "<table:table-cell " + QByteArray(attributes) + ">" + text + "</table:table-cell>";
}

QByteArray odsRow(const QByteArray& cells, const char* attributes = "") {
    return "<table:table-row " + QByteArray(attributes) + ">" + cells + "</table:table-row>";
}

// Repeats carry the edge cases. The second row ends with 1020 empty cells, which must not add
// columns to the five. Two blank rows stand between the data rows, and the last row stands for
// 1,048,000 rows of 1024 empty cells, over a billion in all, which must be passed over rather than
// stored. Some cells show a text that differs from their value attribute, such as "1 234,50" over
// 1234.5.
const QByteArray kStaffOds =
    odsRow(odsCell("office:value-type=\"string\"", "<text:p>Фамилия</text:p>") +
           odsCell("office:value-type=\"string\"", "<text:p>Возраст</text:p>") +
           odsCell("office:value-type=\"string\"", "<text:p>Дата</text:p>") +
           odsCell("office:value-type=\"string\"", "<text:p>Активен</text:p>") +
           odsCell("office:value-type=\"string\"", "<text:p>Заметка</text:p>")) +
    odsRow(odsCell("office:value-type=\"string\"", "<text:p>Иванов</text:p>") +
           odsCell("office:value-type=\"float\" office:value=\"42\"", "<text:p>42</text:p>") +
           odsCell("office:value-type=\"date\" office:date-value=\"2024-03-15\"",
                   "<text:p>15.03.2024</text:p>") +
           odsCell("office:value-type=\"boolean\" office:boolean-value=\"true\"",
                   "<text:p>ИСТИНА</text:p>") +
           "<table:table-cell table:number-columns-repeated=\"1020\"/>") +
    odsRow(odsCell("office:value-type=\"string\"", "<text:p>Петрова</text:p>") +
           odsCell("office:value-type=\"float\" office:value=\"1234.5\"",
                   "<text:p>1 234,50</text:p>") +
           "<table:table-cell/>" +
           odsCell("office:value-type=\"boolean\" office:boolean-value=\"false\"",
                   "<text:p>ЛОЖЬ</text:p>") +
           odsCell("office:value-type=\"string\"",
                   "<text:p>Первая строка</text:p><text:p>вторая</text:p>")) +
    odsRow("<table:table-cell table:number-columns-repeated=\"5\"/>",
           "table:number-rows-repeated=\"2\"") +
    odsRow(
        odsCell("office:value-type=\"string\"", "<text:p>Сидо<text:span>ров</text:span></text:p>") +
        odsCell("office:value-type=\"float\" office:value=\"2.5\"", "<text:p>2,5</text:p>") +
        odsCell("office:value-type=\"date\" office:date-value=\"2024-01-05T10:30:00\"",
                "<text:p>05.01.2024 10:30</text:p>") +
        odsCell("office:value-type=\"string\"", "<text:p>a<text:s text:c=\"2\"/>b</text:p>")) +
    odsRow("<table:table-cell table:number-columns-repeated=\"1024\"/>",
           "table:number-rows-repeated=\"1048000\"");

// A repeated cell that has text does count: the single "x" fills both columns.
const QByteArray kGuestsOds =
    odsRow(odsCell("office:value-type=\"string\"", "<text:p>Имя</text:p>") +
           odsCell("office:value-type=\"string\"", "<text:p>Код</text:p>")) +
    odsRow(odsCell("office:value-type=\"string\" table:number-columns-repeated=\"2\"",
                   "<text:p>x</text:p>"));

TEST_F(SpreadsheetTable, XlsxGivesTheRowsOfTheChosenSheet) {
    const QString path = write(
        "staff.xlsx", xlsxParts({{"Сотрудники", kStaffXlsx}, {"Гости", kGuestsXlsx}}, kStrings));
    const std::optional<TableData> staff = read(path);
    ASSERT_TRUE(staff) << error.toStdString();
    EXPECT_EQ(staff->columns,
              QStringList({u"Фамилия"_s, u"Возраст"_s, u"Дата"_s, u"Активен"_s, u"Заметка"_s}));
    // Three rows remain, since the absent row 4 makes no empty one. Numbers are written in their
    // shortest form, 0.10000000000000001 as 0.1, and booleans as TRUE or FALSE.
    EXPECT_EQ(padded(*staff),
              (std::vector<QStringList>{
                  {u"Иванов"_s, u"42"_s, u"2024-03-15"_s, u"TRUE"_s, QString()},
                  {u"Петрова"_s, u"0.1"_s, QString(), u"FALSE"_s, u"Первая строка\nвторая"_s},
                  {u"Сидоров"_s, u"2.5"_s, u"2024-01-05 10:30"_s, u"формула"_s, QString()}}));
    const std::optional<TableData> guests = read(path, u"Гости"_s);
    ASSERT_TRUE(guests) << error.toStdString();
    EXPECT_EQ(guests->columns, QStringList({u"Имя"_s, u"Код"_s}));
    EXPECT_EQ(padded(*guests), (std::vector<QStringList>{{u"Анна"_s, u"7"_s}}));
    // Names are listed in the order of the workbook, the same order that makes the first one the
    // default.
    EXPECT_EQ(spreadsheetSheetNames(path, &error), QStringList({u"Сотрудники"_s, u"Гости"_s}));
}

TEST_F(SpreadsheetTable, OdsGivesTheRowsAsTheCellsShowThem) {
    const QString path =
        write("staff.ods", odsParts({{"Сотрудники", kStaffOds}, {"Гости", kGuestsOds}}));
    const std::optional<TableData> staff = read(path);
    ASSERT_TRUE(staff) << error.toStdString();
    EXPECT_EQ(staff->columns,
              QStringList({u"Фамилия"_s, u"Возраст"_s, u"Дата"_s, u"Активен"_s, u"Заметка"_s}));
    // Numbers keep the text shown in the cell, "1 234,50" and "2,5", but dates and booleans come
    // from their attributes, so "15.03.2024" gives 2024-03-15 and "ИСТИНА" gives TRUE. Two
    // paragraphs are joined by a line break, and text:s with a count of 2 gives two spaces.
    EXPECT_EQ(padded(*staff),
              (std::vector<QStringList>{
                  {u"Иванов"_s, u"42"_s, u"2024-03-15"_s, u"TRUE"_s, QString()},
                  {u"Петрова"_s, u"1 234,50"_s, QString(), u"FALSE"_s, u"Первая строка\nвторая"_s},
                  {u"Сидоров"_s, u"2,5"_s, u"2024-01-05 10:30"_s, u"a  b"_s, QString()}}));
    const std::optional<TableData> guests = read(path, u"Гости"_s);
    ASSERT_TRUE(guests) << error.toStdString();
    EXPECT_EQ(padded(*guests), (std::vector<QStringList>{{u"x"_s, u"x"_s}}));
    EXPECT_EQ(spreadsheetSheetNames(path, &error), QStringList({u"Сотрудники"_s, u"Гости"_s}));
}

TEST_F(SpreadsheetTable, FilesThatAreNoReadableSpreadsheetSayWhy) {
    // Writes the bytes as they are, with no ZIP around them, for files that are spreadsheets by
    // extension alone.
    auto raw = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    };
    std::vector<ZipPart> encryptedPart = xlsxParts({{"A", kGuestsXlsx}}, kStrings);
    // Marks just the first part of an otherwise ordinary archive, which is enough for the whole
    // file to be refused.
    encryptedPart[0].encrypted = true;
    // The files are written while this array is being filled, into one folder, so their names must
    // differ. The file legacy.xlsx is no ZIP either, 8 leading bytes padded to 512, yet it must be
    // reported as password protected and not as a bad archive. An unknown sheet is answered with
    // the list of those present. An empty first sheet is an error and does not fall through to the
    // next one.
    const struct {
        QString path;
        QString sheet;
        const char* expected;
    } cases[] = {
        {raw("text.xlsx", "Имя;Код\nАнна;7\n"), {}, "не читается как архив ZIP"},
        {raw("legacy.xlsx",
             QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0')),
         {},
         "защищена паролем"},
        {write("manifest.ods",
               odsParts({{"A", kGuestsOds}},
                        "<manifest:encryption-data manifest:checksum-type=\"SHA1/1K\"/>")),
         {},
         "защищена паролем"},
        {write("aes.xlsx", encryptedPart), {}, "зашифрован паролем"},
        {write("noworkbook.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet/>"}}), {}, "нет книги"},
        {write("broken.ods", {{"content.xml", "<office:document-content><table:table"}}),
         {},
         "не читается"},
        {write("sheets.xlsx", xlsxParts({{"Один", kGuestsXlsx}, {"Два", kGuestsXlsx}}, kStrings)),
         u"Три"_s, "нет листа «Три». Листы: Один, Два"},
        {write("sheets.ods", odsParts({{"Один", kGuestsOds}})), u"Три"_s,
         "нет листа «Три». Листы: Один"},
        {write("empty.xlsx", xlsxParts({{"Пустой", ""}, {"Гости", kGuestsXlsx}}, kStrings)),
         {},
         "Лист «Пустой» электронной таблицы"},
        {write("empty.ods", odsParts({{"Один", kGuestsOds}, {"Пустой", ""}})), u"Пустой"_s,
         "пуст: нет строки с названиями столбцов"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(read(c.path, c.sheet)) << c.path.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.expected)))
            << c.path.toStdString() << ": " << error.toStdString();
        // Whatever the reason, the message names the file with the platform's separators.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(c.path))) << error.toStdString();
    }
}

// Tables that would not fit in memory are refused while they are read, by the same budget in
// both formats (here a small one).
TEST_F(SpreadsheetTable, ABudgetBoundsStringsRowsAndRepeats) {
    // The sheet refers to just two of these 2000 strings, so the refusal has to come from the
    // string table itself and not from the rows.
    QByteArray manyStrings;
    for (int i = 0; i < 2000; ++i)
        manyStrings += "<si><t>строка " + QByteArray::number(i) + "</t></si>";
    // A few hundred bytes of XML that stand for 16384 × 1,000,000 cells, over 16 billion; the
    // budget has to be charged while repeats are expanded, not afterwards.
    const QByteArray wideRow =
        odsRow(odsCell("office:value-type=\"string\" table:number-columns-repeated=\"16384\"",
                       "<text:p>x</text:p>"),
               "table:number-rows-repeated=\"1000000\"");
    const struct {
        QString path;
        SpreadsheetKind kind;
    } cases[] = {
        {write("strings.xlsx", xlsxParts({{"A", kGuestsXlsx}}, manyStrings)),
         SpreadsheetKind::Xlsx},
        {write("wide.ods", odsParts({{"A", wideRow}})), SpreadsheetKind::Ods},
    };
    // Calls the reader on bytes directly, because the fixture's read() passes no budget. The limit
    // here is 64 << 10, or 65,536.
    for (const auto& c : cases) {
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString why;
        EXPECT_FALSE(
            readSpreadsheet(file.readAll(), c.kind, c.path, {}, &why, TableBudget(64 << 10)))
            << c.path.toStdString();
        EXPECT_TRUE(why.contains(u"слишком велик"_s)) << why.toStdString();
    }
}

// The merge reads every kind through one interface: columns, rows in order, a jump back to any
// row through the row index.
TEST(TableFiles, EveryKindOpensAsARowSourceByItsExtension) {
    QTemporaryDir dir;
    // The extension is in capitals, so the kind must be found without regard to case.
    const QString vcf = dir.filePath(u"contacts.VCF"_s);
    ASSERT_TRUE(writeFile(vcf, contacts()));
    const QString xlsx = dir.filePath(u"staff.xlsx"_s);
    ASSERT_TRUE(writeZip(xlsx, xlsxParts({{"A", kStaffXlsx}}, kStrings)));
    // A .txt file is expected to open as CSV.
    const QString csv = dir.filePath(u"guests.txt"_s);
    ASSERT_TRUE(writeFile(csv, guestTable(600)));
    // The last field is the first column of the last row. It is empty for the contacts because
    // their first column is N.family and the fourth card has no N. The staff sheet counts 3 rows:
    // the headings and the missing row 4 are not numbered.
    const struct {
        QString path;
        TableKind kind;
        qint64 rows;
        QString lastFirstValue;
    } cases[] = {
        {vcf, TableKind::Contacts, 4, QString()},
        {xlsx, TableKind::Spreadsheet, 3, u"Сидоров"_s},
        {csv, TableKind::Csv, 600, u"Гость 600"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tableKindOf(c.path), c.kind) << c.path.toStdString();
        QString error;
        std::unique_ptr<RowSource> source = openTable(c.path, {}, {}, &error);
        ASSERT_TRUE(source) << error.toStdString();
        RowIndex index;
        // Has to come before rowCount() and row(), which answer from what this pass over the
        // source found.
        ASSERT_TRUE(index.build(*source));
        EXPECT_EQ(index.rowCount(), c.rows) << c.path.toStdString();
        // The last row is asked for first and row 1 after it, so the second request has to move
        // the source backwards. Rows are numbered from 1.
        const std::optional<MergeRow> last = index.row(*source, c.rows);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->number, c.rows);
        EXPECT_EQ(last->values.value(0), c.lastFirstValue) << c.path.toStdString();
        const std::optional<MergeRow> first = index.row(*source, 1);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->number, 1);
        // One past the end gives no row rather than an empty one.
        EXPECT_FALSE(index.row(*source, c.rows + 1));
    }
}
