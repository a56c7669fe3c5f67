#include "storage/ciphercommand.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "storage/core/projectkey.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

CipherProc::CipherProc(Exsystem& x) : ProjectKey(DefaultProjectKey()), x_(x) {}

void CipherProc::CipherCommand(int code, const QString& fileName) {
    switch (code) {
    case 1: showPanel(); break;
    case 2: editsChanged(); break;
    case 3: accept(); break;
    case 4: reportUnreadable(fileName); break;
    default: break;
    }
}

// Action96 is checkable only to show whether a user key is in force; triggering it must not
// change that.
void CipherProc::showCheckMark() {
    QAction* a = x_.f1.action(QStringLiteral("Action96"));
    a->setCheckable(true);
    a->setChecked(UserKeyInForce);
}

void CipherProc::showPanel() {
    showCheckMark();
    x_.ServiceCommand(105);
}

// Once the repeated key has text, "Ok" and the switch follow the equality of the two keys.
void CipherProc::editsChanged() {
    TForm2& f = x_.f2;
    if (f.LabeledEdit4->text().isEmpty())
        return;
    const bool same = f.LabeledEdit3->text().toUtf8() == f.LabeledEdit4->text().toUtf8();
    f.BitBtn5->setEnabled(same);
    f.CheckBox1->setEnabled(same);
}

void CipherProc::accept() {
    TForm2& f = x_.f2;
    const bool on = f.CheckBox1->isChecked();
    if (on && f.LabeledEdit3->text().isEmpty()) {
        // The key table needs at least one key byte: refuse, keeping the key in force.
        x_.ServiceCommand(21, QCoreApplication::translate(
                                  "CipherProc", "Введите шифр: пустой шифр нельзя включить."));
        return;
    }
    ProjectKey = on ? f.LabeledEdit3->text().toUtf8() : DefaultProjectKey();
    UserKeyInForce = on;
    showCheckMark();
    x_.ServiceCommand(0);
}

void CipherProc::reportUnreadable(const QString& fileName) {
    QString text =
        UserKeyInForce
            ? QCoreApplication::translate("CipherProc",
                                          "Шифр проекта не соответствует включенному. Для доступа "
                                          "измените или отключите шифрование проекта")
            : QCoreApplication::translate(
                  "CipherProc", "Проект зашифрован. Для доступа включите шифрование проекта");
    if (!fileName.isEmpty())
        text += QCoreApplication::translate("CipherProc", " (файл «%1»)")
                    .arg(QDir::toNativeSeparators(fileName));
    x_.ServiceCommand(21, text);
}
