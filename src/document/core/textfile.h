#pragma once
// Text files of text elements. Files are read as UTF-8; a file that is not valid UTF-8 is read
// as Windows-1251 so that old Cyrillic files load correctly. Written files are UTF-8 with a line
// feed after every line.
#include <QByteArray>
#include <QString>
#include <optional>

constexpr qint64 kMaxTextFileBytes = 10 * 1024 * 1024;

QString decodeTextFile(const QByteArray& bytes);
QByteArray encodeTextFile(const QString& text);
// Reads and decodes a text file; on failure returns nothing and a reason in `error`.
std::optional<QString> readTextFile(const QString& path, QString* error);
// Writes through a temporary file renamed into place; the old file stays when writing fails.
bool writeTextFile(const QString& path, const QString& text, QString* error);
