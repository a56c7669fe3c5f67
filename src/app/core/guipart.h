#pragma once
// The GUI part of quillora-qr: a module the program loads only for the editor and for the
// command-line modes whose code needs QtGui, so that the other modes start without the GUI
// libraries. It lies beside the program in the build tree, and in the library folder of the
// installation.
#include <QTextStream>

// Loads the GUI part and runs the program's arguments through it (it reads them again and runs
// the editor or the mode). Returns the process exit code; 1, with the reason on `err` in
// `language`, when the module cannot be loaded.
int runGuiPart(int argc, char** argv, const QString& language, QTextStream& err);
