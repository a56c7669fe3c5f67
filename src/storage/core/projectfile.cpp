#include "storage/core/projectfile.h"

#include "storage/core/cipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace storage {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString damaged(const QString& fileName, const QString& why) {
    return QCoreApplication::translate("ProjectFile", "Файл проекта «%1» повреждён: %2.")
        .arg(native(fileName), why);
}

ProjectFileRead refused(ReadStatus status, const QString& error) {
    ProjectFileRead result;
    result.status = status;
    result.error = error;
    return result;
}

// The first bytes of the plain stream of `fileBytes` under `key`: at most the plain bytes of
// the file's first cipher block, however far they unpack.
QByteArray plainPrefix(const QByteArray& fileBytes, const QByteArray& key) {
    QByteArray block = fileBytes.left(kKeyTableSize);
    applyKeyTable(block.data(), block.size(), makeKeyTable(key));
    QByteArray plain;
    RunUnpacker unpacker(plain, 4 * kKeyTableSize, 4 * kKeyTableSize);
    unpacker.feed(reinterpret_cast<const std::uint8_t*>(block.constData()), block.size());
    unpacker.finish();
    return plain;
}

// One String of the stream's header, possibly cut off by the end of `in`: a plausible length
// and UTF-8 text. False when it cannot be the start of a project stream.
bool plausibleString(ByteReader& in, bool& cutOff) {
    if (in.remaining() < 4) {
        cutOff = true;
        return true;
    }
    const std::int32_t count = in.i32();
    if (count < 0 || count > 4096)
        return false;
    const qsizetype present = std::min<qsizetype>(count, in.remaining());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(in.take(present), present));
    if (utf8.hasError())
        return false;
    cutOff = present < count;
    return true;
}

// True when the plain bytes begin as a project stream does: the title and start-node Strings,
// then the thumbnail's component record with its "TPF0" signature, as far as they are present.
// Under a wrong key the deciphered bytes are noise and practically never pass this.
bool startsAsProjectStream(const QByteArray& plain) {
    ByteReader in(plain);
    bool cutOff = false;
    for (int field = 0; field < 2; ++field) {
        if (!plausibleString(in, cutOff))
            return false;
        if (cutOff)
            return true;
    }
    if (in.remaining() < 12)
        return true;
    const std::int64_t size = in.i64();
    return size >= 4 && QByteArray(in.take(4), 4) == "TPF0";
}

ProjectFileRead decodeClassic(const QByteArray& fileBytes, const QByteArray& key,
                              const QString& fileName) {
    ProjectFileRead result;
    Deciphered d = decipherProject(fileBytes, key);
    if (d.status == DecipherStatus::WrongKey) {
        if (fileBytes.isEmpty())
            return refused(ReadStatus::Cut, damaged(fileName, QCoreApplication::translate(
                                                                  "ProjectFile", "файл пуст")));
        if (!key.isEmpty() && startsAsProjectStream(plainPrefix(fileBytes, key)))
            return refused(
                ReadStatus::Cut,
                damaged(fileName, QCoreApplication::translate("ProjectFile",
                                                              "файл обрывается или испорчен "
                                                              "(не сходится контрольная запись)")));
        result.status = ReadStatus::WrongKey;
        return result;
    }
    if (d.status == DecipherStatus::TooLarge)
        return refused(
            ReadStatus::Damaged,
            damaged(fileName, QCoreApplication::translate("ProjectFile",
                                                          "распакованные данные слишком велики")));
    ProjectStreamResult decoded = decodeProjectStream(d.plain);
    if (!decoded.project)
        return refused(ReadStatus::Damaged, damaged(fileName, decoded.error));
    result.status = ReadStatus::Ok;
    result.project = std::move(decoded.project);
    result.plain = std::move(d.plain);
    return result;
}

ProjectFileRead decodeSealed(const QByteArray& fileBytes, const QByteArray& key,
                             const QString& fileName, const SealKey* known) {
    Unsealed u = unsealBytes(fileBytes, key, known);
    ProjectFileRead result;
    switch (u.status) {
    case UnsealStatus::Ok:
        // The classic bytes inside were written with the same key; anything else is damage.
        result = decodeClassic(u.inner, key, fileName);
        wipeBytes(u.inner);
        if (result.status == ReadStatus::WrongKey || result.status == ReadStatus::Cut)
            result = refused(
                ReadStatus::Damaged,
                damaged(fileName, QCoreApplication::translate(
                                      "ProjectFile", "содержимое защищённого файла не читается")));
        break;
    case UnsealStatus::WrongKey: result.status = ReadStatus::WrongKey; break;
    case UnsealStatus::Damaged:
        result = refused(ReadStatus::Damaged, damaged(fileName, u.why));
        break;
    case UnsealStatus::UnknownVersion:
        result = refused(ReadStatus::Damaged,
                         QCoreApplication::translate("ProjectFile",
                                                     "Файл «%1» защищён форматом версии %2, "
                                                     "который эта программа не знает: откройте "
                                                     "его более новой версией.")
                             .arg(native(fileName))
                             .arg(u.version));
        break;
    case UnsealStatus::NoMemory:
        result = refused(ReadStatus::CannotOpen,
                         QCoreApplication::translate("ProjectFile",
                                                     "Не хватает памяти, чтобы вычислить ключ "
                                                     "защищённого файла «%1».")
                             .arg(native(fileName)));
        break;
    }
    result.sealed = true;
    return result;
}

} // namespace

ProjectFileRead decodeProjectFile(const QByteArray& fileBytes, const QByteArray& key,
                                  const QString& fileName, const SealKey* known) {
    return looksSealed(fileBytes) ? decodeSealed(fileBytes, key, fileName, known)
                                  : decodeClassic(fileBytes, key, fileName);
}

ProjectFileRead readProjectFile(const QString& path, const QByteArray& key, const SealKey* known) {
    const QFileInfo info(path);
    // Opening a pipe would wait for a writer for ever, and a device never ends: only regular
    // files are read, and only up to a size that memory can take.
    if (info.exists() && !info.isFile())
        return refused(ReadStatus::CannotOpen,
                       QCoreApplication::translate(
                           "ProjectFile", "«%1» не является файлом проекта: это папка, канал или "
                                          "устройство.")
                           .arg(native(path)));
    const auto tooLarge = [&](qint64 size) {
        return refused(ReadStatus::CannotOpen,
                       QCoreApplication::translate(
                           "ProjectFile", "Файл «%1» слишком велик для проекта: %2 МБ (допускается "
                                          "не более %3 МБ).")
                           .arg(native(path))
                           .arg(size >> 20)
                           .arg(kMaxProjectFileSize >> 20));
    };
    if (info.size() > kMaxProjectFileSize)
        return tooLarge(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(
            ReadStatus::CannotOpen,
            QCoreApplication::translate("ProjectFile", "Не удалось открыть файл «%1»: %2.")
                .arg(native(path), file.errorString()));
    // A file that grew since it was looked at is still read only up to the limit.
    const QByteArray bytes = file.read(std::min(file.size(), kMaxProjectFileSize) + 1);
    if (bytes.size() > kMaxProjectFileSize)
        return tooLarge(bytes.size());
    return decodeProjectFile(bytes, key, path, known);
}

QByteArray encodeProjectFile(QByteArray stream, const QByteArray& key, std::int64_t checkValue) {
    appendTrailer(stream, checkValue);
    return encipherProject(stream, key);
}

QString writeProjectFile(const QString& path, const QByteArray& fileBytes,
                         const FileWriter& writer) {
    return writer.write(path, fileBytes);
}

} // namespace storage
