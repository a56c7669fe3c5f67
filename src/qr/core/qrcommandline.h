#pragma once
// A QR symbol from the command line, made by the same payload builder and encoder as the
// editor, for scripts and quick checks; needs no display.
//
//   quillora-qr --qr KIND [--set txNN=VALUE]... [--combo N] [--module N] [--margin N]
//               [--level L|M|Q|H] [--fg RRGGBB] [--bg RRGGBB]
//               (-o OUT.png [--verify] | --print-payload)
#include <QStringList>
#include <QTextStream>

// Whether the program's arguments ask for the command-line QR writer.
bool isQrCommandLine(const QStringList& args);

// Runs the QR writer with the program's arguments (without the program name). Writes the PNG
// file, or the composed payload to `out`; messages go to `err`. With --verify the written file is
// read back and checked ("OK FILE" or "FAIL FILE: reason" on `out`). Returns the process exit
// code: 0 on success, 2 for bad arguments, 1 when the symbol cannot be made or written, 3 when
// it was written but does not scan.
int runQrCommandLine(const QStringList& args, QTextStream& out, QTextStream& err);
