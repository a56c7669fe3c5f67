#pragma once
// The program's command line: the table of its modes and options, reading the arguments
// against it, and running a mode that needs no window. Pure code: nothing here loads widgets.
#include "platform/core/commandline.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

// Every mode and option of quillora-qr; the editor is the first (default) mode.
const CliTable& programCommandLine();

// The program's arguments (without the program name) as the system passed them.
QStringList programArguments(int argc, char** argv);

// Reads `args` against the table. A wrong command line prints the reason and a pointer to
// --help on `err` and gives nothing (the program then exits with code 2).
std::optional<CommandLine> readProgramCommandLine(const QStringList& args, QTextStream& err);

// Runs a mode other than the editor, with the application object the mode needs (none, or a
// QGuiApplication on the offscreen platform for fonts). No window is ever shown and nothing
// waits for input. Returns the process exit code.
int runHeadlessMode(int& argc, char** argv, const CommandLine& line, QTextStream& out,
                    QTextStream& err);
