#pragma once
// A QR symbol from the command line, made by the same payload builder and encoder as the
// editor, for scripts and quick checks; needs no display.
//
//   quillora-qr --qr KIND [--set txNN=VALUE]... [--combo N] [--module N] [--margin N]
//               [--level L|M|Q|H] [--fg RRGGBB] [--bg RRGGBB] (-o OUT.png | --print-payload)
#include "platform/core/commandline.h"

#include <QTextStream>

// Runs the QR writer with the options of the parsed command line. Writes the PNG file, or the
// composed payload to `out`; messages go to `err`. Returns the process exit code: 0 on success,
// 1 when the symbol cannot be made or written. A bad option value throws CommandLineError.
int runQrCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);
