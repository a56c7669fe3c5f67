#include "prefs/settings.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/platform.h"

#include <QAction>
#include <climits>

Settings::Settings(Exsystem& x) : x_(x), store_(x.platform.dataFolder()) {}

void Settings::SettingsCommand(int code) {
    switch (code) {
    case 1: reported([this] { readAll(); }); break;
    case 2: reported([this] { writeGroup(); }); break;
    default: break;
    }
}

void Settings::report() {
    const QStringList errors = store_.takeWriteErrors();
    const QStringList replaced = store_.takeReplaced();
    if (!errors.isEmpty()) {
        x_.ServiceCommand(21, QStringLiteral("Не удалось сохранить настройки:\n") +
                                  errors.join(QLatin1Char('\n')));
    } else if (!replaced.isEmpty()) {
        x_.ServiceCommand(20, QStringLiteral("Файлы настроек были повреждены и заменены "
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
}

// Each value is kept within its track bar's range; the current value is the default.
void Settings::readQrStandard() {
    QrStandardParameters& q = QrStandard;
    q.size = store_.loadInt(prefsfile::QrSize, q.size, kQrSizeRange.low, kQrSizeRange.high);
    q.border =
        store_.loadInt(prefsfile::QrBorder, q.border, kQrBorderRange.low, kQrBorderRange.high);
    q.quality =
        store_.loadInt(prefsfile::QrQuality, q.quality, kQrQualityRange.low, kQrQualityRange.high);
}

void Settings::writeGroup() {
    store_.save(prefsfile::Interface, QString::number(ThemeCode));
    store_.save(prefsfile::Assistant,
                settingBoolText(x_.f1.action(QStringLiteral("Action88"))->isChecked()));
    store_.save(prefsfile::QrSize, QString::number(QrStandard.size));
    store_.save(prefsfile::QrBorder, QString::number(QrStandard.border));
    store_.save(prefsfile::QrQuality, QString::number(QrStandard.quality));
}

// The panel in front decides what its "Ok" finishes; every one then hides the window. The
// message and About panels have nothing to finish. The QR parameter panel, when it was opened for
// the standard parameters, copies its track bars into QrStandard and writes them with the group
// of five (SettingsCommand 2) before the window hides.
void Settings::BitBtn2Click() {
    x_.ServiceCommand(10);
}
