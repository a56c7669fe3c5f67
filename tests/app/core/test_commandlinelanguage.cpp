// The command line speaks the interface language: its help, the message of a wrong line and the
// messages of a mode, also where no application object would otherwise exist.
#include "app/core/programcommandline.h"
#include "prefs/core/settingfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

Outcome run(const QStringList& args, const QString& language) {
    Outcome r;
    QTextStream out(&r.out), err(&r.err);
    int argc = 1;
    char name[] = "quillora-qr";
    char* argv[] = {name, nullptr};
    r.code = runCommandLine(argc, argv, args, language, out, err);
    out.flush();
    err.flush();
    return r;
}

bool hasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04FF}]"_s);
    return text.contains(cyrillic);
}

} // namespace

TEST(CommandLineLanguage, HelpInEnglish) {
    const Outcome r = run({u"--help"_s}, u"en"_s);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.startsWith(u"Usage: quillora-qr [PROJECT.qlrdoc]\n"_s))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"  --qr KIND"_s));
    EXPECT_TRUE(r.out.contains(u"show this help"_s));
    EXPECT_FALSE(hasCyrillic(r.out)) << r.out.toStdString();
    // The application object made for the translation is gone again.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST(CommandLineLanguage, ErrorsInTheLanguageOfTheInterface) {
    const struct {
        QStringList args;
        const char* language;
        const char* says;
    } cases[] = {
        {{u"--frobnicate"_s}, "en", "unknown option \"--frobnicate\""},
        {{u"--qr"_s, u"nosuchkind"_s, u"--print-payload"_s}, "en", "unknown QR code kind"},
        {{u"--qr"_s, u"text"_s, u"--module"_s, u"99"_s, u"--print-payload"_s},
         "en",
         "a number from 1 to 30 expected"},
        {{u"--frobnicate"_s}, "ru", "неизвестный параметр «--frobnicate»"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.args, QLatin1String(c.language));
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_EQ(hasCyrillic(r.err), QLatin1String(c.language) == u"ru"_s) << r.err.toStdString();
    }
}

// Payloads are data: the English interface leaves them as they are, first values included.
TEST(CommandLineLanguage, PayloadsAreTheSameInEveryLanguage) {
    for (const char* language : {"ru", "en"}) {
        const Outcome r =
            run({u"--qr"_s, u"text"_s, u"--print-payload"_s}, QLatin1String(language));
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, u"<Текст...>"_s) << language;
    }
}

#ifdef QLR_APP_PATH
// The program as a process, in the session language `language` with the settings folder of
// `dataHome`; the dynamic loader names every library it loads on stderr.
Outcome runProgram(const QStringList& args, const QString& language, const QString& dataHome) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LANGUAGE"_s, language);
    env.insert(u"XDG_DATA_HOME"_s, dataHome);
    env.insert(u"LD_DEBUG"_s, u"files"_s);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QLR_APP_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The messages of the program without the loader's lines ("  1234:\tfile=...").
QString messages(const QString& err) {
    static const QRegularExpression loaderLine(u"^\\s*\\d+:"_s);
    QStringList kept;
    for (const QString& line : err.split(u'\n'))
        if (!line.contains(loaderLine) && !line.trimmed().isEmpty())
            kept << line;
    return kept.join(u'\n');
}

// --help runs in the program itself, which has Qt Core only, and speaks the session's language
// or the one stored in the settings; a mode of the GUI part speaks it too.
TEST(CommandLineLanguage, TheProgramSpeaksTheLanguageOfTheSessionOrTheSettings) {
    QTemporaryDir data;
    const Outcome english = runProgram({u"--help"_s}, u"en_GB"_s, data.path());
    EXPECT_EQ(english.code, 0);
    EXPECT_TRUE(english.out.startsWith(u"Usage: quillora-qr"_s)) << english.out.toStdString();
    EXPECT_FALSE(hasCyrillic(english.out)) << english.out.toStdString();
    EXPECT_TRUE(english.err.contains(u"libQt6Core"_s));
    EXPECT_FALSE(english.err.contains(u"libQt6Gui"_s));

    const Outcome russian = runProgram({u"--help"_s}, u"ru_RU"_s, data.path());
    EXPECT_TRUE(russian.out.startsWith(u"Использование: quillora-qr"_s))
        << russian.out.toStdString();

    // The choice stored in "Язык" wins over the session.
    ASSERT_TRUE(SettingStore(data.path() + u"/Quillora_QR"_s).save(u"language.dat"_s, u"en"_s));
    const Outcome chosen = runProgram({u"--frobnicate"_s}, u"ru_RU"_s, data.path());
    EXPECT_EQ(chosen.code, 2);
    EXPECT_TRUE(messages(chosen.err).contains(u"unknown option"_s)) << chosen.err.toStdString();
    EXPECT_FALSE(hasCyrillic(messages(chosen.err))) << chosen.err.toStdString();

    const QString missing = QDir(data.path()).filePath(u"missing.qlrdoc"_s);
    const Outcome exported = runProgram(
        {u"--export"_s, QDir(data.path()).filePath(u"x.png"_s), missing}, u"ru_RU"_s, data.path());
    EXPECT_EQ(exported.code, 1);
    EXPECT_TRUE(exported.err.contains(u"libQt6Gui"_s));
    EXPECT_TRUE(messages(exported.err).contains(missing)) << exported.err.toStdString();
    EXPECT_FALSE(hasCyrillic(messages(exported.err))) << exported.err.toStdString();
}
#endif
