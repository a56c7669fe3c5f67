#pragma once
// The key of the command-line modes: a project enciphered or sealed by its user is read with the
// key from the environment variable QUILLORA_KEY, never from an argument (which any user of the
// machine could see in the process list).
#include "storage/core/projectfile.h"

#include <QByteArray>
#include <QString>

namespace storage {

// QUILLORA_KEY, empty when unset.
QByteArray commandLineKey();
// Reads a project with `userKey`, or with the default key when it is empty.
ProjectFileRead readWithCommandLineKey(const QString& path, const QByteArray& userKey);
// Why `read` failed, for standard error: a file whose key does not fit names QUILLORA_KEY.
QString commandLineReadFailure(const ProjectFileRead& read, const QString& path, bool userKeyGiven);

} // namespace storage
