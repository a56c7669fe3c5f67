// The auxiliary window's panels about unsaved changes ("Сохранение проекта" before closing,
// "Открытый проект был изменен" before a new project or an open), the save commands behind
// their buttons, and the cipher panel.
#include "app/exsystem.h"
#include "app/fileactions.h"
#include "app/project.h"
#include "app/service.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/controls.h"
#include "sheet/output.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

// Code 3: closing; 4 and 5: an open or a new project waits for the answer.
void Service::showUnsavedPanel(int code) {
    Project& p = x_.project();
    const bool closing = code == 3;
    if (!closing)
        p.PendingAfterSave = code;
    x_.FrameCommand(0);
    // The sheet goes into Image0 as the output picture when it fits one; the panel's thumbnail is
    // drawn at its own size, so a large sheet costs no more than a small one.
    const QSize sheet = x_.f1.sheetSize();
    if (outputSizeProblem(sheet).isEmpty())
        x_.f1.Image0->setPicture(TPicture::fromImage(x_.output().RenderSheet()));
    QLabel* picture = closing ? x_.f2.Image5 : x_.f2.Image6;
    const QSize thumb = sheet.scaled(picture->minimumSize(), Qt::KeepAspectRatio);
    picture->setPixmap(sheet.isEmpty() || thumb.isEmpty()
                           ? QPixmap()
                           : QPixmap::fromImage(x_.output().RenderSheetPreview(
                                 QRect(QPoint(0, 0), sheet), thumb)));
    (closing ? x_.f2.ToolButton9 : x_.f2.ToolButton13)->setVisible(!p.CurrentFileName.isEmpty());
    x_.f2.showPanel(closing ? x_.f2.GroupBox5 : x_.f2.GroupBox7);
    x_.f2.showCentredOver(&x_.f1);
}

// "Сохранить изменения" before closing.
void Service::saveAndClose() {
    const QString name = x_.project().CurrentFileName;
    if (!name.isEmpty()) {
        x_.files().state(QStringLiteral("FileSaveAs4")).setFileName(name);
        x_.ProjectCommand(21);
    } else {
        x_.executeFileAction("FileSaveAs4");
    }
    x_.f2.hide();
}

// "Сохранить изменения" before a new project or an open.
void Service::saveAndContinue() {
    const QString name = x_.project().CurrentFileName;
    if (name.isEmpty()) {
        x_.executeFileAction("FileSaveAs6");
        return;
    }
    x_.f2.hide();
    x_.files().state(QStringLiteral("FileSaveAs6")).setFileName(name);
    x_.ProjectCommand(31);
}

// "Сохранить " of the main menu (Ctrl+S).
void Service::save() {
    const QString name = x_.project().CurrentFileName;
    if (name.isEmpty()) {
        x_.executeFileAction("FileSaveAs1");
        return;
    }
    x_.f2.hide();
    x_.files().state(QStringLiteral("FileSaveAs1")).setFileName(name);
    x_.ProjectCommand(1);
}

void Service::showCipherPanel() {
    x_.f2.showPanel(x_.f2.GroupBox17);
    x_.f2.showCentredOver(&x_.f1);
}
