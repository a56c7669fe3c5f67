/*
 * Reads a project with the key from the environment and, when that fails, picks the message that
 * tells the user what to do about the key. The key is fetched first, then handed to the read, and
 * whether it was empty decides the wording of a failure.
 */
#include "storage/core/commandlinekey.h"

#include "storage/core/projectkey.h"

#include <QCoreApplication>
#include <QDir>

namespace storage {

QByteArray commandLineKey() {
    // A variable set to an empty text gives the same empty result as an unset one, so both lead to
    // the default key.
    return qgetenv("QUILLORA_KEY");
}

ProjectFileRead readWithCommandLineKey(const QString& path, const QByteArray& userKey) {
    return readProjectFile(path, userKey.isEmpty() ? DefaultProjectKey() : userKey);
}

QString commandLineReadFailure(const ProjectFileRead& read, const QString& path,
                               bool userKeyGiven) {
    const QString file = QDir::toNativeSeparators(path);
    // The text arrives here as a variable, which the translation tools cannot extract; hence
    // QT_TRANSLATE_NOOP around each literal below, with the same context.
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("SheetOutput", text);
    };
    // Failures unrelated to the key keep their own message when they have one.
    if (read.status != ReadStatus::WrongKey)
        return read.error.isEmpty()
                   ? translated(
                         QT_TRANSLATE_NOOP("SheetOutput", "Не удалось прочитать проект «%1»."))
                         .arg(file)
                   : read.error;
    if (read.sealed)
        return userKeyGiven
                   ? translated(QT_TRANSLATE_NOOP(
                                    "SheetOutput",
                                    "Ключ из переменной QUILLORA_KEY не подходит к защищённому "
                                    "проекту «%1»."))
                         .arg(file)
                   : translated(
                         QT_TRANSLATE_NOOP("SheetOutput",
                                           "Проект «%1» под надёжной защитой: задайте его ключ в "
                                           "переменной окружения QUILLORA_KEY."))
                         .arg(file);
    // Without a seal, a wrong key and a damaged file look alike, so the message names both.
    return userKeyGiven
               ? translated(
                     QT_TRANSLATE_NOOP(
                         "SheetOutput",
                         "Ключ из переменной QUILLORA_KEY не подходит к проекту «%1», или файл "
                         "повреждён."))
                     .arg(file)
               : translated(
                     QT_TRANSLATE_NOOP(
                         "SheetOutput",
                         "Файл «%1» не читается как проект: он зашифрован ключом пользователя "
                         "(задайте этот ключ в переменной окружения QUILLORA_KEY), повреждён или "
                         "не "
                         "является файлом проекта."))
                     .arg(file);
}

} // namespace storage
