/*
 * Reads and writes settings files straight on disk, past the program's own store, and restarts the
 * main window on the same data folder.
 */
#include "prefsfixture.h"

#include "prefs/core/settingfile.h"

#include <QDir>
#include <QFile>

QString PrefsFixture::settingPath(const QString& name) const {
    return platform->dataFolder() + QLatin1Char('/') + name;
}

QByteArray PrefsFixture::settingBytes(const QString& name) const {
    QFile f(settingPath(name));
    // The marker tells a missing file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void PrefsFixture::writeSetting(const QString& name, const QString& text) {
    writeRaw(name, encodeSettingValue(text));
}

void PrefsFixture::writeRaw(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(platform->dataFolder());
    QFile f(settingPath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void PrefsFixture::restart() {
    // The old window is destroyed before the new one exists, so the two never use the data folder
    // at once.
    form.reset();
    form = std::make_unique<TForm1>(*platform);
    form->show();
    x().ProjectCommand(0);
}
