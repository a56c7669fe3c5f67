#pragma once
// Project and checkpoint files on disk: the project stream with its trailer, packed and
// enciphered (cipher.h), and possibly sealed around that (sealedfile.h). Reading decodes the whole
// file into a ProjectStream before anyone touches the project; writing goes through a temporary
// file that replaces the old one only when everything was written.
#include "platform/core/filewriter.h"
#include "storage/core/projectstream.h"
#include "storage/core/sealedfile.h"

namespace storage {

// Largest project file that is read at all: far beyond any project of pictures that a sheet
// shows, and small enough that reading one cannot exhaust memory.
constexpr qint64 kMaxProjectFileSize = qint64(256) << 20;

// CannotOpen: missing, unreadable, not a regular file, or above kMaxProjectFileSize.
// WrongKey: the trailer check failed and nothing in the file looks like a project under the
// key (so it may be enciphered with another key). Cut: the trailer check failed but the file
// is empty, or its beginning reads as a project under the key: it breaks off or is damaged.
// Damaged: the trailer fits but the project stream does not decode, or a sealed file is cut or
// altered. A sealed file reports WrongKey only when its key check says so.
enum class ReadStatus { Ok, CannotOpen, WrongKey, Cut, Damaged };

struct ProjectFileRead {
    ReadStatus status = ReadStatus::Damaged;
    std::optional<ProjectStream> project;
    QByteArray plain;    // the deciphered stream, trailer included (when the key fitted)
    QString error;       // a message naming the file and the problem (not for WrongKey)
    bool sealed = false; // the file is a sealed one
};

// Buffer entry point: decipher, unpack, check the trailer and decode the project stream.
// `fileName` only names the source in messages. A sealed file is opened first with `key` as the
// user's key (`known`: a key derived before, used when it belongs to the file's salt).
ProjectFileRead decodeProjectFile(const QByteArray& fileBytes, const QByteArray& key,
                                  const QString& fileName, const SealKey* known = nullptr);
// Refuses, before reading anything, what is not a regular file (a folder, a pipe, a device)
// and files above kMaxProjectFileSize.
ProjectFileRead readProjectFile(const QString& path, const QByteArray& key,
                                const SealKey* known = nullptr);

// The file bytes for a project stream (trailer appended here).
QByteArray encodeProjectFile(QByteArray stream, const QByteArray& key, std::int64_t checkValue);
// Writes the file through `writer`; returns an empty string on success, else a message naming
// the file. The previous file stays as it was when anything fails.
QString writeProjectFile(const QString& path, const QByteArray& fileBytes,
                         const FileWriter& writer = systemFileWriter());

} // namespace storage
