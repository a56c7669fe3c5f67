#pragma once
// The settings files of the data folder. Each file holds one text value: a 32-bit signed
// little-endian byte count followed by that many bytes of UTF-8, nothing else. The value "89" is
// the six bytes 02 00 00 00 38 39. Integers are decimal text; booleans are written "-1" (on) and
// "0" (off) and read from any number (non-zero is on) or the words True and False in any case.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Longest text a settings file may hold; a longer length field marks the file as damaged.
constexpr int kMaxSettingTextBytes = 4096;

QByteArray encodeSettingValue(const QString& text);
// The text of a file's bytes; nothing when the bytes are shorter than the length field says or
// the length is beyond kMaxSettingTextBytes. A length below 1 reads as an empty text.
std::optional<QString> decodeSettingValue(const QByteArray& bytes);

std::optional<int> parseSettingInt(const QString& text);
std::optional<bool> parseSettingBool(const QString& text);
inline QString settingBoolText(bool on) {
    return on ? QStringLiteral("-1") : QStringLiteral("0");
}

// One settings folder. Reading never fails: a missing file is created with its default, a
// damaged one is replaced by its default, and what went wrong is collected for one report.
class SettingStore {
  public:
    explicit SettingStore(QString folder) : folder_(std::move(folder)) {}

    const QString& folder() const { return folder_; }
    QString pathOf(const QString& name) const;

    // Creates the folder when missing and writes the file through a temporary file renamed into
    // place, so a failed write leaves the previous file as it was.
    bool save(const QString& name, const QString& text);
    // The file's text; a missing file is written with `fallback`, which is returned.
    QString load(const QString& name, const QString& fallback);
    // The file as an integer kept within [low, high]; damaged text is replaced by `fallback`.
    int loadInt(const QString& name, int fallback, int low, int high);
    bool loadBool(const QString& name, bool fallback);
    // The file's text without writing anything: nothing when it is missing or damaged.
    std::optional<QString> peek(const QString& name) const;

    // Files replaced by their defaults and write failures since the last take.
    QStringList takeReplaced();
    QStringList takeWriteErrors();

  private:
    std::optional<QString> readExisting(const QString& name, bool* exists);
    void replace(const QString& name, const QString& fallback);

    QString folder_;
    QStringList replaced_;
    QStringList writeErrors_;
};
