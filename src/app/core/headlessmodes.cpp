#include "app/core/headlessmodes.h"

#include "app/core/programcommandline.h"
#include "merge/core/mergecommandline.h"
#include "qr/core/qrverifycommand.h"
#include "sheet/core/exportcommand.h"
#include "sheet/core/projectverify.h"

#include <QGuiApplication>
#include <cstring>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// --export writes the sheet; with --merge, a card for every row of the table.
int runExportOrMerge(const CommandLine& line, QTextStream& out, QTextStream& err) {
    if (line.has(u"--merge"_s))
        return runMergeCommandLine(line, out, err);
    for (const char* tableOption : {"--delimiter", "--encoding"})
        if (line.has(QLatin1String(tableOption)))
            throw CommandLineError{
                u"«%1» действует только вместе с «--merge»"_s.arg(QLatin1String(tableOption))};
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
};

CliRunner runnerOf(const CliMode& mode) {
    for (const GuiRunner& r : kGuiRunners)
        if (mode.option && std::strcmp(mode.option, r.mode) == 0)
            return r.run;
    return mode.run;
}

} // namespace

int runHeadlessMode(int& argc, char** argv, const CommandLine& line, QTextStream& out,
                    QTextStream& err) {
    const CliRunner run = runnerOf(*line.mode);
    if (!run) {
        err << "quillora-qr: режим " << line.mode->option << " не поддерживается\n";
        err.flush();
        return 2;
    }
    std::optional<QGuiApplication> app;
    if (line.mode->needs == CliNeeds::Fonts) {
        // Fonts without a display: the offscreen platform never shows anything.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
    }
    return runCommandLineMode(run, line, out, err);
}
