// Writes the manual page and the bash completion of quillora-qr from the program's option table,
// at build time, so that both follow the table as --help does:
//   qlr-clidoc man LANGUAGE VERSION DATE DATADIR LIBDIR FILE   the manual page in LANGUAGE (ru, en)
//   qlr-clidoc bash FILE                                     the bash completion
#include "completion.h"
#include "manpage.h"

#include "app/core/programcommandline.h"
#include "platform/core/filewriter.h"
#include "prefs/core/language.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

int usage() {
    std::fputs("usage: qlr-clidoc man LANGUAGE VERSION DATE DATADIR LIBDIR FILE\n"
               "       qlr-clidoc bash FILE\n",
               stderr);
    return 2;
}

int write(const QString& path, const QString& text) {
    const QString failure = systemFileWriter().write(path, text.toUtf8());
    if (failure.isEmpty())
        return 0;
    std::fprintf(stderr, "qlr-clidoc: %s\n", qPrintable(failure));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("bash"))
        return write(args[1], bashCompletion(programCommandLine()));
    if (args.size() != 7 || args[0] != QLatin1String("man"))
        return usage();
    const QString& language = args[1];
    if (!installTranslations(app, language)) {
        std::fprintf(stderr, "qlr-clidoc: no translation for %s\n", qPrintable(language));
        return 1;
    }
    return write(args[6], programManPage(programCommandLine(), {args[2], args[3], args[4], args[5]}));
}
