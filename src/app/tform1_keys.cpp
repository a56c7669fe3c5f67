// The keys of the main window that are not shortcuts of the command table: the second redo key,
// Escape and the arrow keys that move the selected element on the sheet.
#include "app/exsystem.h"
#include "app/keycommands.h"
#include "app/tform1.h"
#include "app/tform2.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QShortcut>

void TForm1::buildKeys() {
    Exsystem& x = *x_;
    // Ctrl+Y is the shortcut of the Edit menu's redo item.
    auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this);
    connect(redo, &QShortcut::activated, this, [&x] { redoKey(x); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [&x] { escapeKey(x); });
    // The auxiliary window closes with Escape as well, like its own close button.
    auto* closeTool = new QShortcut(QKeySequence(Qt::Key_Escape), form2_.get());
    connect(closeTool, &QShortcut::activated, this, [&x] { x.ServiceCommand(10); });
    // Clicking the sheet or an element on it gives the sheet the keyboard.
    Panel1->setFocusPolicy(Qt::ClickFocus);
    ScrollBox1->installEventFilter(this);
}

// Arrow keys while the sheet has the focus: 1 pixel, 10 with Shift. Returns whether the key was
// taken; when nothing is selected the scroll box scrolls as usual.
bool TForm1::sheetKeyPress(QKeyEvent* e) {
    const int step = e->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    if ((e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Left: return arrowKey(*x_, -step, 0);
    case Qt::Key_Right: return arrowKey(*x_, step, 0);
    case Qt::Key_Up: return arrowKey(*x_, 0, -step);
    case Qt::Key_Down: return arrowKey(*x_, 0, step);
    default: return false;
    }
}
