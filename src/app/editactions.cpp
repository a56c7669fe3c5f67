/*
 * Sends an edit operation to the text editor that has the keyboard focus. The focused widget is
 * first narrowed to an editor, then a template calls that editor's own method.
 */
#include "app/editactions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

template <class Edit> void apply(Edit* e, EditOp op) {
    switch (op) {
    case EditOp::Cut: e->cut(); break;
    case EditOp::Copy: e->copy(); break;
    case EditOp::Paste: e->paste(); break;
    case EditOp::SelectAll: e->selectAll(); break;
    case EditOp::Undo: e->undo(); break;
    case EditOp::Redo: e->redo(); break;
    case EditOp::Delete:
        // QLineEdit has del(), which without a selection removes the character after the cursor;
        // the other editors go through their text cursor, which removes only a selection.
        if constexpr (std::is_same_v<Edit, QLineEdit>)
            e->del();
        else
            e->textCursor().removeSelectedText();
        break;
    }
}

} // namespace

bool editFocusedText(EditOp op) {
    QWidget* w = QApplication::focusWidget();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        w = spin->findChild<QLineEdit*>();
    // A combo box that is not editable has no line edit, so w becomes null, every cast below fails
    // and the result is false.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        apply(e, op);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        apply(e, op);
    else if (auto* e = qobject_cast<QTextEdit*>(w))
        apply(e, op);
    else
        return false;
    // True means an editor was found, not that its text changed: Undo with nothing to undo still
    // returns true.
    return true;
}
