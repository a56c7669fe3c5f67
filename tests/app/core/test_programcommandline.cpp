/*
 * Checks how argument lists turn into modes, messages and exit codes. The tests inside the process
 * go through run, which parses the arguments and carries out the chosen mode with its output
 * captured, or call the parser directly where the mode needs windows. The tests of the real
 * program are built only when QLR_APP_PATH is defined, and read the dynamic loader's trace on
 * stderr to see which libraries a mode pulled in.
 */
#include "app/core/headlessmodes.h"
#include "app/core/programcommandline.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ModeRun {
    // Starts at a value that no test expects, so a result left unset cannot pass for success.
    int code = -1;
    QString out;
    QString err;
};

// What main does for a mode without windows.
ModeRun run(const QStringList& args) {
    ModeRun r;
    QTextStream out(&r.out), err(&r.err);
    if (const auto line = readProgramCommandLine(args, err)) {
        // A failed expectation is recorded but does not stop the run.
        EXPECT_NE(line->mode->needs, CliNeeds::Windows) << args.join(u' ').toStdString();
        // The arguments proper travel in the parsed line; argv holds just the program name and its
        // closing null pointer.
        int argc = 1;
        char name[] = "quillora-qr";
        char* argv[] = {name, nullptr};
        r.code = runHeadlessMode(argc, argv, *line, out, err);
    } else {
        r.code = 2;
    }
    out.flush();
    err.flush();
    return r;
}

} // namespace

TEST(ProgramCommandLine, HelpIsMadeFromTheTable) {
    for (const char* flag : {"--help", "-h"}) {
        const ModeRun r = run({QString::fromUtf8(flag)});
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(r.err.isEmpty());
        // Walks the option table itself, so an option added there but left out of the help fails
        // here.
        for (const CliOption& o : programCommandLine().options)
            EXPECT_TRUE(r.out.contains(QLatin1String(o.name))) << o.name;
        EXPECT_TRUE(r.out.contains(u"quillora-qr [ПРОЕКТ.qlrdoc]"_s));
    }
    const ModeRun version = run({u"-v"_s});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, u"quillora-qr "_s + QLatin1String(QLR_VERSION) + u'\n');
}

TEST(ProgramCommandLine, EditorOnlyWithAtMostAProject) {
    QString errors;
    QTextStream err(&errors);
    for (const QStringList& args : {QStringList{}, QStringList{u"card.qlrdoc"_s}}) {
        const auto line = readProgramCommandLine(args, err);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(line);
        EXPECT_EQ(line->mode->needs, CliNeeds::Windows);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST(ProgramCommandLine, WrongLinesExitWithTwoAndSayWhy) {
    struct Case {
        QStringList args;
        // Text the message must contain: the argument at fault in quotes, or the expected form
        // when an operand is missing. "--export out.png" lacks its project and gets the form,
        // while "a.qlrdoc b.qlrdoc" is blamed on the second file.
        const char* mentions;
    } const cases[] = {
        {{u"--frobnicate"_s}, "«--frobnicate»"},
        {{u"card.qlrdoc"_s, u"--print-payload"_s}, "«--print-payload»"},
        {{u"a.qlrdoc"_s, u"b.qlrdoc"_s}, "«b.qlrdoc»"},
        {{u"--export"_s, u"out.png"_s}, "--export ФАЙЛ ПРОЕКТ.qlrdoc"},
        {{u"--export"_s, u"out.png"_s, u"p.qlrdoc"_s, u"--qr"_s, u"text"_s}, "«--qr»"},
        {{u"--help"_s, u"extra"_s}, "«extra»"},
        {{u"--verify"_s}, "--verify ПРОЕКТ.qlrdoc"},
        {{u"--verify"_s, u"a.qlrdoc"_s, u"b.qlrdoc"_s}, "«b.qlrdoc»"},
    };
    for (const Case& c : cases) {
        const ModeRun r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.mentions)) &&
                    r.err.contains(u"quillora-qr --help"_s))
            << r.err.toStdString();
    }
}

#ifdef QLR_APP_PATH
// The program as a process, with the dynamic loader naming every library it loads.
struct LoadedRun {
    int code = -1;
    QString err;
};

LoadedRun runProgramListingLibraries(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The loader's trace shares stderr with the program's own messages, so the tests search this
    // text instead of comparing it whole.
    env.insert(u"LD_DEBUG"_s, u"files"_s);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QLR_APP_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(ProgramCommandLine, ModesOfQtCoreStartWithoutTheGuiLibraries) {
    QTemporaryDir dir;
    const QString png = dir.filePath(u"x.png"_s);
    const LoadedRun qr =
        runProgramListingLibraries({u"--qr"_s, u"text"_s, u"--set"_s, u"tx01=x"_s, u"-o"_s, png});
    // The trace is long; a failure prints its last 2000 characters.
    EXPECT_EQ(qr.code, 0) << qr.err.right(2000).toStdString();
    EXPECT_TRUE(QFileInfo::exists(png));
    // Shows that the trace was captured; without it, the two absences below would also hold for an
    // empty text.
    EXPECT_TRUE(qr.err.contains(u"libQt6Core"_s));
    EXPECT_FALSE(qr.err.contains(u"libQt6Gui"_s));
    EXPECT_FALSE(qr.err.contains(u"libQt6Widgets"_s));

    // A mode that draws loads the GUI part, which runs it: here, to say the project is missing.
    const LoadedRun exported = runProgramListingLibraries(
        {u"--export"_s, dir.filePath(u"sheet.png"_s), dir.filePath(u"missing.qlrdoc"_s)});
    // Code 1, not 2: the line itself is well formed and the work fails.
    EXPECT_EQ(exported.code, 1);
    EXPECT_TRUE(exported.err.contains(u"missing.qlrdoc"_s));
    EXPECT_TRUE(exported.err.contains(u"quillora-qr-gui.so"_s));
    EXPECT_TRUE(exported.err.contains(u"libQt6Gui"_s));
}
#endif
