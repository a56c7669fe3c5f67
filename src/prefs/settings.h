#pragma once
// The preferences of the settings folder: read all at start-up, write the group of five, the
// interface themes and the view switches of the "Сервис" menu, and the auxiliary window's
// shared "Ok" handler.
#include "prefs/core/preferences.h"
#include "prefs/core/settingfile.h"

#include <QCoreApplication>
#include <QString>

class Exsystem;

class Settings {
    Q_DECLARE_TR_FUNCTIONS(Settings)

  public:
    explicit Settings(Exsystem& x);
    void SettingsCommand(int code);

    // The standard QR parameters of "qr_size.dat", "qr_bord.dat" and "qr_qual.dat": put on the
    // QR parameter panel's track bars at start-up, taken from them when the user has edited them.
    QrStandardParameters QrStandard;
    // 89 "Modern Blue", 90 "Standart", 91 "Modern Gray".
    int ThemeCode = kThemeModernBlue;

    // ServiceCommand 89, 90, 91: applies a theme and writes the group of five files.
    void applyTheme(int code);
    // ServiceCommand 101, 102, 103: shows or hides the status bar, the rulers or the object tree
    // as their action is checked, and writes the switch's file.
    void applyViewSwitch(int code);
    // ServiceCommand 110, 111, 112: stores the interface language chosen in "Язык" (following
    // the system, Russian, English) and says when it differs from the one in use, which changes
    // at the next start.
    void chooseLanguage(int code);
    // Remembers the work area's zoom in "zoom.dat" (read at start-up with the other files).
    void saveZoom(int percent);
    // The "Ok" buttons of the auxiliary window's message, QR parameter and About panels.
    void BitBtn2Click();

    const QString& folder() const { return store_.folder(); }

  private:
    void readAll();
    void writeGroup();
    void readQrStandard();
    void showLanguageChoice();
    void writeTheme(int code);
    // Runs `work` and afterwards reports, once, files that were replaced by their defaults or
    // could not be written. Nested calls report with the outermost one.
    template <class Work> void reported(Work work) {
        ++depth_;
        work();
        if (--depth_ == 0)
            report();
    }
    void report();

    Exsystem& x_;
    SettingStore store_;
    int depth_ = 0;
};
