#pragma once
// The command-line scan check: "quillora-qr --verify PROJECT", and the check of what "--export"
// wrote. One line per visible QR element, "OK <name>" or "FAIL <name>: <reason>".
#include "platform/core/commandline.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>

// Exit codes: every symbol reads, a symbol does not, the input could not be read.
constexpr int kVerifyAllRead = 0;
constexpr int kVerifyUnreadable = 3;
constexpr int kVerifyNoInput = 1;

// Reads `projectPath` with `userKey` (empty: the default key) and checks its sheet as pictures
// and print draw it. Lines go to `out`, a read failure to `err`.
int verifyProject(const QString& projectPath, const QByteArray& userKey, QTextStream& out,
                  QTextStream& err);

// Checks the picture that "--export" wrote to `outPath` from `projectPath`: the file read back
// (for a page, its image1.jpg), so the output's own compression counts.
int verifyExport(const QString& projectPath, const QString& outPath, const QByteArray& userKey,
                 QTextStream& out, QTextStream& err);

// "quillora-qr --verify PROJECT": the project is the free argument, the key of a project
// enciphered by its user comes from QUILLORA_KEY. Needs a QGuiApplication for fonts.
int runVerifyCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);
