/*
 * Turns a numeric service code into work on the auxiliary window, the assistant or the settings; a
 * code without a case does nothing. Codes 20 and 21 alone use the text. A message is set and its
 * panel chosen before the window is shown.
 */
#include "app/service.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "prefs/assistant.h"
#include "prefs/settings.h"

#include <QAction>
#include <QGroupBox>

void Service::ServiceCommand(int code, const QString& text) {
    switch (code) {
    case 0: hideAll(true); break;
    case 2: showForm2(); break;
    case 3: case 4: case 5: showUnsavedPanel(code); break;
    case 7: saveAndClose(); break;
    case 8: saveAndContinue(); break;
    case 9: save(); break;
    case 10: hideAll(false); break;
    case 20: showMessage(text, false); break;
    case 21: showMessage(text, true); break;
    case 22: x_.assistant().showAbout(); break;
    case 23: x_.assistant().openWebSite(); break;
    case 50: x_.assistant().openHelp(); break;
    case 89: case 90: case 91: x_.settings().applyTheme(code); break;
    case 101: case 102: case 103: x_.settings().applyViewSwitch(code); break;
    case 105: showCipherPanel(); break;
    case 110:
    case 111:
    case 112: x_.settings().chooseLanguage(code); break;
    default: break;
    }
}

void Service::hideAll(bool hideFrame) {
    if (hideFrame)
        x_.FrameCommand(0);
    x_.f2.hide();
    // setChecked() does not emit triggered, the signal the command table's effects hang on, so
    // unchecking here runs no command.
    x_.f1.action(QStringLiteral("Action34"))->setChecked(false);
}

void Service::showForm2() { x_.f2.showOver(&x_.f1); }

void Service::showMessage(const QString& text, bool error) {
    x_.f2.setMessage(text, error);
    x_.f2.showPanel(x_.f2.GroupBox11);
    showForm2();
}
