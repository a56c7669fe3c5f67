#pragma once
// The editor fixture with access to the settings files of its data folder, and a restart: a fresh
// main window on the same data folder, as the next start of the program.
#include "support/editorfixture.h"

#include <QByteArray>
#include <QString>

class PrefsFixture : public EditorFixture {
  protected:
    QString settingPath(const QString& name) const;
    QByteArray settingBytes(const QString& name) const;
    // Writes a settings file as the program does (length and UTF-8 text).
    void writeSetting(const QString& name, const QString& text);
    void writeRaw(const QString& name, const QByteArray& bytes);
    void restart();
};
