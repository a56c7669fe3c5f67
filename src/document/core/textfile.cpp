/*
 * Reads and writes the text of text elements, normalising encoding and line ends on the way in.
 * Reading checks the size, loads the bytes and then decodes them; writing encodes first and passes
 * the result to the system file writer. Both report failure through an error string that the
 * caller must supply, since it is written without a null check.
 */
#include "document/core/textfile.h"

#include "platform/core/filewriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

QString decodeTextFile(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error, so such a file also takes
    // the fallback.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder cp1251("windows-1251");
        text = cp1251.isValid() ? cp1251.decode(bytes) : QString::fromLatin1(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Pairs go first; replacing single carriage returns first would turn each CRLF into two line
    // feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QByteArray encodeTextFile(const QString& text) {
    QByteArray out = text.toUtf8();
    if (!out.isEmpty() && !out.endsWith('\n'))
        out.append('\n');
    return out;
}

std::optional<QString> readTextFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("TextFile", "Не удалось открыть файл \"%1\": %2")
                     .arg(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > kMaxTextFileBytes) {
        *error = QCoreApplication::translate(
                     "TextFile", "Файл \"%1\" слишком большой для надписи (больше 10 МБ)")
                     .arg(path);
        return std::nullopt;
    }
    // One extra byte reveals a file that has grown past the limit since the size check.
    const QByteArray bytes = file.read(kMaxTextFileBytes + 1);
    if (bytes.size() > kMaxTextFileBytes || file.error() != QFile::NoError) {
        *error = QCoreApplication::translate("TextFile", "Не удалось прочитать файл \"%1\": %2")
                     .arg(path, file.errorString());
        return std::nullopt;
    }
    return decodeTextFile(bytes);
}

bool writeTextFile(const QString& path, const QString& text, QString* error) {
    *error = systemFileWriter().write(path, encodeTextFile(text));
    return error->isEmpty();
}
