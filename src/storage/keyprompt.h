#pragma once
// The password field asked for when a project needs a key other than the one in force: a short
// explanation, the field (every character shown as a dot), a note for a key that did not fit,
// and "OK" and "Отмена".
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class KeyPrompt : public QDialog {
    Q_OBJECT
  public:
    KeyPrompt(QWidget* parent, const QString& explanation);
    // Shows `note` in red under the field (a key that did not fit).
    void setNote(const QString& note);
    // The key typed, as UTF-8; the field is emptied.
    QByteArray takeKey();

    QLabel* Text = nullptr;
    QLineEdit* Edit = nullptr;
    QLabel* Note = nullptr;
    QDialogButtonBox* Buttons = nullptr;
};
