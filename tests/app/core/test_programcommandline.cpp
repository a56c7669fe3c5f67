#include "app/core/programcommandline.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ModeRun {
    int code = -1;
    QString out;
    QString err;
};

// What main does for a mode without windows.
ModeRun run(const QStringList& args) {
    ModeRun r;
    QTextStream out(&r.out), err(&r.err);
    if (const auto line = readProgramCommandLine(args, err)) {
        EXPECT_NE(line->mode->needs, CliNeeds::Windows) << args.join(u' ').toStdString();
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
        ASSERT_TRUE(line);
        EXPECT_EQ(line->mode->needs, CliNeeds::Windows);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST(ProgramCommandLine, WrongLinesExitWithTwoAndSayWhy) {
    struct Case {
        QStringList args;
        const char* mentions;
    } const cases[] = {
        {{u"--frobnicate"_s}, "«--frobnicate»"},
        {{u"card.qlrdoc"_s, u"--print-payload"_s}, "«--print-payload»"},
        {{u"a.qlrdoc"_s, u"b.qlrdoc"_s}, "«b.qlrdoc»"},
        {{u"--export"_s, u"out.png"_s}, "--export ФАЙЛ ПРОЕКТ.qlrdoc"},
        {{u"--export"_s, u"out.png"_s, u"p.qlrdoc"_s, u"--qr"_s, u"text"_s}, "«--qr»"},
        {{u"--help"_s, u"extra"_s}, "«extra»"},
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
