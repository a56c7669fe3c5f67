#pragma once
// The merge without a window, a form of the export on the program's command line:
//
//   quillora-qr --export OUT PROJECT --merge DATA.csv [--delimiter ,|;|tab]
//               [--encoding utf-8|windows-1251] [--dpi N] [--layout N] [--page PAPER]
//               [--landscape] [--margins T,L,R,B] [--verify] [--photo ELEMENT=COLUMN]...
//
// An OUT with fields ("cards/{Фамилия}_{#}.png") writes one file per row; a plain ".pdf" gets
// every row imposed on its pages as printing lays them out (by default A4, 0.5 cm margins, as many
// copies as fit; the page options are those of the export's imposed page). Rows whose card
// cannot be drawn are reported on standard error with their number and reason and left out; the
// run goes on. With --verify every card's QR codes are read back as they were put out.
// --photo makes a picture element (named as the project tree names it) show each row's picture
// from a column, as the project's side file may too. On a terminal, a long run shows a progress
// line on standard error.
#include "merge/core/csvformat.h"
#include "merge/core/mergeoutput.h"
#include "platform/core/commandline.h"

#include <QByteArray>
#include <QTextStream>

struct MergeCommand {
    QString data;
    QString out;
    QString project;
    PageImposition page = defaultMergeImposition(); // the PDF of every row
    double dpi = SheetDpi;                          // pictures one per row
    PressOptions press; // PDF files one per row (the PDF of every row has it in `page`)
    QString back;       // the back's project; empty: none
    CsvDialect dialect;
    QString sheet;       // the spreadsheet's sheet; empty for the first
    QByteArray key;      // the user's project key; empty for the default one
    bool verify = false; // read every card's QR codes back (the scan check)
    std::vector<PictureColumn> photos; // --photo ELEMENT=COLUMN, in the order given
    bool progress = false;             // a progress line on standard error (a terminal)
};

// Exit codes of the merge.
enum MergeExit {
    MergeDone = 0,         // every row has its card
    MergeUnreadable = 1,   // the project or the data cannot be read, or the output not written
    MergeBadArguments = 2, // the command line is wrong
    MergeRowsFailed = 3,   // done, but some rows gave no card or a QR code that does not read
};

// The merge a parsed command line asks for (the key from QUILLORA_KEY). Throws
// CommandLineError for values it cannot use.
MergeCommand mergeCommandOf(const CommandLine& line);

// Runs the merge; a summary goes to `out`, warnings and errors to `err`. Returns a MergeExit.
int runMergeCommand(const MergeCommand& command, QTextStream& out, QTextStream& err);

// The two together, as the command line's runner (needs a QGuiApplication for fonts).
int runMergeCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);
