#include "document/placement.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/shapekind.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "platform/platform.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

void Placement::PlacementCommand(int code) {
    switch (code) {
    case 1: start(); break;
    case 2: follow(); break;
    case 3: stop(); break;
    default: break;
    }
}

bool Placement::isOn() const {
    return !x_.f1.Shape6->isHidden();
}

void Placement::start() {
    TForm1& f = x_.f1;
    f.StaticText1->setText(x_.tree().NewElementName);
    f.StaticText1->adjustSize();
    f.StaticText1->move(0, 0);
    f.StaticText1->show();
    f.Shape6->setGeometry(f.Panel1->rect());
    f.Shape6->show();
    f.Shape6->raise();
    f.StaticText1->raise();
    x_.AssistantCommand(11);
}

void Placement::follow() {
    const Tree& t = x_.tree();
    x_.f1.StaticText1->move(t.PlacementX + 20, t.PlacementY + 10);
}

// The placement hint goes with the placement: a cancelled placement gives back the idle hint, a
// click that creates the element then shows the frame's hint.
void Placement::stop() {
    const bool wasOn = isOn();
    x_.f1.StaticText1->hide();
    x_.f1.Shape6->hide();
    if (QToolButton* b = x_.tree().PlacementButton) {
        b->setChecked(false);
        b->setDown(false);
    }
    if (wasOn)
        x_.AssistantCommand(13);
}

void Placement::ToolButton68Click(QToolButton* sender) {
    Tree& t = x_.tree();
    const int kind = sender->property("imageIndex").toInt();
    if (isOn()) {
        PlacementCommand(3);
        sender->setChecked(false);
        if (kind == t.CurrentKind)
            return; // a second press of the same button cancels
    }
    sender->setChecked(true);
    t.PlacementButton = sender;
    t.CurrentKind = kind;
    t.NewElementName = sender->text();
    PlacementCommand(1);
}

void Placement::MenuItem2Click(QAction* item) {
    Tree& t = x_.tree();
    const int kind = item->data().toInt();
    ShapeKind& shapes = x_.shape();
    if (shapes.ShapeKindChangePending) {
        shapes.ShapeKindChangePending = false;
        shapes.SetShapeKind(kind, item->text());
        return;
    }
    if (isOn()) {
        PlacementCommand(3);
        if (kind == t.CurrentKind)
            return;
    }
    t.CurrentKind = kind;
    t.NewElementName = item->text();
    PlacementCommand(1);
}

void Placement::kindMenuPopup(QToolButton* button) {
    PlacementCommand(3);
    button->setChecked(true);
    x_.tree().PlacementButton = button;
}

void Placement::PopupMenu4Close() {
    x_.f1.ToolButton14->setChecked(false);
    x_.shape().ShapeKindChangePending = false;
}

void Placement::PopupMenu5Close() {
    x_.f1.ToolButton15->setChecked(false);
}

// The QR button stays down while the placement its menu started is pending, and comes up when
// the menu was dismissed without a choice (no placement to end).
void Placement::PopupMenu3Close() {
    if (!isOn()) {
        x_.f1.ToolButton41->setChecked(false);
        x_.f1.ToolButton41->setDown(false);
    }
}

void Placement::Shape6MouseMove(int x, int y) {
    Tree& t = x_.tree();
    t.PlacementX = x;
    t.PlacementY = y;
    PlacementCommand(2);
}

void Placement::Action4Execute() {
    Tree& t = x_.tree();
    PlacementCommand(3);
    t.CurrentElement = nullptr;
    x_.KindDispatch(1);
    // A kind may cancel its creation (a picture whose file dialog was cancelled).
    if (!t.CurrentElement)
        return;
    x_.KindDispatch(2);
}

void Placement::ToolButton17Click(QToolButton* sender) {
    Tree& t = x_.tree();
    if (isOn()) {
        PlacementCommand(3);
        sender->setChecked(false);
    }
    t.PlacementButton = sender;
    t.CurrentKind = 169;
    t.NewElementName = sender->text();
    x_.KindDispatch(1);
    x_.KindDispatch(2);
}

void Placement::popupAtCursor(QMenu* menu) {
    menu->popup(x_.platform.cursorPos());
}
