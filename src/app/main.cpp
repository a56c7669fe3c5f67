// quillora-qr: the editor, and the command-line modes that need no window. This program links
// Qt Core only; the modes that need nothing more run here, and everything else (the editor,
// modes that draw with QtGui) runs in the GUI part, loaded only then (guimain.cpp).
#include "app/core/programcommandline.h"
#include "platform/core/datafolder.h"
#include "prefs/core/language.h"

#include <QTextStream>

int main(int argc, char** argv) {
    QTextStream out(stdout), err(stderr);
    return runCommandLine(argc, argv, programArguments(argc, argv),
                          startupLanguage(standardDataFolder()), out, err);
}
