#pragma once
// A QR symbol from the command line, made by the same payload builder and encoder as the
// editor, for scripts and quick checks; needs no display.
//
//   quillora-qr --qr KIND [--set txNN=VALUE]... [--combo N] [--module N] [--margin N]
//               [--level L|M|Q|H] [--fg RRGGBB] [--bg RRGGBB]
//               (-o OUT.png [--verify] | --print-payload)
#include "platform/core/commandline.h"
#include "platform/core/controlprops.h"

#include <QTextStream>

// The symbol a QR command line wrote: its fields (the composed payload in tx1), the file, and
// whether the line asked for the file to be checked (--verify).
struct QrWrittenSymbol {
    QrFields fields;
    QString output;
    bool verify = false;
};

// Runs the QR writer with the options of the parsed command line. Writes the PNG file, or the
// composed payload to `out`; messages go to `err`. Returns the process exit code: 0 on success,
// 1 when the symbol cannot be made or written. A bad option value throws CommandLineError.
// --verify is not acted on here (checking needs the scan check of the GUI part); `written`, when
// given, receives what was written so that a caller can check it.
int runQrCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);
int writeQrCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err,
                       QrWrittenSymbol* written);
