#pragma once
// "quillora-qr --export OUT PROJECT": the project's sheet written to a file without any window.
#include "platform/core/commandline.h"
#include "sheet/core/sheetdocuments.h"

#include <QTextStream>

// Runs the export of the parsed command line (the project is its free argument, the key of a
// project enciphered by its user comes from QUILLORA_KEY). With --verify the written picture is
// read back and its QR codes checked, one line each on `out`. Returns the process exit code:
// 0 done, 1 failed (the reason, naming the file, on `err`), 3 written but a QR code does not
// read. Needs a QGuiApplication for fonts.
int runExportCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);

// The page of imposed copies that --layout (the fill mode), --page, --landscape and --margins
// ask for; what is not given comes from `defaults` (portrait unless --landscape). Throws
// CommandLineError for a value it cannot use.
PageImposition impositionOf(const CommandLine& line, const PageImposition& defaults);

// The page of the label product --stock names (its paper, its labels), with --start and
// --outlines. Throws CommandLineError for an unknown product or a page option beside it.
PageImposition stockImpositionOf(const CommandLine& line);

// The print shop's options of a PDF: --bleed MM (0 to 5), --crop-marks, and --duplex long|short,
// which goes with --back. Throws CommandLineError for a value it cannot use, or for any of them
// (and --back) beside an output that is no PDF (`toPdf` false).
PressOptions pressOptionsOf(const CommandLine& line, bool toPdf);

// Whether the line asks for a page of copies (--layout or --stock); --start and --outlines
// belong to such a page only.
void checkPageOptions(const CommandLine& line);
