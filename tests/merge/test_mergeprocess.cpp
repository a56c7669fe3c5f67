// The merge as a separate process, as scripts call it: exit codes and messages on standard error.
#include "core/mergekit.h"
#include "support/programrun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MergeProcess, ExitCodesAndRowMessages) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("card.qlrdoc"));
    ASSERT_TRUE(writeGuestProject(project));
    QByteArray table = guestTable(11);
    table.replace("guest-10", QByteArray(3000, 'x'));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("guests.csv")), table));

    const ProgramRun done =
        runProgram({QStringLiteral("--export"), dir.filePath(QStringLiteral("all.pdf")), project,
                    QStringLiteral("--merge"), dir.filePath(QStringLiteral("guests.csv"))});
    EXPECT_EQ(done.exitCode, 3) << done.err.toStdString();
    EXPECT_TRUE(done.err.contains(QStringLiteral("строка данных 10: "))) << done.err.toStdString();
    EXPECT_EQ(done.out, QStringLiteral("Карточек записано: 10, строк пропущено: 1\n"));
    EXPECT_EQ(pdfPageCount(dir.filePath(QStringLiteral("all.pdf"))), 1);

    // The scan check of every card, through the program's own runner of the merge.
    const ProgramRun verified =
        runProgram({QStringLiteral("--export"), dir.filePath(QStringLiteral("{#}.png")), project,
                    QStringLiteral("--merge"), dir.filePath(QStringLiteral("guests.csv")),
                    QStringLiteral("--verify")});
    EXPECT_EQ(verified.exitCode, 3) << verified.err.toStdString();
    EXPECT_EQ(verified.out.count(QStringLiteral(": OK ")), 10) << verified.out.toStdString();

    const ProgramRun missing =
        runProgram({QStringLiteral("--merge"), dir.filePath(QStringLiteral("none.csv")),
                    QStringLiteral("--export"), dir.filePath(QStringLiteral("x.pdf")), project});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.csv")));

    const ProgramRun wrong =
        runProgram({QStringLiteral("--merge"), dir.filePath(QStringLiteral("guests.csv")),
                    QStringLiteral("--export"), dir.filePath(QStringLiteral("x.pdf"))});
    EXPECT_EQ(wrong.exitCode, 2);
}
