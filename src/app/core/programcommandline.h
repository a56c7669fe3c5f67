#pragma once
// The program's command line: the table of its modes and options, reading the arguments
// against it, and running a mode. Qt Core only: the modes that need nothing more (help,
// version, QR symbols) run without the GUI libraries being loaded at all; the table leaves the
// runner of the others empty, and the GUI part of the program runs them.
#include "platform/core/commandline.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

// Every mode and option of quillora-qr; the editor is the first (default) mode.
const CliTable& programCommandLine();
// What the program is, in a few lines: the help text's paragraph after the usage lines.
QString programDescription();

// The program's arguments (without the program name) as the system passed them.
QStringList programArguments(int argc, char** argv);

// Reads `args` against the table. A wrong command line prints the reason and a pointer to
// --help on `err` and gives nothing (the program then exits with code 2).
std::optional<CommandLine> readProgramCommandLine(const QStringList& args, QTextStream& err);

// Whether `line` runs in the program itself, without loading the GUI part: its mode needs Qt Core
// only and no option asks for more (--verify reads the written picture back with the scan check,
// which needs QtGui).
bool runsWithoutGuiPart(const CommandLine& line);

// Runs `run` (the runner of the mode of `line`, or one the GUI part holds for it); a
// CommandLineError it throws is reported like a wrong command line. Returns the exit code.
int runCommandLineMode(CliRunner run, const CommandLine& line, QTextStream& out, QTextStream& err);

// Whether `args` are run by the GUI part: the editor, a mode that draws, a check with --verify.
// A wrong command line is not: the program itself explains it.
bool needsGuiPart(const QStringList& args);

// Runs the program's command line with its texts (the help, the messages of a wrong line and of
// the modes) in `language`: in the GUI part when the line needs it, and otherwise here, with a
// plain QCoreApplication holding the translation while the mode runs. Returns the exit code.
int runCommandLine(int& argc, char** argv, const QStringList& args, const QString& language,
                   QTextStream& out, QTextStream& err);
