/*
 * Scans the arguments for the merge switch and, when asked to run, turns them into either a
 * problem text, printed to the error stream with a bad-arguments exit code, or a command whose run
 * supplies the exit code.
 */
#include "merge/mergecommand.h"

#include "merge/core/mergecommandline.h"

#include <QGuiApplication>
#include <cstring>

bool isMergeCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--merge") == 0)
            return true;
    return false;
}

int runMergeCommandLine(int argc, char** argv) {
    // No display needed: cards are drawn into pictures and PDF pages.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set first because the application object loads its platform plugin
    // while being constructed.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const auto parsed = parseMergeCommandLine(QGuiApplication::arguments().mid(1));
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        err << "quillora-qr: " << *problem << Qt::endl;
        return MergeBadArguments;
    }
    MergeCommand command = std::get<MergeCommand>(parsed);
    command.key = qgetenv("QUILLORA_KEY");
    return runMergeCommand(command, out, err);
}
