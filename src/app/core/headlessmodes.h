#pragma once
// Running a command-line mode that needs no window inside the GUI part of the program, where
// QtGui is at hand: modes that draw with fonts get an offscreen QGuiApplication first.
#include "platform/core/commandline.h"

#include <QTextStream>

// Runs a mode other than the editor, with the application object the mode needs (none, or a
// QGuiApplication on the offscreen platform for fonts) and its texts in `language` (none given:
// the translation installed already, if any). No window is ever shown and nothing waits for
// input. Returns the process exit code.
int runHeadlessMode(int& argc, char** argv, const CommandLine& line, QTextStream& out,
                    QTextStream& err, const QString& language = {});
