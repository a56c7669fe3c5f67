// A merge run against hostile tables and an ending process: values longer than their element can
// ever show are left out before any work, a termination request leaves no staging folder and is
// passed on, staging folders of killed runs are swept by the next run, long values make names
// that fit beside the writer's temporary suffix, messages name the files where they land, and a
// table that is no regular file is refused before it is opened.
#include "merge/core/csvtable.h"
#include "merge/core/mergenames.h"
#include "merge/core/mergeoutput.h"
#include "mergekit.h"

#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps what a run reports and can raise a signal from within it. keepGoing() answers true each
// time, so a run that ends as Cancelled here was stopped by the signal and not by the monitor.
class Recorder : public MergeMonitor {
  public:
    // std::raise returns only after a handler has run, so the signal has taken effect before the
    // merge goes on from this call. The default raiseAfter of -1 matches no count of rows.
    bool keepGoing(qint64 rowsDone, qint64, qint64) override {
        if (rowsDone == raiseAfter)
            std::raise(signal);
        return true;
    }
    void rowFailed(qint64 row, const QString& reason) override { failed.emplace_back(row, reason); }
    bool checksScans() const override { return check; }
    void rowScanned(qint64, const std::vector<ElementScan>& s) override {
        scans.insert(scans.end(), s.begin(), s.end());
    }
    qint64 raiseAfter = -1;
    int signal = 0;
    bool check = false;
    std::vector<std::pair<qint64, QString>> failed;
    std::vector<ElementScan> scans;
};

// The signal handler of the test while it runs: counts what reaches it after the merge.
volatile std::sig_atomic_t received = 0;
extern "C" void recordSignal(int number) {
    received = number;
}

// googletest builds a new fixture for each test, so changes to design and monitor do not carry
// over.
class MergeFaults : public ::testing::Test {
  protected:
    void SetUp() override { ensureGuiApplication(); }
    // Each call writes the same data.csv, so a test is done with one source before it asks for the
    // next.
    std::unique_ptr<CsvRowSource> table(const QByteArray& bytes) {
        const QString path = dir.filePath(u"data.csv"_s);
        EXPECT_TRUE(writeFile(path, bytes));
        QString error;
        auto source = CsvRowSource::open(path, {}, &error);
        EXPECT_TRUE(source) << error.toStdString();
        return source;
    }
    // Hidden entries count too, as staging folders and their locks begin with a dot. Sorting by
    // name lets the result be compared with a whole list.
    QStringList entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    QTemporaryDir dir;
    MergeDesign design = guestCard();
    Recorder monitor;
};

} // namespace

TEST_F(MergeFaults, ValuesLongerThanTheirElementCanShowAreLeftOutAtOnce) {
    // The value alone is just at the limit; the 20 characters the element adds take the text over.
    // The check therefore has to measure the finished text, not the column.
    const QByteArray longLink(kMergedQrFieldMaxChars, 'q'); // with the address: 7 089 + 20
    const QByteArray longName(kMergedCaptionMaxChars + 1, 'n');
    const QByteArray bytes = "Имя;Ссылка\nГость 1;guest-1\nГость 2;" + longLink + "\n" + longName +
                             ";guest-3\nГость 4;guest-4\n";
    for (const char* out : {"rows/{#}.png", "all.pdf"}) {
        // The monitor is shared by both passes; without this the PDF pass would see four failures
        // instead of two.
        monitor.failed.clear();
        auto source = table(bytes);
        const QString target = dir.filePath(QString::fromUtf8(out));
        // The {#} field makes the first target a pattern for row files; all.pdf goes to one PDF.
        // Both ways must leave out the same rows.
        const MergeRunResult result =
            isRowFilePattern(target)
                ? mergeToRowFiles(design, *source, target, monitor)
                : mergeToPdf(design, *source, target, defaultMergeImposition(), monitor);
        ASSERT_EQ(result.end, RowStreamEnd::Finished) << out << result.error.toStdString();
        EXPECT_EQ(result.rowsWritten, 2) << out;
        ASSERT_EQ(monitor.failed.size(), 2u) << out;
        EXPECT_EQ(monitor.failed[0].first, 2);
        EXPECT_TRUE(monitor.failed[0].second.startsWith(u"«QR: Ссылка (адрес в Internet)_2»"_s))
            << monitor.failed[0].second.toStdString();
        EXPECT_TRUE(monitor.failed[0].second.contains(u"7109"_s));
        EXPECT_TRUE(monitor.failed[0].second.contains(u"7089"_s));
        EXPECT_EQ(monitor.failed[1].first, 3);
        EXPECT_TRUE(monitor.failed[1].second.startsWith(u"«Текст_1»"_s))
            << monitor.failed[1].second.toStdString();
        EXPECT_TRUE(monitor.failed[1].second.contains(u"65536"_s));
    }
    // Files carry the row's number in the table, not a count of files written, so the rows left
    // out leave a gap.
    EXPECT_EQ(entries(dir.filePath(u"rows"_s)), (QStringList{u"1.png"_s, u"4.png"_s}));

    // A value exactly at the bound is no reason to leave the row out.
    const QByteArray atBound = "Имя;Ссылка\n" + QByteArray(kMergedCaptionMaxChars, 'n') + ";x\n";
    auto source = table(atBound);
    MergeRow row;
    ASSERT_TRUE(source->next(row));
    EXPECT_EQ(rowTooLongForDesign(design, FieldColumns(source->columns()), row), QString());

    // A huge value of a column no element uses goes before the row waits for its card.
    MergeRow wide{7, {u"Гость"_s, u"guest"_s, QString(1 << 20, u'z')}};
    // No element uses the third column, so its 1 048 576 characters go. The value is emptied, not
    // removed: the list keeps three places and column indexes still point to the right values.
    keepDesignValues(design, FieldColumns({u"Имя"_s, u"Ссылка"_s, u"Заметки"_s}), wide);
    EXPECT_EQ(wide.values, (QStringList{u"Гость"_s, u"guest"_s, QString()}));
}

TEST_F(MergeFaults, TerminationRequestStopsTheRunLeavesNothingAndIsPassedOn) {
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        // The test's handler goes in before the merge starts, so it is the one the merge must pass
        // the signal on to. The disposition of the test process is kept in before and put back at
        // the end of the pass.
        struct sigaction mine = {}, before = {};
        mine.sa_handler = recordSignal;
        sigemptyset(&mine.sa_mask);
        ASSERT_EQ(::sigaction(sig, &mine, &before), 0);
        received = 0;
        monitor.raiseAfter = 2;
        monitor.signal = sig;
        auto rows = table(guestTable(30));
        const MergeRunResult files =
            mergeToRowFiles(design, *rows, dir.filePath(u"out/cards/{#}.png"_s), monitor);
        EXPECT_EQ(files.end, RowStreamEnd::Cancelled) << "signal " << sig;
        EXPECT_EQ(received, sig) << "the request reaches the handler that was there before";
        // Reset, or the number left by the first run would satisfy the check after the second.
        received = 0;
        auto pages = table(guestTable(30));
        const MergeRunResult pdf = mergeToPdf(design, *pages, dir.filePath(u"all.pdf"_s),
                                              defaultMergeImposition(), monitor);
        EXPECT_EQ(pdf.end, RowStreamEnd::Cancelled) << "signal " << sig;
        EXPECT_EQ(received, sig);
        ::sigaction(sig, &before, nullptr);
        EXPECT_EQ(entries(dir.path()), QStringList{u"data.csv"_s})
            << "no file, no staging folder, no folder of the run; signal " << sig;
    }
}

TEST_F(MergeFaults, AnIgnoredSignalStaysIgnored) {
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    monitor.raiseAfter = 2;
    monitor.signal = SIGHUP;
    auto rows = table(guestTable(5));
    const MergeRunResult files =
        mergeToRowFiles(design, *rows, dir.filePath(u"out/{#}.png"_s), monitor);
    // One call restores the old disposition and returns the one found in place. That must still be
    // SIG_IGN after the merge.
    struct sigaction after = {};
    ::sigaction(SIGHUP, &before, &after);
    EXPECT_EQ(files.end, RowStreamEnd::Finished) << "as under nohup";
    EXPECT_EQ(files.rowsWritten, 5);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

TEST_F(MergeFaults, StagingFoldersOfRunsThatDiedAreSweptByTheNextRun) {
    const QDir out(dir.filePath(u"out"_s));
    ASSERT_TRUE(out.mkpath(u"."_s));
    auto stage = [&](const QString& name) {
        EXPECT_TRUE(out.mkpath(name));
        EXPECT_TRUE(writeFile(out.filePath(name + u"/7.png"_s), "staged"));
    };
    // A killed run: its lock names a process that is gone.
    stage(u".qlrmerge-4242-0badf00d"_s);
    // QLockFile's own format: process id, application name, host name. The id is above what Linux
    // hands out, so no such process runs, and the host must be this one because a process on
    // another host cannot be looked up.
    ASSERT_TRUE(
        writeFile(out.filePath(u".qlrmerge-4242-0badf00d.lock"_s),
                  "999999999\nquillora-qr\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    stage(u".qlrmerge-Ab12Cd"_s); // an older run's folder, without a lock
    // A run still going: its lock is held.
    stage(u".qlrmerge-77-live"_s);
    QLockFile live(out.filePath(u".qlrmerge-77-live.lock"_s));
    // Zero means that this object judges no lock stale by its age. Once taken, the lock is held
    // until live goes out of scope at the end of the test, by a process that does run: this one.
    live.setStaleLockTime(0);
    ASSERT_TRUE(live.tryLock(0));
    ASSERT_TRUE(writeFile(out.filePath(u".qlrmerge-notes"_s), "a file of the user's"));
    stage(u".qlrmerge-my-photos"_s); // a folder of the user's that only looks alike

    // A pattern relative to the working folder, as on the command line.
    auto rows = table(guestTable(2));
    const QString working = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back before the next ASSERT,
    // which could leave the test early.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const MergeRunResult result = mergeToRowFiles(design, *rows, u"out/{#}.png"_s, monitor);
    QDir::setCurrent(working);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    // Gone are both folders of dead runs, the dead run's lock and this run's own staging folder.
    // Kept are the folder with a held lock, the plain file and the folder that merely shares the
    // prefix.
    EXPECT_EQ(entries(out.path()),
              (QStringList{u".qlrmerge-77-live"_s, u".qlrmerge-77-live.lock"_s,
                           u".qlrmerge-my-photos"_s, u".qlrmerge-notes"_s, u"1.png"_s, u"2.png"_s}));
    EXPECT_TRUE(QFileInfo::exists(out.filePath(u".qlrmerge-my-photos/7.png"_s)));
}

TEST_F(MergeFaults, LongValuesMakeNamesThatFitBesideTheTemporarySuffix) {
    // 248 letters and .png make 252 bytes: within the 255 that common file systems allow for a
    // name, but with little room for a suffix. The 127 Cyrillic letters take two bytes each, 254 +
    // 4 = 258, too long as they are.
    const QByteArray ascii(248, 'a');
    QByteArray cyrillic;
    for (int i = 0; i < 127; ++i)
        cyrillic += "Я";
    // Row 3 repeats the long name of row 1, so its number has to find room in a name near the
    // limit.
    auto source =
        table("Имя;Ссылка\n" + ascii + ";1\n" + cyrillic + ";2\n" + ascii + ";3\nГость;4\n");
    const MergeRunResult result =
        mergeToRowFiles(design, *source, dir.filePath(u"cards/{Имя}.png"_s), monitor);
    ASSERT_EQ(result.end, RowStreamEnd::Finished) << result.error.toStdString();
    EXPECT_EQ(result.rowsWritten, 4);
    const QStringList names = entries(dir.filePath(u"cards"_s));
    ASSERT_EQ(names.size(), 4) << names.join(u'\n').toStdString();
    for (const QString& name : names) {
        EXPECT_LE(name.toUtf8().size(), kMaxMergeNameBytes) << name.toStdString();
        EXPECT_TRUE(name.endsWith(u".png"_s)) << name.toStdString();
    }
    EXPECT_TRUE(names.contains(u"Гость.png"_s));
    EXPECT_EQ(names.filter(u" (2).png"_s).size(), 1) << "the second of the same name is numbered";
    EXPECT_EQ(names.filter(u"ЯЯЯЯ"_s).size(), 1);
    EXPECT_EQ(names.filter(u"aaaa"_s).size(), 2);

    // A name of the user's own too long to be written: the message names the file where it
    // was to land, never the hidden folder it is staged in.
    auto again = table(guestTable(1));
    // 250 + 4 = 254 bytes, again too long only once a suffix is added. This part stands in the
    // pattern itself and is not shortened, so the run has to fail.
    const QString longPart = QString(250, u'b') + u".png"_s;
    const MergeRunResult failed =
        mergeToRowFiles(design, *again, dir.filePath(u"long/{#}/"_s + longPart), monitor);
    EXPECT_EQ(failed.end, RowStreamEnd::Failed);
    EXPECT_TRUE(failed.error.contains(dir.filePath(u"long/1/"_s + longPart)))
        << failed.error.toStdString();
    EXPECT_FALSE(failed.error.contains(u".qlrmerge"_s)) << failed.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"long"_s)));
}

TEST_F(MergeFaults, NamesKeepTheirExtensionAndNumberWhenShortened) {
    const QString head(300, u'ж');
    // The tail is the ending that must survive a cut. 300 Cyrillic letters are 600 bytes and have
    // to be shortened; the short name only gains its number.
    const struct {
        QString name;
        int number;
        QString tail;
    } cases[] = {
        {head + u".png"_s, 1, u".png"_s},
        {head + u".png"_s, 12, u" (12).png"_s},
        {u"short.png"_s, 3, u"short (3).png"_s},
        {QString(200, u'x') + u"😀😀😀😀😀😀😀😀😀😀.tif"_s, 2, u" (2).tif"_s},
    };
    for (const auto& c : cases) {
        // Number 1 stands for a name without a number. The others go through a path with a folder,
        // whose four characters dir/ are dropped again by mid(4), so that only the file name is
        // measured.
        const QString fitted = c.number == 1
                                   ? safePathPart(c.name)
                                   : numberedFileName(u"dir/"_s + c.name, c.number).mid(4);
        EXPECT_LE(fitted.toUtf8().size(), kMaxMergeNameBytes) << c.number;
        EXPECT_TRUE(fitted.endsWith(c.tail)) << fitted.toStdString();
        // Each emoji is two UTF-16 units. A cut between them would leave half a pair, which
        // toUtf8() turns into the bytes EF BF BD.
        EXPECT_FALSE(QStringView(fitted).toUtf8().contains("\xef\xbf\xbd")) << "no split pair";
    }
}

TEST_F(MergeFaults, ATableThatIsNoRegularFileIsRefusedBeforeOpening) {
    const QString fifo = dir.filePath(u"pipe.csv"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir.path()}) {
        // Opening a FIFO to read blocks until someone opens it to write. A second thread lets the
        // test wait with a limit instead of hanging.
        auto opening = std::async(std::launch::async, [path] {
            QString error;
            const bool opened = CsvRowSource::open(path, {}, &error) != nullptr;
            return std::pair(opened, error);
        });
        if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "opening " << path.toStdString() << " waits for a writer";
            // Lets the blocked open go on, so that the test can end.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        const auto [opened, error] = opening.get();
        EXPECT_FALSE(opened) << path.toStdString();
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
        EXPECT_TRUE(error.contains(u"канал"_s)) << error.toStdString();
    }
}

TEST_F(MergeFaults, ScanCheckNamesACoveringElementByItsTreeName) {
    ShapeProps white;
    white.PenStyle = TPenStyle::psClear;
    // The scene and the list of elements are filled side by side: the scene holds the inner name
    // Shape1, the list the title that messages are to show. The shape is appended last and covers
    // the code.
    design.scene.Elements.push_back({"TShape", "Shape1", {150, 15, 110, 90}, white});
    design.elements.push_back({61, u"Прямоугольник_3"_s});
    monitor.check = true;
    auto source = table(guestTable(1));
    ASSERT_EQ(mergeToRowFiles(design, *source, dir.filePath(u"{#}.png"_s), monitor).end,
              RowStreamEnd::Finished);
    ASSERT_EQ(monitor.scans.size(), 1u);
    EXPECT_FALSE(monitor.scans[0].verdict.readable);
    EXPECT_TRUE(monitor.scans[0].verdict.reason.contains(u"Прямоугольник_3"_s))
        << monitor.scans[0].verdict.reason.toStdString();
    EXPECT_FALSE(monitor.scans[0].verdict.reason.contains(u"Shape1"_s));
}
