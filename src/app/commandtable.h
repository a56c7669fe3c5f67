#pragma once
// The command table: every action of the main window as one row of data. The actions, and the
// tool buttons and menu items that carry them, are made from these rows; each row's effect is a
// one-line call of a command procedure with its code.
#include <QString>
#include <span>

class Exsystem;

enum CommandFlags : unsigned {
    cfNone = 0,
    cfCheckable = 1,
    cfChecked = 2,
    cfDisabled = 4,
};

// The captions, hints, dialog captions and filters of the rows are marked with
// QT_TRANSLATE_NOOP("CommandTable", ...); tableText() gives them in the interface language.
const char* const kCommandTableContext = "CommandTable";
QString tableText(const char* text);

struct CommandRow {
    const char* name;
    const char* category;
    const char* caption;
    const char* hint;
    const char* shortcut; // QKeySequence portable text, "" for none
    int image;            // index into the image list, -1 for none
    void (*effect)(Exsystem&);
    unsigned flags = cfNone;
};

std::span<const CommandRow> commandTable();

// File dialogs that belong to actions (caption, filter, default extension).
struct FileActionRow {
    const char* name;
    bool save;
    const char* caption;
    const char* filter;
    const char* defaultSuffix;
    void (*accept)(Exsystem&); // what an accepted dialog runs; nullptr for none
    bool multiple = false;     // several files may be chosen (the first one counts)
};

std::span<const FileActionRow> fileActionTable();
const FileActionRow* findFileAction(const char* name);
