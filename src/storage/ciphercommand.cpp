/*
 * Holds the project's key, together with the flags for a user's key and for sealing, and runs the
 * panel that sets them. CipherCommand() sends a numbered command to its step, while
 * readWithAskedKey() asks for the key of a file that the present one does not open. Both ways of
 * changing the key meet in setKey(), which also drops the seal key derived from the old one. Key
 * bytes held here are wiped once they are replaced or no longer needed.
 */
#include "storage/ciphercommand.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "storage/core/projectkey.h"
#include "storage/keyprompt.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace storage;

CipherProc::CipherProc(Exsystem& x) : ProjectKey(DefaultProjectKey()), x_(x) {}

CipherProc::~CipherProc() {
    wipeBytes(ProjectKey);
}

// Only command 4 uses the file name. Unknown codes are ignored.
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
    // Compares the bytes that would become the key, so letter case and spaces count.
    const bool same = f.LabeledEdit3->text().toUtf8() == f.LabeledEdit4->text().toUtf8();
    f.BitBtn5->setEnabled(same);
    f.CheckBox1->setEnabled(same);
}

// With the switch off, whatever stands in the key fields is ignored and the default key comes
// back.
void CipherProc::accept() {
    TForm2& f = x_.f2;
    const bool on = f.CheckBox1->isChecked();
    if (on && f.LabeledEdit3->text().isEmpty()) {
        // The key table needs at least one key byte: refuse, keeping the key in force.
        x_.ServiceCommand(21, QCoreApplication::translate(
                                  "CipherProc", "Введите шифр: пустой шифр нельзя включить."));
        return;
    }
    QByteArray key = on ? f.LabeledEdit3->text().toUtf8() : DefaultProjectKey();
    setKey(key, on, f.CheckBox2->isChecked());
    // Possible only because setKey() makes its own copy; with shared bytes this could reach the
    // key in force.
    wipeBytes(key);
    x_.ServiceCommand(0);
}

void CipherProc::setKey(const QByteArray& key, bool user, bool sealed) {
    // With an unchanged key only the flags are updated, and the derived seal key is kept, so it
    // need not be derived again.
    if (key != ProjectKey) {
        checkpointKey_.reset();
        wipeBytes(ProjectKey);
        // A copy of its own, so that wiping it later reaches the only bytes of the key.
        ProjectKey = QByteArray(key.constData(), key.size());
    }
    UserKeyInForce = user;
    Sealed = sealed;
    showCheckMark();
}

// Derives the seal key on the first call after a key change and reuses it later. The pointer leads
// into checkpointKey_, so it must not be kept across a setKey() that brings a different key.
const SealKey* CipherProc::checkpointSealKey() {
    if (!checkpointKey_)
        checkpointKey_ = SealKey::derive(ProjectKey, interactiveSealLimits());
    return knownSealKey();
}

// Never derives anything: the result is null until checkpointSealKey() has produced a key for the
// present ProjectKey.
const SealKey* CipherProc::knownSealKey() const {
    return checkpointKey_ ? &*checkpointKey_ : nullptr;
}

// Asks again after an empty or wrong key, until the user cancels, which gives nullopt. Any other
// result, a read error included, goes back to the caller, who must check its status.
std::optional<ProjectFileRead>
CipherProc::readWithAskedKey(const QString& fileName, const ProjectFileRead& first, bool adoptKey) {
    const QString file = QDir::toNativeSeparators(fileName);
    // Sealing is tested first, so a sealed project gets its own wording even while a user key is
    // in force.
    const QString why =
        first.sealed ? QCoreApplication::translate(
                           "CipherProc", "Проект «%1» под надёжной защитой. Введите его шифр.")
                           .arg(file)
        : UserKeyInForce
            ? QCoreApplication::translate(
                  "CipherProc", "Проект «%1» зашифрован другим шифром. Введите шифр этого проекта.")
                  .arg(file)
            : QCoreApplication::translate("CipherProc", "Проект «%1» зашифрован. Введите его шифр.")
                  .arg(file);
    KeyPrompt prompt(&x_.f1, why);
    while (prompt.exec() == QDialog::Accepted) {
        QByteArray key = prompt.takeKey();
        if (key.isEmpty()) {
            prompt.setNote(QCoreApplication::translate("CipherProc", "Введите шифр."));
            continue;
        }
        ProjectFileRead read = readProjectFile(fileName, key);
        if (read.status == ReadStatus::WrongKey) {
            wipeBytes(key);
            prompt.setNote(QCoreApplication::translate(
                "CipherProc", "Шифр не подходит к этому проекту. Попробуйте ещё раз."));
            continue;
        }
        // The key is adopted only after a successful read, so a failed one leaves the present key
        // alone. The panel's switches are then set to match what setKey() has just put in force.
        if (read.status == ReadStatus::Ok && adoptKey) {
            setKey(key, true, read.sealed);
            TForm2& f = x_.f2;
            f.CheckBox1->setChecked(true);
            f.CheckBox2->setChecked(read.sealed);
        }
        wipeBytes(key);
        return read;
    }
    return std::nullopt;
}

// The wording depends on whether a user key is in force: change or switch off the key, or else
// switch encryption on. The file is named only when a name was given.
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
