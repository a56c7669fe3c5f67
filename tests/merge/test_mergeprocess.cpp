// The merge as a separate process, as scripts call it: exit codes and messages on standard error.
#include "core/mergekit.h"
#include "support/programrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

// Four runs cover the exit codes: 3 when a row is skipped but the others are written, 1 when the
// table can't be read, and 2 when the command line itself is wrong. All of them share one project
// and one table in a temporary folder.
TEST(MergeProcess, ExitCodesAndRowMessages) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("card.qlrdoc"));
    ASSERT_TRUE(writeGuestProject(project));
    QByteArray table = guestTable(11);
    // One guest name grows to 3000 characters, which makes data row 10 the one that is skipped.
    // The full "guest-10" is needed here, since replace() changes every match and "guest-1" would
    // also hit guest-10 and guest-11.
    table.replace("guest-10", QByteArray(3000, 'x'));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("guests.csv")), table));

    const ProgramRun done =
        runProgram({QStringLiteral("--export"), dir.filePath(QStringLiteral("all.pdf")), project,
                    QStringLiteral("--merge"), dir.filePath(QStringLiteral("guests.csv"))});
    EXPECT_EQ(done.exitCode, 3) << done.err.toStdString();
    EXPECT_TRUE(done.err.contains(QStringLiteral("строка данных 10: "))) << done.err.toStdString();
    // 11 rows less the skipped one leave 10 cards. The summary goes to standard output, while the
    // row message above goes to standard error.
    EXPECT_EQ(done.out, QStringLiteral("Карточек записано: 10, строк пропущено: 1\n"));
    // The ten cards share a page, so a PDF export is not one page per row.
    EXPECT_EQ(pdfPageCount(dir.filePath(QStringLiteral("all.pdf"))), 1);

    // The scan check of every card, through the program's own runner of the merge.
    const ProgramRun verified =
        runProgram({QStringLiteral("--export"), dir.filePath(QStringLiteral("{#}.png")), project,
                    QStringLiteral("--merge"), dir.filePath(QStringLiteral("guests.csv")),
                    QStringLiteral("--verify")});
    EXPECT_EQ(verified.exitCode, 3) << verified.err.toStdString();
    // One OK line for each card written; the skipped row must not add an eleventh.
    EXPECT_EQ(verified.out.count(QStringLiteral(": OK ")), 10) << verified.out.toStdString();

    const ProgramRun missing =
        runProgram({QStringLiteral("--merge"), dir.filePath(QStringLiteral("none.csv")),
                    QStringLiteral("--export"), dir.filePath(QStringLiteral("x.pdf")), project});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.csv")));

    const ProgramRun wrong =
        runProgram({QStringLiteral("--merge"), dir.filePath(QStringLiteral("guests.csv")),
                    QStringLiteral("--export"), dir.filePath(QStringLiteral("x.pdf"))});
    // The table exists but no project is given, so the line is refused as wrong usage.
    EXPECT_EQ(wrong.exitCode, 2);
}

// A run writing one file per row that is asked to end (SIGTERM, SIGHUP, SIGINT) removes its
// staging folder, and the folder it made, before it ends by the signal.
TEST(MergeProcess, TerminationSignalsLeaveNoStagingFolder) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("card.qlrdoc"));
    ASSERT_TRUE(writeGuestProject(project));
    // Enough rows to keep the run busy while the test waits for staged files and sends the signal.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("guests.csv")), guestTable(5000)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QUILLORA_KEY", "QT_QPA_PLATFORM", "DISPLAY"})
        env.remove(QString::fromLatin1(name));
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        // Each signal gets its own folder, which the run has to make itself, so leftovers of one
        // round can't affect the next.
        const QString out = dir.filePath(QStringLiteral("out%1").arg(sig));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QLR_APP_PATH),
                      {QStringLiteral("--export"), out + QStringLiteral("/{#}.png"), project,
                       QStringLiteral("--merge"), dir.filePath(QStringLiteral("guests.csv"))});
        ASSERT_TRUE(program.waitForStarted());
        // Waits until the run has staged some files.
        auto stagedFiles = [&] {
            // Stays 0 while the output folder or its stage does not exist yet. The stage name
            // starts with a dot, so it is listed only with QDir::Hidden.
            qsizetype files = 0;
            for (const QString& stage :
                 QDir(out).entryList({QStringLiteral(".qlrmerge-*")}, QDir::Dirs | QDir::Hidden))
                files += QDir(out + u'/' + stage).entryList(QDir::Files).size();
            return files;
        };
        QElapsedTimer waited;
        waited.start();
        // Polls every 10 ms for up to a minute. A signal sent before anything is staged would
        // leave no cleanup to observe.
        while (stagedFiles() < 5 && program.state() == QProcess::Running &&
               waited.elapsed() < 60000)
            QThread::msleep(10);
        ASSERT_EQ(program.state(), QProcess::Running) << "signal " << sig;
        ASSERT_GE(stagedFiles(), 5) << "signal " << sig;
        ::kill(pid_t(program.processId()), sig);
        ASSERT_TRUE(program.waitForFinished(60000)) << "signal " << sig;
        // Qt reports death by a signal as CrashExit. A program that cleaned up and then returned
        // an exit code of its own would give NormalExit and fail here.
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "ends by the signal " << sig;
        EXPECT_FALSE(QFileInfo::exists(out))
            << "signal " << sig << ": "
            << QDir(out)
                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                   .join(u' ')
                   .toStdString();
    }
}
