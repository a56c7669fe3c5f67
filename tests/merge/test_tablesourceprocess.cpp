// Contacts and spreadsheets as the program's merge reads them from the command line: business
// cards from an address book, and hostile files refused within bounded memory.
#include "core/mergekit.h"
#include "core/tablekit.h"
#include "qr/core/zxingdecode.h"
#include "support/programrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A business card: the name as a caption and a vCard QR of the contact's name, mobile and e-mail.
MergeDesign contactCard() {
    MergeDesign design = guestCard();
    auto& label = std::get<LabelProps>(design.scene.Elements[0].Props);
    label.Caption = u"{FN}"_s;
    auto& qr = std::get<QrImageProps>(design.scene.Elements[1].Props);
    qr.Qr.tx = {};
    qr.Qr.tx[0] = u"{N.family}"_s;
    qr.Qr.tx[1] = u"{N.given}"_s;
    qr.Qr.tx[3] = u"{TEL.cell}"_s;
    qr.Qr.tx[15] = u"{EMAIL}"_s;
    qr.Qr.tx1 = u"BEGIN:VCARD"_s;
    design.elements[1] = {qrkind::BusinessCard, u"QR: Визитная карточка_2"_s};
    return design;
}

const QByteArray kContacts =
    "BEGIN:VCARD\r\nVERSION:2.1\r\n"
    "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=98=D0=B2=D0=B0=D0=BD=D0=BE=D0=B2;=D0=98=D0=B2="
    "D0=B0=\r\n=D0=BD;;;\r\n"
    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=98=D0=B2=D0=B0=D0=BD =D0=98=D0=B2=D0=B0=D0=BD="
    "D0=BE=D0=B2\r\n"
    "TEL;CELL;VOICE:+7 900 000-00-01\r\n"
    "EMAIL;INTERNET:ivanov@example.ru\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\n"
    "FN:Anna Smith\r\nN:Smith;Anna;;;\r\n"
    "TEL;TYPE=CELL,VOICE:+1 555 01\r\n 01\r\n"
    "EMAIL;TYPE=INTERNET:anna\\,smith@example.com\r\n"
    "END:VCARD\r\n";

struct PeakRun {
    int exitCode = -1;
    QString err;
    double peakMegabytes = 0;
};

// Runs the program under time(1), which reports the program's own peak resident memory. A
// process started straight from this test process inherits its peak as a starting value, which
// after the other tests of this executable is larger than what is measured here. The address
// sanitizer keeps up to 256 MB of freed memory in quarantine, its own and not the program's: it
// is switched off for these runs (its shadow memory and red zones still count).
PeakRun runProgramPeak(const QStringList& args) {
    QTemporaryFile peakFile;
    if (!peakFile.open())
        return {};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QUILLORA_KEY", "QT_QPA_PLATFORM", "DISPLAY"})
        env.remove(QString::fromLatin1(name));
    const QString sanitizer = env.value(u"ASAN_OPTIONS"_s);
    env.insert(u"ASAN_OPTIONS"_s,
               sanitizer + (sanitizer.isEmpty() ? u""_s : u":"_s) + u"quarantine_size_mb=0"_s);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(u"/usr/bin/time"_s, QStringList{u"-f"_s, u"%M"_s, u"-o"_s, peakFile.fileName(),
                                                  QStringLiteral(QLR_APP_PATH)} +
                                          args);
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    PeakRun run;
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.err = QString::fromUtf8(program.readAllStandardError());
    // The last line: time(1) writes a note about a failed command before the figure.
    const QList<QByteArray> lines = peakFile.readAll().trimmed().split('\n');
    run.peakMegabytes = lines.last().toDouble() / 1024.0;
    return run;
}

} // namespace

TEST(TableSourceProcess, ContactsMakeBusinessCardsWithTheirVCards) {
    QTemporaryDir dir;
    const QString project = dir.filePath(u"card.qlrdoc"_s);
    ASSERT_TRUE(writeGuestProject(project, contactCard()));
    ASSERT_TRUE(writeFile(dir.filePath(u"contacts.vcf"_s), kContacts));
    const ProgramRun run =
        runProgram({u"--export"_s, dir.filePath(u"cards/{N.family}.png"_s), project, u"--merge"_s,
                    dir.filePath(u"contacts.vcf"_s), u"--dpi"_s, u"300"_s, u"--verify"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.count(u": OK "_s), 2) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"Карточек записано: 2"_s)) << run.out.toStdString();
#ifdef QLR_HAVE_ZXING
    const struct {
        const char* file;
        const char* lines;
    } cards[] = {
        {"Иванов.png", "N:Иванов;Иван;;\r\nTEL;TYPE=cell:+7 900 000-00-01\r\n"},
        {"Smith.png", "N:Smith;Anna;;\r\nTEL;TYPE=cell:+1 555 0101\r\n"},
    };
    for (const auto& card : cards) {
        const QImage image(dir.filePath(u"cards/"_s + QString::fromUtf8(card.file)));
        ASSERT_FALSE(image.isNull()) << card.file;
        const std::optional<QByteArray> payload = decodeQrBytes(image);
        ASSERT_TRUE(payload) << card.file;
        EXPECT_TRUE(payload->contains(card.lines)) << payload->toStdString();
    }
    const std::optional<QByteArray> anna =
        decodeQrBytes(QImage(dir.filePath(u"cards/Smith.png"_s)));
    ASSERT_TRUE(anna);
    EXPECT_TRUE(anna->contains("EMAIL;TYPE=INTERNET:anna\\,smith@example.com"))
        << anna->toStdString();
#endif
}

// Each hostile file is refused with a message naming it, and the program's peak memory stays
// within 300 MB while it finds out.
TEST(TableSourceProcess, HostileTablesAreRefusedWithinBoundedMemory) {
    ASSERT_TRUE(QFileInfo::exists(u"/usr/bin/time"_s))
        << "time(1): scripts/packages.sh installs it";
    QTemporaryDir dir;
    const QString project = dir.filePath(u"card.qlrdoc"_s);
    ASSERT_TRUE(writeGuestProject(project));
    const QByteArray megabyteOf = QByteArray(1 << 20, 'a');
    const QByteArray sheetHead = "<worksheet xmlns=\"http://schemas.openxmlformats.org/"
                                 "spreadsheetml/2006/main\"><sheetData>";
    // A sheet that unpacks to 300 MB of elements it ignores, whose size fields claim a few bytes.
    std::vector<ZipPart> bomb = xlsxParts({{"A", ""}}, "");
    bomb[0] = {"xl/worksheets/sheet1.xml", sheetHead,
               "<x>" + QByteArray((1 << 20) - 7, 'b') + "</x>", 300, "</sheetData></worksheet>"};
    // Two million distinct-looking shared strings of 40 characters.
    std::vector<ZipPart> strings = xlsxParts({{"A", ""}}, "");
    strings[3] = {"xl/sharedStrings.xml", "<sst>",
                  "<si><t>abcdefghijabcdefghijabcdefghijabcdefghij</t></si>", 2'000'000, "</sst>"};
    // A cell of 100 MB in each format.
    std::vector<ZipPart> xlsxCell = xlsxParts({{"A", ""}}, "");
    xlsxCell[0] = {"xl/worksheets/sheet1.xml", sheetHead + "<row><c t=\"inlineStr\"><is><t>",
                   megabyteOf, 100, "</t></is></c></row></sheetData></worksheet>"};
    std::vector<ZipPart> odsCell = odsParts({{"A", ""}});
    odsCell[1] = {"content.xml",
                  "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:"
                  "office:1.0\" xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                  "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                  "<office:spreadsheet><table:table table:name=\"A\"><table:table-row>"
                  "<table:table-cell office:value-type=\"string\"><text:p>",
                  megabyteOf, 100,
                  "</text:p></table:table-cell></table:table-row></table:table>"
                  "</office:spreadsheet></office:body></office:document-content>"};
    // A value in every column of a million rows, in a file of a few hundred bytes.
    const std::vector<ZipPart> repeats = odsParts(
        {{"A", "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
               "office:value-type=\"string\" table:number-columns-repeated=\"16384\"><text:p>x"
               "</text:p></table:table-cell></table:table-row>"}});
    const struct {
        const char* name;
        std::vector<ZipPart> parts;
        const char* expected;
    } cases[] = {
        {"bomb.xlsx", bomb, "распаковывается больше чем в 256 МБ"},
        {"strings.xlsx", strings, "слишком велик"},
        {"cell.xlsx", xlsxCell, "длиннее"},
        {"cell.ods", odsCell, "длиннее"},
        {"repeats.ods", repeats, "слишком велик"},
    };
    for (const auto& c : cases) {
        const QString data = dir.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(writeZip(data, c.parts)) << c.name;
        if (c.parts[0].times == 300) { // the bomb: its size fields lie
            QFile file(data);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            const QByteArray small("\x10\x00\x00\x00", 4);
            for (const QByteArray& signature :
                 {QByteArray("PK\x03\x04"), QByteArray("PK\x01\x02")}) {
                const qsizetype at = bytes.indexOf(signature);
                ASSERT_GE(at, 0);
                bytes.replace(at + (signature[2] == 3 ? 22 : 24), 4, small);
            }
            file.seek(0);
            file.write(bytes);
        }
        QElapsedTimer timer;
        timer.start();
        const PeakRun run = runProgramPeak(
            {u"--export"_s, dir.filePath(u"out.pdf"_s), project, u"--merge"_s, data});
        EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(data))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.expected)))
            << c.name << ": " << run.err.toStdString();
        EXPECT_LT(run.peakMegabytes, 300.0) << c.name;
        std::printf("%s: peak %.0f MB, %lld ms: %s\n", c.name, run.peakMegabytes, timer.elapsed(),
                    qPrintable(run.err.trimmed()));
    }
    // A contact's line of 100 MB.
    const QString vcf = dir.filePath(u"cell.vcf"_s);
    {
        QFile file(vcf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:");
        for (int i = 0; i < 100; ++i)
            file.write(megabyteOf);
        file.write("\r\nEND:VCARD\r\n");
    }
    const PeakRun run =
        runProgramPeak({u"--export"_s, dir.filePath(u"out.pdf"_s), project, u"--merge"_s, vcf});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"длиннее"_s)) << run.err.toStdString();
    EXPECT_LT(run.peakMegabytes, 300.0);
    std::printf("cell.vcf: peak %.0f MB\n", run.peakMegabytes);
}
