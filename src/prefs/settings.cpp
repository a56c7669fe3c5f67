#include "prefs/settings.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/platform.h"
#include "prefs/core/language.h"
#include "qr/qrkind.h"
#include "sheet/core/sheetviewmap.h"

#include <QAction>
#include <QGroupBox>
#include <QLocale>
#include <climits>

Settings::Settings(Exsystem& x) : x_(x), store_(x.platform.dataFolder()) {}

void Settings::SettingsCommand(int code) {
    switch (code) {
    case 1: reported([this] { readAll(); }); break;
    case 2: reported([this] { writeGroup(); }); break;
    default: break;
    }
}

void Settings::saveZoom(int percent) {
    reported([this, percent] { store_.save(prefsfile::Zoom, QString::number(percent)); });
}

void Settings::report() {
    const QStringList errors = store_.takeWriteErrors();
    const QStringList replaced = store_.takeReplaced();
    if (!errors.isEmpty()) {
        x_.ServiceCommand(21,
                          tr("Не удалось сохранить настройки:\n") + errors.join(QLatin1Char('\n')));
    } else if (!replaced.isEmpty()) {
        x_.ServiceCommand(20, tr("Файлы настроек были повреждены и заменены "
                                 "значениями по умолчанию: ") +
                                  replaced.join(QStringLiteral(", ")));
    }
}

void Settings::readAll() {
    readQrStandard();
    QAction* assistant = x_.f1.action(QStringLiteral("Action88"));
    assistant->setChecked(store_.loadBool(prefsfile::Assistant, true));
    x_.AssistantCommand(2);
    const int theme = store_.loadInt(prefsfile::Interface, kThemeModernBlue, INT_MIN, INT_MAX);
    ThemeCode = normalizedTheme(theme);
    x_.ServiceCommand(ThemeCode);
    const struct {
        const char* action;
        const QString& file;
        int code;
    } switches[] = {{"Action93", prefsfile::StatusBar, 101},
                    {"Action94", prefsfile::Rulers, 102},
                    {"Action95", prefsfile::Tree, 103}};
    for (const auto& s : switches) {
        x_.f1.action(QLatin1String(s.action))->setChecked(store_.loadBool(s.file, true));
        x_.ServiceCommand(s.code);
    }
    // Damaged text gives the default zoom; a number out of range the nearest zoom there is. The
    // work area keeps showing the sheet from its top-left corner.
    x_.f1.setZoom(store_.loadInt(prefsfile::Zoom, kZoomDefault, kZoomMin, kZoomMax), QPoint(0, 0));
    showLanguageChoice();
}

namespace {

// The actions of the "Язык" menu, in the order of ServiceCommand 110, 111, 112.
constexpr struct {
    LanguageChoice choice;
    const char* action;
} kLanguageActions[] = {{LanguageChoice::System, "LanguageSystem1"},
                        {LanguageChoice::Russian, "LanguageRussian1"},
                        {LanguageChoice::English, "LanguageEnglish1"}};

} // namespace

// The language file is only read here: without it the program follows the system, and it is
// written only when the user chooses.
void Settings::showLanguageChoice() {
    const LanguageChoice stored = storedLanguageChoice(store_.folder());
    for (const auto& l : kLanguageActions)
        if (l.choice == stored)
            x_.f1.action(QLatin1String(l.action))->setChecked(true); // the group unchecks the rest
}

void Settings::chooseLanguage(int code) {
    if (code < 110 || code > 112)
        return;
    const auto& chosen = kLanguageActions[code - 110];
    x_.f1.action(QLatin1String(chosen.action))->setChecked(true);
    reported([&] { store_.save(prefsfile::Language, languageChoiceText(chosen.choice)); });
    const QString language = interfaceLanguage(chosen.choice, QLocale::system().uiLanguages());
    if (language != runningLanguage())
        x_.ServiceCommand(20, tr("Язык интерфейса сменится при следующем запуске программы."));
}

// Each value is kept within its track bar's range; the current value is the default.
void Settings::readQrStandard() {
    QrStandardParameters& q = QrStandard;
    q.size = store_.loadInt(prefsfile::QrSize, q.size, kQrSizeRange.low, kQrSizeRange.high);
    q.border =
        store_.loadInt(prefsfile::QrBorder, q.border, kQrBorderRange.low, kQrBorderRange.high);
    q.quality =
        store_.loadInt(prefsfile::QrQuality, q.quality, kQrQualityRange.low, kQrQualityRange.high);
    x_.qr().showTrackBarValues(q.size, q.border, q.quality);
}

// The standard values, not the track bars: those show the selected QR element's own parameters
// except while "Параметры QR кода" edits the standard, whose "Ok" copies them here first.
void Settings::writeGroup() {
    store_.save(prefsfile::Interface, QString::number(ThemeCode));
    store_.save(prefsfile::Assistant,
                settingBoolText(x_.f1.action(QStringLiteral("Action88"))->isChecked()));
    store_.save(prefsfile::QrSize, QString::number(QrStandard.size));
    store_.save(prefsfile::QrBorder, QString::number(QrStandard.border));
    store_.save(prefsfile::QrQuality, QString::number(QrStandard.quality));
}

// The panel in front decides what its "Ok" finishes. The QR parameter panel ends the editing of
// the standard parameters (and writes them when they were edited); the message and About panels
// have nothing to finish. Every one hides the window.
void Settings::BitBtn2Click() {
    if (x_.f2.currentPanel() == x_.f2.GroupBox12)
        x_.qr().BitBtn2Click();
    else
        x_.ServiceCommand(10);
}
