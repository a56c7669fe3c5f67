#pragma once
// Project and checkpoint files on disk: the project stream with its trailer, packed and
// enciphered (cipher.h). Reading decodes the whole file into a ProjectStream before anyone
// touches the project; writing goes through a temporary file that replaces the old one only
// when everything was written.
#include "storage/core/projectstream.h"

namespace storage {

enum class ReadStatus { Ok, CannotOpen, WrongKey, Damaged };

struct ProjectFileRead {
    ReadStatus status = ReadStatus::Damaged;
    std::optional<ProjectStream> project;
    QByteArray plain; // the deciphered stream, trailer included (when the key fitted)
    QString error;    // a message naming the file and the problem (not for WrongKey)
};

// Buffer entry point: decipher, unpack, check the trailer and decode the project stream.
// `fileName` only names the source in messages.
ProjectFileRead decodeProjectFile(const QByteArray& fileBytes, const QByteArray& key,
                                  const QString& fileName);
ProjectFileRead readProjectFile(const QString& path, const QByteArray& key);

// The file bytes for a project stream (trailer appended here).
QByteArray encodeProjectFile(QByteArray stream, const QByteArray& key, std::int64_t checkValue);
// Writes the file; returns an empty string on success, else a message naming the file. The
// previous file stays as it was when anything fails.
QString writeProjectFile(const QString& path, const QByteArray& fileBytes);

} // namespace storage
