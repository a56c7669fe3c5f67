// quillora-qr: the editor, and the command-line modes that need no window. This program links
// Qt Core only; the modes that need nothing more run here, and everything else (the editor,
// modes that draw with QtGui) runs in the GUI part, loaded only then (guimain.cpp).
#include "app/core/guipart.h"
#include "app/core/programcommandline.h"

#include <QTextStream>

int main(int argc, char** argv) {
    QTextStream out(stdout), err(stderr);
    const std::optional<CommandLine> line =
        readProgramCommandLine(programArguments(argc, argv), err);
    if (!line)
        return 2;
    if (runsWithoutGuiPart(*line))
        return runCommandLineMode(line->mode->run, *line, out, err);
    return runGuiPart(argc, argv, err);
}
