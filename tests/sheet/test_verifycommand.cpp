// The real program's scan check on the command line: a project saved by the editor checked with
// --verify, and checked again as --export writes it.
#include "document/tree.h"
#include "qr/core/qrkinds.h"
#include "qr/qrfixture.h"
#include "support/programrun.h"

#include <QAction>
#include <QFile>
#include <QTreeWidgetItem>

using namespace Qt::Literals::StringLiterals;

class VerifyCommandTest : public QrFixture {
  protected:
    // Reads the current selection, so call it right after placeQr and before save(), which moves
    // the selection to the project node.
    QString nodeText() { return x().tree().selectedNode()->text(0); }
    QString save(const QString& name) {
        const QString path = platform->tempPath(name);
        x().tree().selectNode(x().tree().projectNode());
        x().StorageCommand(11, path);
        EXPECT_TRUE(QFile::exists(path));
        return path;
    }
};

// The exit code sums up the check: 0 when every symbol reads, 3 when at least one fails, 1 when
// the project cannot be opened.
TEST_F(VerifyCommandTest, ProjectAndExportAreCheckedLineByLine) {
    placeQr(qrkind::Link, 20, 20);
    const QString good = nodeText();
    const QString readable = save(u"good.qlrdoc"_s);
    ProgramRun run = runProgram({u"--verify"_s, readable});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"OK %1\n"_s.arg(good));

    placeQr(qrkind::Link, 150, 20);
    const QString bad = nodeText();
    // Each colour is queued before its action is triggered, because the action takes its answer
    // while it runs. White then black leaves the second symbol with modules lighter than its
    // background; the first keeps its colours and its OK line.
    platform->colorAnswers.push_back(clWhite);
    f().action(u"Action81"_s)->trigger();
    platform->colorAnswers.push_back(clBlack);
    f().action(u"Action82"_s)->trigger();
    const QString project = save(u"mixed.qlrdoc"_s);
    run = runProgram({project, u"--verify"_s});
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    const QString expected =
        u"OK %1\nFAIL %2: Модули светлее фона: многие телефоны такой код не прочтут\n"_s.arg(good,
                                                                                             bad);
    EXPECT_EQ(run.out, expected);

    // The page's picture is written, read back and checked the same way.
    const QString page = platform->tempPath(u"mixed.htm"_s);
    // A failed check does not undo the export: the run ends with 3, yet the page's picture stays
    // on disk.
    run = runProgram({u"--export"_s, page, project, u"--verify"_s});
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_EQ(run.out, expected);
    EXPECT_TRUE(QFile::exists(platform->tempPath(u"mixed_files/image1.jpg"_s)));

    run = runProgram({u"--verify"_s, platform->tempPath(u"missing.qlrdoc"_s)});
    EXPECT_EQ(run.exitCode, 1);
    // Errors go to the error stream, so the list of verdicts stays empty when nothing was checked.
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(u"missing.qlrdoc"_s)) << run.err.toStdString();
}
