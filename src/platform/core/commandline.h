#pragma once
// The program's command line as data: every option is one row (name, value placeholder, help
// line, the mode it works in), every mode one row (the option that selects it, what it needs
// from Qt, the function that runs it). The parser reads the arguments in any order against
// those rows and the help text is printed from the same rows, so the two never disagree.
// A new mode is a mode row, its option rows and a runner function.
// The rows' words (titles, synopses, value placeholders, help lines) are marked with
// QT_TRANSLATE_NOOP("CommandLine", ...) and shown in the interface language.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <span>
#include <utility>
#include <vector>

// A wrong command line: an unknown option, a missing or bad value, options of different modes
// mixed. The program prints the message and exits with code 2 without doing anything.
struct CommandLineError {
    QString message;
};

// What a mode needs before it runs.
enum class CliNeeds {
    Nothing, // no application object at all
    Fonts,   // a QGuiApplication on the offscreen platform: fonts for drawing text
    Windows, // the editor: a QApplication with windows
};

struct CommandLine;
// Runs a mode; returns the process exit code (0 done, 1 failed, 2 wrong arguments).
using CliRunner = int (*)(const CommandLine& line, QTextStream& out, QTextStream& err);

struct CliMode {
    const char* option;   // the option that selects the mode; nullptr for the default mode
    const char* title;    // heading of its options in the help text; nullptr: its options
                          // join the section before it
    const char* synopsis; // the usage line after the program name (nullptr: none)
    int minPositional;    // free arguments (not options) the mode takes
    int maxPositional;
    CliNeeds needs;
    CliRunner run; // nullptr: the program runs the mode by other means (the default mode, or a
                   // mode whose code the table cannot name)
};

struct CliOption {
    const char* name;     // "--dpi"
    const char* alias;    // a short form ("-h") or nullptr
    const char* argument; // placeholder of the value ("N"); nullptr for a switch
    const char* help;     // one line (or several, separated by '\n') of the help text
    const char* mode;     // option of the mode it belongs to (its own name for a mode option);
                          // nullptr: valid in every mode (a mode option so marked selects its
                          // mode only when no other mode is named, else it is a switch)
    bool repeatable = false;
    // The values it takes, for the shell's completion and the manual page: words, or file
    // patterns ("*.png"). nullptr: the alternatives its placeholder lists ("L|M|Q|H"), if any.
    QStringList (*values)() = nullptr;
};

// The arguments sorted out: the mode, its options in the order given (canonical names), the
// free arguments.
struct CommandLine {
    const CliMode* mode = nullptr;
    std::vector<std::pair<QString, QString>> options;
    QStringList positional;

    bool has(const QString& name) const;
    // The value of option `name`, or `fallback` when it was not given.
    QString value(const QString& name, const QString& fallback = {}) const;
};

struct CliTable {
    std::span<const CliOption> options;
    std::span<const CliMode> modes; // the first one is the default mode
    QStringList (*freeValues)() = nullptr; // the free arguments, as CliOption::values
};

// Reads `args` (without the program name) in any order: "--name VALUE", "--name=VALUE",
// switches, free arguments, and "--" after which everything is a free argument. Throws
// CommandLineError for anything the table does not allow.
CommandLine parseCommandLine(const QStringList& args, const CliTable& table);

// The help text: every mode's usage line, then each mode's options with their help lines.
QString commandLineHelp(const QString& program, const QString& about, const CliTable& table);

// The pieces the help text is made of, for other renderings of the same table (the manual page,
// the shell's completion):
// a text of the table in the interface language;
QString cliText(const char* text);
// an option as the help shows it: "-h, --help", "--dpi N";
QString cliOptionLabel(const CliOption& option);
// the options told under the heading of `mode` (a mode without a title continues the section
// before it), in table order;
std::vector<const CliOption*> cliSectionOptions(const CliTable& table, const CliMode& mode);
// the values an option takes (CliOption::values).
QStringList cliOptionValues(const CliOption& option);

// `text` as a whole number in first..last, else CommandLineError naming `option`.
int cliNumber(const QString& option, const QString& text, int first, int last);
