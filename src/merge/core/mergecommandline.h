#pragma once
// The merge without a window:
//
//   quillora-qr --merge DATA.csv --export OUT PROJECT [--layout N] [--page A4|A5|A3|Letter|Legal]
//               [--landscape] [--margins T,L,R,B] [--delimiter ,|;|tab] [--encoding
//               utf-8|windows-1251]
//
// An OUT with fields ("cards/{Фамилия}_{#}.png") writes one file per row; a plain ".pdf" gets
// every row imposed on its pages. Rows whose card cannot be drawn are reported on standard error
// with their number and reason and left out; the run goes on.
#include "merge/core/mergeoutput.h"

#include <QByteArray>
#include <QStringList>
#include <QTextStream>
#include <variant>

struct MergeCommand {
    QString data;
    QString out;
    QString project;
    ImposedPage page;
    CsvDialect dialect;
    QByteArray key; // the user's project key; empty for the default one
};

// Exit codes of the merge.
enum MergeExit {
    MergeDone = 0,         // every row has its card
    MergeUnreadable = 1,   // the project or the data cannot be read, or the output not written
    MergeBadArguments = 2, // the command line is wrong
    MergeRowsFailed = 3,   // done, but some rows gave no card
};

// Whether the program's arguments ask for a merge.
bool isMergeCommandLine(const QStringList& args);
// The merge asked for by the program's arguments (without the program name), or a message.
std::variant<MergeCommand, QString> parseMergeCommandLine(const QStringList& args);

// Runs the merge; a summary goes to `out`, warnings and errors to `err`. Returns a MergeExit.
int runMergeCommand(const MergeCommand& command, QTextStream& out, QTextStream& err);
