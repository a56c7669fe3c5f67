/*
 * Converts a project file between its classic and sealed forms and runs both conversions from the
 * command line. Either way the project is read into plain bytes, enciphered again under the user's
 * key, and handed to the writer, with a sealing step in between when the result is to be sealed.
 * Failures travel up as translated text, an empty string meaning success, and the runners turn
 * that into an exit code.
 */
#include "storage/core/sealcommand.h"

#include "storage/core/cipher.h"
#include "storage/core/commandlinekey.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace storage {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString noKey() {
    return QCoreApplication::translate("SealCommand",
                                       "Задайте ключ в переменной окружения QUILLORA_KEY.");
}

// The classic bytes of a project read under `key`: the editor's own packing of its stream.
QByteArray classicBytes(ProjectFileRead& read, const QByteArray& key) {
    // Wiping empties read.plain, so this can be called once per read; a second call would encipher
    // nothing.
    QByteArray classic = encipherProject(read.plain, key);
    wipeBytes(read.plain);
    return classic;
}

} // namespace

QString sealProjectFile(const QString& in, const QString& out, const QByteArray& key,
                        const QList<QByteArray>& inKeys, SealLimits limits,
                        const FileWriter& writer) {
    if (key.isEmpty())
        return noKey();
    ProjectFileRead read;
    for (const QByteArray& candidate : inKeys) {
        // An environment variable that is not set arrives here as an empty key and is passed over.
        if (candidate.isEmpty())
            continue;
        read = readProjectFile(in, candidate);
        // Another key can help only against WrongKey, so any other failure ends the search and is
        // reported as it is.
        if (read.status != ReadStatus::WrongKey)
            break;
    }
    if (read.status == ReadStatus::WrongKey)
        return QCoreApplication::translate("SealCommand",
                                           "Ни стандартный ключ, ни ключи из QUILLORA_KEY и "
                                           "QUILLORA_OLD_KEY не подходят к проекту «%1».")
            .arg(native(in));
    if (read.status != ReadStatus::Ok)
        return read.error;
    // The costly derivation waits until the project has been read, and nothing is written if it
    // fails.
    const std::optional<SealKey> sealKey = SealKey::derive(key, limits);
    if (!sealKey)
        return QCoreApplication::translate("SealCommand",
                                           "Не хватает памяти, чтобы вычислить ключ защиты.");
    return writer.write(out, sealBytes(classicBytes(read, key), *sealKey));
}

QString unsealProjectFile(const QString& in, const QString& out, const QByteArray& key,
                          const FileWriter& writer) {
    if (key.isEmpty())
        return noKey();
    ProjectFileRead read = readProjectFile(in, key);
    // A classic file under this key also reads as Ok, so the sealed flag decides whether there is
    // a seal to remove.
    if (read.status == ReadStatus::Ok && !read.sealed)
        return QCoreApplication::translate("SealCommand",
                                           "Проект «%1» не защищён: снимать защиту не с чего.")
            .arg(native(in));
    if (read.status != ReadStatus::Ok)
        return commandLineReadFailure(read, in, true);
    return writer.write(out, classicBytes(read, key));
}

int runSealCommandLine(const CommandLine& line, QTextStream&, QTextStream& err) {
    // The same key seals the output and is one of the candidates for reading the input, after
    // QUILLORA_OLD_KEY and before the default key.
    const QByteArray key = commandLineKey();
    const QString error = sealProjectFile(line.value(u"--seal"_s), line.positional.at(0), key,
                                          {qgetenv("QUILLORA_OLD_KEY"), key, DefaultProjectKey()},
                                          interactiveSealLimits());
    if (error.isEmpty())
        return 0;
    err << "quillora-qr: " << error << '\n';
    return 1;
}

int runUnsealCommandLine(const CommandLine& line, QTextStream&, QTextStream& err) {
    const QString error =
        unsealProjectFile(line.value(u"--unseal"_s), line.positional.at(0), commandLineKey());
    if (error.isEmpty())
        return 0;
    err << "quillora-qr: " << error << '\n';
    return 1;
}

} // namespace storage
