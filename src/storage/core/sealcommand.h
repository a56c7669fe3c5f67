#pragma once
// Moving a project between its two forms on the command line: --seal writes it sealed under the
// key in QUILLORA_KEY, --unseal writes the classic form back (enciphered with that same key).
#include "platform/core/commandline.h"
#include "platform/core/filewriter.h"
#include "storage/core/sealedfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextStream>

namespace storage {

// Writes the project `in` sealed as `out` under `key`. `in` is read with the first of `inKeys`
// that fits it (a classic file under another key is enciphered with `key` first). Returns an
// empty string on success, else the reason; `out` is then left as it was.
QString sealProjectFile(const QString& in, const QString& out, const QByteArray& key,
                        const QList<QByteArray>& inKeys, SealLimits limits,
                        const FileWriter& writer = systemFileWriter());
// Writes the sealed project `in` as the classic file `out`, enciphered with `key`: the same
// bytes the editor would have written without the seal.
QString unsealProjectFile(const QString& in, const QString& out, const QByteArray& key,
                          const FileWriter& writer = systemFileWriter());

// The runners of --seal and --unseal: exit code 0 when written, 1 with the reason on `err`.
int runSealCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);
int runUnsealCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);

} // namespace storage
