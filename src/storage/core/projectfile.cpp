#include "storage/core/projectfile.h"

#include "storage/core/cipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace storage {

namespace {

QString damaged(const QString& fileName, const QString& why) {
    return QCoreApplication::translate("ProjectFile", "Файл проекта «%1» повреждён: %2.")
        .arg(QDir::toNativeSeparators(fileName), why);
}

} // namespace

ProjectFileRead decodeProjectFile(const QByteArray& fileBytes, const QByteArray& key,
                                  const QString& fileName) {
    ProjectFileRead result;
    Deciphered d = decipherProject(fileBytes, key);
    if (d.status == DecipherStatus::WrongKey) {
        result.status = ReadStatus::WrongKey;
        return result;
    }
    if (d.status == DecipherStatus::TooLarge) {
        result.error = damaged(fileName, QCoreApplication::translate(
                                             "ProjectFile", "распакованные данные слишком велики"));
        return result;
    }
    ProjectStreamResult decoded = decodeProjectStream(d.plain);
    if (!decoded.project) {
        result.error = damaged(fileName, decoded.error);
        return result;
    }
    result.status = ReadStatus::Ok;
    result.project = std::move(decoded.project);
    result.plain = std::move(d.plain);
    return result;
}

ProjectFileRead readProjectFile(const QString& path, const QByteArray& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ProjectFileRead result;
        result.status = ReadStatus::CannotOpen;
        result.error =
            QCoreApplication::translate("ProjectFile", "Не удалось открыть файл «%1»: %2.")
                .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    return decodeProjectFile(file.readAll(), key, path);
}

QByteArray encodeProjectFile(QByteArray stream, const QByteArray& key, std::int64_t checkValue) {
    appendTrailer(stream, checkValue);
    return encipherProject(stream, key);
}

QString writeProjectFile(const QString& path, const QByteArray& fileBytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(fileBytes) == fileBytes.size() &&
        file.commit())
        return QString();
    const QString reason = file.errorString();
    file.cancelWriting();
    return QCoreApplication::translate("ProjectFile", "Не удалось записать файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace storage
