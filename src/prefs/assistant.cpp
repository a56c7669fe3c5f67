/*
 * Turns numbered commands and the help menu's requests into changes of the main window, the
 * auxiliary window or the desktop. AssistantCommand() is the entry for the hints: it sets the hint
 * text, or shows and hides the hint box. The About panel is built once, with the object, and later
 * only brought forward. Opening the web site or the help page goes through the platform object,
 * and a failure is reported as text through ServiceCommand(21).
 */
#include "prefs/assistant.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/platform.h"
#include "prefs/core/language.h"
#include "prefs/core/productinfo.h"
#include "prefs/helppage.h"
#include "prefs/settings.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

// The group box is the context of the connection, so the connection ends with the box. settings()
// is called at each click and not here, so construction does not need it.
Assistant::Assistant(Exsystem& x) : x_(x), about_(buildAboutPanel(x.f2)) {
    QObject::connect(about_.BitBtn6, &QPushButton::clicked, about_.GroupBox18,
                     [this] { x_.settings().BitBtn2Click(); });
}

// Codes 1 and 2 both apply the preference; 1 then also sends SettingsCommand(2), when button and
// box are already up to date. Codes 10 to 15 are hint steps, and an unknown code does nothing.
void Assistant::AssistantCommand(int code) {
    switch (code) {
    case 0: showHintBox(); break;
    case 1:
        followPreference();
        x_.SettingsCommand(2);
        break;
    case 2: followPreference(); break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: showHint(code); break;
    default: break;
    }
}

QString Assistant::hintText(int step) {
    switch (step) {
    case 10:
        return tr("Выберите из области \"Создание\" вверху объект и разместите его на "
                  "холсте (справа)");
    case 11:
        return tr("Выбранный объект будет размещен на холсте, подведите курсор - куда "
                  "его нужно разместить и кликните");
    case 12:
        return tr("Красная рамка позволяет менять выделенный объект (размеры и "
                  "положение), инструменты (вверху справа) позволяют менять вид и "
                  "содержимое объекта");
    case 13:
        return tr("Выберите и разместите новый объект (область \"Создание\" вверху), "
                  "или кликните по созданному объекту для его изменения");
    case 14:
        return tr("Это дерево всех размещенных объектов. Здесь объекты можно выбирать "
                  "и перетаскивать (мышью)");
    case 15: return tr("Изменение размеров холста - перетащите кнопку в нужное положение");
    default: return {};
    }
}

// ToolButton20 hides the box for this run only; the preference stays as it is.
void Assistant::showHintBox() {
    x_.f1.GroupBox17->setVisible(x_.f1.ToolButton20->isChecked());
}

// The button follows the stored preference (Action88), and the box follows the button. Action88
// has already toggled its own check when the user chose it.
void Assistant::followPreference() {
    // showHintBox() reads ToolButton20 and not Action45, so the box is right only if the button
    // mirrors this action; the check must therefore be set before that call.
    x_.f1.action(QStringLiteral("Action45"))
        ->setChecked(x_.f1.action(QStringLiteral("Action88"))->isChecked());
    showHintBox();
}

// The texts change whether the box is shown or not.
void Assistant::showHint(int step) {
    x_.f1.Label18->setText(hintText(step));
}

void Assistant::showAbout() {
    x_.f2.showPanel(about_.GroupBox18);
    x_.ServiceCommand(2);
}

void Assistant::openWebSite() {
    if (!x_.platform.openUrl(QUrl(kMakerWebSite)))
        x_.ServiceCommand(21, tr("Не удалось открыть адрес: ") + kMakerWebSite);
}

void Assistant::openHelp() {
    QString error;
    // An empty path means that no page is available, and `error` then holds the text to show.
    const QString page = helpPagePath(x_.platform.dataFolder(), runningLanguage(), &error);
    if (page.isEmpty()) {
        x_.ServiceCommand(21, error);
        return;
    }
    // fromLocalFile() is needed because a plain QUrl would parse the path as an address, taking a
    // drive letter for a scheme or "#" for a fragment.
    if (!x_.platform.openUrl(QUrl::fromLocalFile(page)))
        x_.ServiceCommand(21, tr("Не удалось открыть справку: ") + page);
}
