// The command line speaks the interface language: its help, the message of a wrong line and the
// messages of a mode, also where no application object would otherwise exist.
#include "app/core/programcommandline.h"

#include <QCoreApplication>
#include <QRegularExpression>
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
