/*
 * Moves texts between a QrFields record and the editor controls, and picks the panel that belongs
 * to a kind of code. fill() and read() walk the same binding table of the kind, which pairs a
 * field number with a control name, and look the control up in controls_, filled while the panels
 * are built. Edits by the user travel the other way, from the signals wired in connectChange() to
 * OnChange; fill() keeps those signals silent.
 */
#include "qr/qreditors.h"

#include "qr/core/payloadbuilder.h"
#include "qr/core/qrkinds.h"
#include "qr/qrdateedit.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedLayout>

namespace {

// Signals are blocked during the write, otherwise filling a panel would call OnChange while later
// controls still hold old texts. A control that is null or of another type is left alone.
void setControlText(QWidget* control, const QString& text) {
    const QSignalBlocker block(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        // Memo text is converted here and converted back by fieldTextFromMemo() in controlText(),
        // so the two must change together.
        memo->setPlainText(memoTextFromField(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Like a drop-down list with an edit: the matching item is chosen, or none.
        const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            combo->setCurrentIndex(index);
        combo->setEditText(text);
    } else if (auto* date = qobject_cast<QrDateEdit*>(control)) {
        // A text that does not parse as a date is kept by the field and read back unchanged.
        date->setFieldText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // Empty or non-numeric text becomes 0, and the box clamps the rest to its range.
        spin->setValue(text.trimmed().toInt());
    }
}

QString controlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return fieldTextFromMemo(memo->toPlainText());
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* date = qobject_cast<const QrDateEdit*>(control))
        return date->fieldText();
    // The number is written without leading zeros: a field filled with "07" reads back as "7", an
    // empty one as "0".
    if (const auto* spin = qobject_cast<const QSpinBox*>(control))
        return QString::number(spin->value());
    return {};
}

} // namespace

// Social kinds are tested first and share the memo panel. A kind without an entry in the table
// counts as QrPanel::None and gives null.
QWidget* QrEditors::panelOf(int kind) const {
    if (isSocialKind(kind))
        return Panel4;
    const QrKindInfo* info = qrKindInfo(kind);
    switch (info ? info->panel : QrPanel::None) {
    case QrPanel::Memo: return Panel4;
    case QrPanel::Email: return Panel5;
    case QrPanel::Sms: return Panel8;
    case QrPanel::Wifi: return Panel9;
    case QrPanel::BusinessCard: return Panel6;
    case QrPanel::Event: return Panel10;
    case QrPanel::None: break;
    }
    return nullptr;
}

// A kind without a panel leaves the current one showing.
void QrEditors::showPanelOf(int kind) {
    if (QWidget* panel = panelOf(kind))
        stack_->setCurrentWidget(panel);
}

// Writes only the controls bound to this kind; the others keep their contents.
void QrEditors::fill(int kind, const QrFields& fields) {
    for (const QrEditorBinding& b : qrEditorBindings(kind))
        setControlText(control(QLatin1String(b.control)), fields.tx[size_t(b.field)]);
}

// Overwrites only the fields bound to this kind. A bound name that is not registered yields an
// empty text.
void QrEditors::read(int kind, QrFields& fields) const {
    for (const QrEditorBinding& b : qrEditorBindings(kind))
        fields.tx[size_t(b.field)] = controlText(control(QLatin1String(b.control)));
}

// Searches by text because currentIndex() can still point at the last chosen item after another
// text was typed. Returns -1 when no item matches exactly.
int QrEditors::wifiTypeIndex() const {
    return ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QWidget* QrEditors::control(const QString& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void QrEditors::connectChange(QWidget* control) {
    // LabeledEdit1Change and Memo2Change do the same: report the change.
    auto changed = [this] {
        // Tested at each change, not when connecting, so the handler can be set after the
        // constructor has wired the controls.
        if (OnChange)
            OnChange();
    };
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, changed);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::editTextChanged, this, changed);
    else if (auto* date = qobject_cast<QrDateEdit*>(control))
        connect(date, &QrDateEdit::fieldChanged, this, changed);
    else if (auto* spin = qobject_cast<QSpinBox*>(control))
        connect(spin, &QSpinBox::valueChanged, this, changed);
}

void QrEditors::selectOnEnter(QWidget* control) {
    control->installEventFilter(this);
}

// Selects the whole text when the focus enters a field whose text begins with '<', the mark of a
// placeholder. Other text keeps the normal caret.
bool QrEditors::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::FocusIn)
        return false;
    // The mouse press that gave the focus places the caret after this event: select once it
    // is done, so that the first key typed replaces the placeholder.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (edit->text().startsWith(u'<'))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(watched)) {
        if (memo->toPlainText().startsWith(u'<'))
            QMetaObject::invokeMethod(memo, &QPlainTextEdit::selectAll, Qt::QueuedConnection);
    }
    // The event is only observed; returning false lets the control handle its focus as usual.
    return false;
}
