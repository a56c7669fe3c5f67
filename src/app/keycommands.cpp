/*
 * Decides what the editing keys, Escape and the arrows act on. Undo, redo and delete first offer
 * the key to the focused text control and turn to the project only when there is none; they then
 * trigger the form's actions.
 */
#include "app/keycommands.h"

#include "app/editactions.h"
#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "document/frame.h"
#include "document/placement.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

// isAncestorOf() is false for the widget itself, hence the separate equality tests.
bool sheetOrTreeHasFocus(const TForm1& f) {
    const QWidget* w = QApplication::focusWidget();
    if (!w)
        return false;
    return w == f.TreeView1 || f.TreeView1->isAncestorOf(w) || w == f.ScrollBox1 ||
           f.ScrollBox1->isAncestorOf(w);
}

} // namespace

void undoKey(Exsystem& x) {
    if (editFocusedText(EditOp::Undo))
        return;
    x.frame().endNudge(); // a burst of arrow moves is one step, and it is the last one
    x.f1.action(QStringLiteral("Action58"))->trigger();
}

void redoKey(Exsystem& x) {
    if (editFocusedText(EditOp::Redo))
        return;
    x.frame().endNudge();
    x.f1.action(QStringLiteral("Action59"))->trigger();
}

void deleteKey(Exsystem& x) {
    // The order matters: a text control inside the sheet takes the key before the element can be
    // deleted.
    if (editFocusedText(EditOp::Delete) || !sheetOrTreeHasFocus(x.f1))
        return;
    x.frame().endNudge();
    // The element delete is disabled while the project node is selected.
    if (QAction* del = x.f1.action(QStringLiteral("Action69")); del->isEnabled())
        del->trigger();
}

void escapeKey(Exsystem& x) {
    // One press does one thing: a pending placement is cancelled first, and the auxiliary window
    // stays open until the next press.
    if (x.placement().isOn())
        x.PlacementCommand(3);
    else if (x.f2.isVisible())
        x.ServiceCommand(10);
}

bool arrowKey(Exsystem& x, int dx, int dy) {
    return x.frame().nudge(dx, dy);
}
