#pragma once
// What the manual page tells beyond the option table: its section headings, the program's
// one-line summary, the exit codes, the environment, the files and examples. The texts are marked
// QT_TRANSLATE_NOOP("ProgramManual", ...) and read with programManualText(), so the page is
// written in either interface language. The options themselves come from programCommandLine().
#include <QString>
#include <span>

// One entry of a list: a term in bold (a code, a variable, a path, a command) and what it means.
// In the terms of the files, @DATADIR@ and @LIBDIR@ stand for the installation's folders.
struct ManualEntry {
    const char* term;
    const char* text;
};

// A section of the manual page after the options.
struct ManualSection {
    const char* heading;
    std::span<const ManualEntry> entries;
    bool literalTerms; // the terms are commands, shown as typed
};

struct ProgramManual {
    const char* nameHeading;
    const char* summary; // the line after the program's name in the NAME section
    const char* synopsisHeading;
    const char* descriptionHeading;
    const char* usage; // the paragraph after the program's own description
    const char* optionsHeading;
    std::span<const ManualSection> sections;
};

const ProgramManual& programManual();

// A text of the manual in the interface language.
QString programManualText(const char* text);
