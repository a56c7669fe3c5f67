#pragma once
// "quillora-qr --qr … -o FILE --verify": the QR writer of the command line, then the written file
// read back and checked by the scan check as a new element would show it.
#include "platform/core/commandline.h"

#include <QTextStream>

// Writes the symbol as the QR mode does; with --verify reads the file back and prints
// "OK FILE" or "FAIL FILE: reason" on `out`. Returns 0, 1 (not made or not written, or not read
// back) or 3 (written, but it does not scan).
int runQrVerifyCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);
