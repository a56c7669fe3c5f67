// The interface themes and the view switches of the "Сервис" menu.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/controls.h"
#include "prefs/core/artwork.h"
#include "prefs/settings.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>

namespace {

const char* themeAction(int code) {
    switch (code) {
    case kThemeStandard: return "Action90";
    case kThemeModernGray: return "Action44";
    default: return "Action89";
    }
}

// The workspace backgrounds are drawn once, the first time a theme needs them.
void ensureBackground(TImage* image, int theme) {
    if (!image->picture().isEmpty())
        return;
    ImageProps props = image->props();
    props.Picture = TPicture::fromImage(drawThemeBackground(theme));
    props.Stretch = true;
    image->setProps(props);
}

} // namespace

void Settings::applyTheme(int code) {
    code = normalizedTheme(code);
    TForm1& f = x_.f1;
    f.action(QLatin1String(themeAction(code)))->setChecked(true); // the group unchecks the others
    ensureBackground(f.Image8, kThemeModernBlue);
    ensureBackground(f.Image10, kThemeModernGray);
    const bool pictured = code != kThemeStandard;
    if (pictured) {
        // The theme's picture also goes under the band, the work area and the tool window.
        const TImage* source = code == kThemeModernBlue ? f.Image8 : f.Image10;
        const QPixmap pixmap = QPixmap::fromImage(source->picture().image());
        f.Image4->setPixmap(pixmap);
        x_.f2.Image2->setPixmap(pixmap);
        ImageProps props = f.Image2->props();
        props.Picture = source->picture();
        props.Stretch = true;
        f.Image2->setProps(props);
    }
    f.Image4->setVisible(pictured);
    f.Image2->setVisible(pictured);
    x_.f2.Image2->setVisible(pictured);
    f.Image8->setVisible(code == kThemeModernBlue);
    f.Image10->setVisible(code == kThemeModernGray);
    ThemeCode = code;
    SettingsCommand(2);
}

void Settings::applyViewSwitch(int code) {
    TForm1& f = x_.f1;
    const struct {
        int code;
        const char* action;
        const QString& file;
        QWidget* controls[2]; // the second may be nullptr
    } switches[] = {
        {101, "Action93", prefsfile::StatusBar, {f.StatusBar1, nullptr}},
        {102, "Action94", prefsfile::Rulers, {f.Image3, f.Image5}},
        // The splitter between the tree panel and the work area drops its handle with the panel.
        {103, "Action95", prefsfile::Tree, {f.Panel13, nullptr}},
    };
    for (const auto& s : switches) {
        if (s.code != code)
            continue;
        const bool shown = f.action(QLatin1String(s.action))->isChecked();
        for (QWidget* control : s.controls)
            if (control)
                control->setVisible(shown);
        reported([&] { store_.save(s.file, settingBoolText(shown)); });
    }
}
