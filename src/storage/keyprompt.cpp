/*
 * Builds the dialog that asks for a project's key and hands over what was typed. The constructor
 * stacks the explanation, the masked field, a hidden note and the two buttons, which just end the
 * dialog as accepted or rejected. The key stays in the field until takeKey is called, and setNote
 * changes the note without touching what is typed.
 */
#include "storage/keyprompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KeyPrompt::KeyPrompt(QWidget* parent, const QString& explanation) : QDialog(parent) {
    setObjectName(QStringLiteral("KeyPrompt"));
    setWindowTitle(tr("Шифр проекта"));
    // Above the auxiliary window, which stays on top and may show a panel of the same open.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* col = new QVBoxLayout(this);
    // Made without a parent: adding it to the layout of this dialog makes the dialog its owner.
    Text = new QLabel(explanation);
    Text->setObjectName(QStringLiteral("KeyPromptText"));
    Text->setWordWrap(true);
    col->addWidget(Text);
    Edit = new QLineEdit;
    Edit->setObjectName(QStringLiteral("KeyPromptEdit"));
    Edit->setEchoMode(QLineEdit::Password);
    // Neither the input method nor the clipboard keeps what is typed here.
    Edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    Edit->setContextMenuPolicy(Qt::NoContextMenu);
    col->addWidget(Edit);
    Note = new QLabel;
    Note->setObjectName(QStringLiteral("KeyPromptNote"));
    Note->setWordWrap(true);
    Note->setStyleSheet(QStringLiteral("color: #ff0000;"));
    Note->hide();
    col->addWidget(Note);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("Открыть"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    col->addWidget(Buttons);
    setMinimumWidth(380);
    Edit->setFocus();
}

void KeyPrompt::setNote(const QString& note) {
    Note->setText(note);
    // An empty note hides the label again.
    Note->setVisible(!note.isEmpty());
    Edit->setFocus();
}

QByteArray KeyPrompt::takeKey() {
    // Copied before the field is cleared, so a second call without new typing gives an empty key.
    const QByteArray key = Edit->text().toUtf8();
    Edit->clear();
    return key;
}
