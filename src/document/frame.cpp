#include "document/frame.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "sheet/sheetview.h"

#include <QAction>
#include <QFrame>
#include <QTimer>
#include <QTreeWidget>

Frame::Frame(Exsystem& x) : x_(x), nudgeEnd_(std::make_unique<QTimer>()) {
    nudgeEnd_->setSingleShot(true);
    nudgeEnd_->setInterval(kNudgeBurstEndMs);
    nudgeEnd_->callOnTimeout([this] { endNudge(); });
}

Frame::~Frame() = default;

void Frame::FrameCommand(int code) {
    switch (code) {
    case 0: hide(); break;
    case 1: show(); break;
    case 3: fitToElement(); break;
    case 21: showGroupFrame(); break;
    case 23: fitToGroup(); break;
    case 24: moveGroup(); break;
    default: break;
    }
}

QRect Frame::frameRect() const {
    return x_.f1.Shape1->geometry();
}

void Frame::hide() {
    TForm1& f = x_.f1;
    for (TShape* s : {f.Shape1, f.Shape2, f.Shape3, f.Shape4, f.Shape5, f.Shape11, f.Shape12})
        s->hide();
    x_.HideEditingPanels();
    QrKeepSquare = false;
    x_.AssistantCommand(13);
}

// Every selection shows the frame; only a QR element's selection keeps it square afterwards
// (QrKind sets that after showing the frame), so that no other element is squared on release.
void Frame::show() {
    QrKeepSquare = false;
    TForm1& f = x_.f1;
    for (TShape* s : {f.Shape2, f.Shape3, f.Shape4, f.Shape5}) {
        s->show();
        s->raise();
    }
    f.Shape1->show();
    f.Shape1->raise();
    f.Shape11->show();
    f.Shape12->show();
    x_.AssistantCommand(12);
}

void Frame::fitToElement() {
    QWidget* element = x_.tree().CurrentElement;
    if (!element)
        return;
    setFrameRect(frameAround(element->geometry()));
    placeHandles();
    placeRulerMarks();
    x_.CheckpointCommand(10);
}

void Frame::showGroupFrame() {
    QrKeepSquare = false;
    TForm1& f = x_.f1;
    f.Shape1->show();
    f.Shape1->raise();
    f.Shape11->show();
    f.Shape12->show();
}

void Frame::fitToGroup() {
    setFrameRect(frameAround(x_.tree().GroupBounds));
    placeRulerMarks();
}

void Frame::moveGroup() {
    const QTreeWidgetItem* node = x_.tree().selectedNode();
    if (!node)
        return;
    for (QWidget* control : x_.tree().controlsBelow(node))
        control->move(control->x() + FrameDeltaX, control->y() + FrameDeltaY);
    placeRulerMarks();
}

void Frame::setFrameRect(const QRect& r) {
    x_.f1.Shape1->setGeometry(r.x(), r.y(), std::max(r.width(), 0), std::max(r.height(), 0));
}

void Frame::placeHandles() {
    TForm1& f = x_.f1;
    const QRect r = frameRect();
    f.Shape2->move(handlePosition(FrameHandle::TopLeft, r));
    f.Shape3->move(handlePosition(FrameHandle::TopRight, r));
    f.Shape4->move(handlePosition(FrameHandle::BottomRight, r));
    f.Shape5->move(handlePosition(FrameHandle::BottomLeft, r));
}

// The marks share the scroll box's coordinates with the sheet on screen.
void Frame::placeRulerMarks() {
    TForm1& f = x_.f1;
    const QRect r = f.SheetView1->map().toScreen(frameRect());
    f.Shape11->setGeometry(r.x(), f.Image3->y(), std::max(r.width(), 0), f.Image3->height());
    f.Shape12->setGeometry(f.Image5->x(), r.y(), f.Image5->width(), std::max(r.height(), 0));
}

// --- Dragging

void Frame::Shape1MouseDown(int x, int y) {
    endNudge();
    FrameDragging = true;
    PressFrame = frameRect();
    DragStartX = x;
    DragStartY = y;
}

void Frame::Shape1MouseMove(int x, int y) {
    // A move that stays at the pressed point (a click's jitter) changes nothing.
    if (!FrameDragging || (x == DragStartX && y == DragStartY))
        return;
    moveBy(x - DragStartX, y - DragStartY);
}

// One move step of the frame, by the mouse or by an arrow key: the frame keeps 5 px on the sheet,
// a group's elements move by the unclamped step.
void Frame::moveBy(int dx, int dy) {
    FrameDeltaX = dx;
    FrameDeltaY = dy;
    setFrameRect(moveFrame(frameRect(), FrameDeltaX, FrameDeltaY, x_.f1.Panel1->size()));
    placeHandles();
    placeRulerMarks();
    runDelegate();
}

bool Frame::nudge(int dx, int dy) {
    if (x_.f1.Shape1->isHidden() || FrameDragging || Action0Target.isEmpty())
        return false;
    if (!nudging_) {
        nudging_ = true;
        PressFrame = frameRect();
    }
    x_.CheckpointCommand(0); // before the move: the move step writes the selection status
    moveBy(dx, dy);
    nudgeEnd_->start();
    return true;
}

void Frame::endNudge() {
    nudgeEnd_->stop();
    if (!nudging_)
        return;
    nudging_ = false;
    x_.CheckpointCommand(1);
}

void Frame::HandleMouseMove(FrameHandle handle, int x, int y) {
    if (!FrameDragging)
        return;
    const auto next = resizeFrame(handle, frameRect(), x, y, x_.f1.Panel1->size());
    if (!next)
        return;
    setFrameRect(*next);
    placeHandles();
    placeRulerMarks();
    runDelegate();
}

void Frame::Shape1MouseUp() {
    FrameDragging = false;
    // A moved or resized element or group is a change to save, whatever its kind.
    if (frameRect() != PressFrame)
        x_.CheckpointCommand(0);
    x_.CheckpointCommand(1);
    if (QrKeepSquare)
        makeSquare();
    // Marking the change emptied the selection's panels; the frame is still around it.
    if (!x_.f1.Shape1->isHidden())
        x_.CheckpointCommand(10);
}

void Frame::ElementMouseDown(QWidget* element, int x, int y) {
    x_.SelectClickedElement(element);
    if (x_.tree().CurrentElement != element || x_.f1.Shape1->isHidden() || Action0Target.isEmpty())
        return;
    elementDrag_ = element;
    const QPoint p = inFrame(element, x, y);
    Shape1MouseDown(p.x(), p.y());
}

// The element keeps the mouse while the button is down, and moves with the frame.
void Frame::ElementMouseMove(QWidget* element, int x, int y) {
    if (!FrameDragging || element != elementDrag_)
        return;
    const QPoint p = inFrame(element, x, y);
    Shape1MouseMove(p.x(), p.y());
}

void Frame::ElementMouseUp(QWidget* element) {
    if (element != elementDrag_)
        return;
    elementDrag_ = nullptr;
    if (FrameDragging)
        Shape1MouseUp();
}

// A point of `element` in the frame's coordinates.
QPoint Frame::inFrame(const QWidget* element, int x, int y) const {
    return element->pos() + QPoint(x, y) - x_.f1.Shape1->pos();
}

void Frame::makeSquare() {
    QWidget* element = x_.tree().CurrentElement;
    if (!element)
        return;
    const int side = std::min(element->width(), element->height());
    element->resize(side, side);
    FrameCommand(3);
}

void Frame::applyFrameToElement() {
    if (QWidget* element = x_.tree().CurrentElement)
        element->setGeometry(elementInside(frameRect()));
    x_.CheckpointCommand(10);
}

void Frame::runDelegate() {
    if (Action0Target.isEmpty())
        return;
    if (QAction* a = x_.f1.action(Action0Target))
        a->trigger();
}

// --- Sheet-size handle

void Frame::SpeedButton1MouseDown(int x, int y) {
    SheetHandleDragging = true;
    x_.f1.action(QStringLiteral("Action34"))->trigger();
    SheetHandleStartX = x;
    SheetHandleStartY = y;
    x_.f1.setSplitterColor(QColor(Qt::red));
    x_.AssistantCommand(15);
}

void Frame::SpeedButton1MouseMove(int x, int y) {
    if (!SheetHandleDragging)
        return;
    x_.f1.moveSheetEdges(x - SheetHandleStartX, y - SheetHandleStartY);
}

void Frame::SpeedButton1MouseUp() {
    SheetHandleDragging = false;
    x_.f1.setSplitterColor(QColor());
    x_.AssistantCommand(13);
}
