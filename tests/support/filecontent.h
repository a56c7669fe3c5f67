#pragma once
// The bytes of a file for comparisons in tests; "<missing>" when it cannot be read, so a
// missing file never equals an empty one. Header-only, for pure and widget tests alike.
#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
