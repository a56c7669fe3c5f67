#include "app/core/headlessmodes.h"

#include "app/core/programcommandline.h"
#include "merge/core/mergecommandline.h"
#include "prefs/core/language.h"
#include "qr/core/qrverifycommand.h"
#include "sheet/core/exportcommand.h"
#include "sheet/core/projectverify.h"
#include "storage/core/sealcommand.h"

#include <QGuiApplication>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// --export writes the sheet; with --merge, a card for every row of the table.
int runExportOrMerge(const CommandLine& line, QTextStream& out, QTextStream& err) {
    if (line.has(u"--merge"_s))
        return runMergeCommandLine(line, out, err);
    for (const char* tableOption : {"--delimiter", "--encoding", "--sheet", "--photo"})
        if (line.has(QLatin1String(tableOption)))
            throw CommandLineError{QCoreApplication::translate(
                                       "CommandLine", "«%1» действует только вместе с «--merge»")
                                       .arg(QLatin1String(tableOption))};
    return runExportCommandLine(line, out, err);
}

// Runners of the modes whose code needs QtGui, which the command-line table (Qt Core only)
// cannot name; keyed by the option that selects the mode. They take the place of the table's
// runner: the QR mode comes here only to check what it wrote (--verify).
struct GuiRunner {
    const char* mode;
    CliRunner run;
};
constexpr GuiRunner kGuiRunners[] = {
    {"--qr", runQrVerifyCommandLine},
    {"--export", runExportOrMerge},
    {"--verify", runVerifyCommandLine},
    {"--seal", storage::runSealCommandLine},
    {"--unseal", storage::runUnsealCommandLine},
};

CliRunner runnerOf(const CliMode& mode) {
    for (const GuiRunner& r : kGuiRunners)
        if (mode.option && std::strcmp(mode.option, r.mode) == 0)
            return r.run;
    return mode.run;
}

} // namespace

int runHeadlessMode(int& argc, char** argv, const CommandLine& line, QTextStream& out,
                    QTextStream& err, const QString& language) {
    std::unique_ptr<QCoreApplication> app;
    if (line.mode->needs == CliNeeds::Fonts && !QCoreApplication::instance()) {
        // Fonts without a display: the offscreen platform never shows anything.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        if (!language.isEmpty())
            installTranslations(*app, language);
    } else if (!language.isEmpty()) {
        app = translatingApplication(argc, argv, language);
    }
    const CliRunner run = runnerOf(*line.mode);
    if (!run) {
        err << QCoreApplication::translate("CommandLine", "quillora-qr: режим %1 не поддерживается")
                   .arg(QLatin1String(line.mode->option))
            << '\n';
        err.flush();
        return 2;
    }
    return runCommandLineMode(run, line, out, err);
}
