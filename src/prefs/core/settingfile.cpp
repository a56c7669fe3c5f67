/*
 * Stores each setting as a small file of its own and always gives the caller a usable value.
 * loadInt() and loadBool() parse the text that load() returns; load() gets it through
 * readExisting() and peek(), which decode the bytes. Where a step finds nothing usable, the
 * default is written back through save() and returned. Replaced files and write errors gather in
 * two lists until the take functions empty them.
 */
#include "prefs/core/settingfile.h"

#include "platform/core/filewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <utility>

QByteArray encodeSettingValue(const QString& text) {
    // The length counts UTF-8 bytes, not characters: "Я" is stored with the length 2.
    const QByteArray utf8 = text.toUtf8();
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(static_cast<qint32>(utf8.size()), out.data());
    return out + utf8;
}

std::optional<QString> decodeSettingValue(const QByteArray& bytes) {
    if (bytes.size() < 4)
        return std::nullopt;
    const qint32 length = qFromLittleEndian<qint32>(bytes.constData());
    // Tested before the upper limit, so a negative length gives an empty text and never reaches
    // fromUtf8().
    if (length < 1)
        return QString();
    // A length of 5 followed by 3 bytes is damaged; bytes beyond the stated length are ignored.
    if (length > kMaxSettingTextBytes || bytes.size() - 4 < length)
        return std::nullopt;
    return QString::fromUtf8(bytes.constData() + 4, length);
}

std::optional<int> parseSettingInt(const QString& text) {
    bool ok = false;
    // Base 10 is explicit: "010" is ten, while "0x10", "89.5", an empty text and a number too
    // large for int give nothing.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> parseSettingBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong whole = t.toLongLong(&ok, 10);
    if (ok)
        return whole != 0;
    const double number = t.toDouble(&ok); // C locale: "0.5"
    if (ok)
        return number != 0.0;
    return std::nullopt;
}

QString SettingStore::pathOf(const QString& name) const {
    return folder_ + QLatin1Char('/') + name;
}

bool SettingStore::save(const QString& name, const QString& text) {
    const QString path = pathOf(name);
    if (!QDir().mkpath(folder_)) {
        writeErrors_ << QCoreApplication::translate("SettingStore", "%1: не удалось создать папку")
                            .arg(folder_);
        return false;
    }
    QString reason;
    // write() returns an empty text on success; anything else counts as a failure, with the cause
    // in `reason`.
    if (!systemFileWriter().write(path, encodeSettingValue(text), &reason).isEmpty()) {
        writeErrors_ << QStringLiteral("%1: %2").arg(path, reason);
        return false;
    }
    return true;
}

// Missing, unopenable and damaged files all give nothing; readExisting() tells a missing one
// apart. The read stops at 4100 bytes, enough for the longest valid value.
std::optional<QString> SettingStore::peek(const QString& name) const {
    QFile file(pathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Anything longer than the longest value is damaged; never read a large file whole.
    return decodeSettingValue(file.read(4 + kMaxSettingTextBytes));
}

std::optional<QString> SettingStore::readExisting(const QString& name, bool* exists) {
    *exists = QFile::exists(pathOf(name));
    return *exists ? peek(name) : std::nullopt;
}

void SettingStore::replace(const QString& name, const QString& fallback) {
    // The name is noted even if the save then fails, so one file can appear in both lists.
    replaced_ << name;
    save(name, fallback);
}

QString SettingStore::load(const QString& name, const QString& fallback) {
    bool exists = false;
    if (std::optional<QString> text = readExisting(name, &exists))
        return *text;
    // Only a file that existed is reported as replaced; a missing one, as at the first start, gets
    // its default silently.
    if (exists)
        replace(name, fallback);
    else
        save(name, fallback);
    return fallback;
}

int SettingStore::loadInt(const QString& name, int fallback, int low, int high) {
    std::optional<int> value = parseSettingInt(load(name, QString::number(fallback)));
    // Reached when the file decodes but holds no integer, such as "abc". A default supplied by
    // load() always parses, so a file is not noted twice.
    if (!value) {
        replace(name, QString::number(fallback));
        value = fallback;
    }
    // The limits apply to the default too, and the file keeps its number: 500 with a range of 1 to
    // 100 returns 100 and stays 500 on disk. `low` must not exceed `high`.
    return std::clamp(*value, low, high);
}

bool SettingStore::loadBool(const QString& name, bool fallback) {
    const std::optional<bool> value = parseSettingBool(load(name, settingBoolText(fallback)));
    if (value)
        return *value;
    replace(name, settingBoolText(fallback));
    return fallback;
}

QStringList SettingStore::takeReplaced() {
    // Returns the list and empties it in one step, so each entry is handed out once.
    return std::exchange(replaced_, {});
}

QStringList SettingStore::takeWriteErrors() {
    return std::exchange(writeErrors_, {});
}
