#pragma once
// The selection frame: a red rounded rectangle 2 px outside the current element with four
// handles, marks on the rulers, and the sheet-size handle at the sheet's corner. Dragging the
// frame moves the element, dragging a handle resizes it; the element follows on every step
// through the delegate action Action0. The geometry rules live in core/framegeometry.h.
#include "document/core/framegeometry.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class Exsystem;
class QTimer;
class QWidget;
class TShape;

class Frame {
  public:
    explicit Frame(Exsystem& x);
    ~Frame();
    void FrameCommand(int code);

    // Mouse events of the frame (Shape1) and its handles (Shape2..Shape5), in their coordinates.
    void Shape1MouseDown(int x, int y);
    void Shape1MouseMove(int x, int y);
    void HandleMouseMove(FrameHandle handle, int x, int y);
    void Shape1MouseUp();
    // Mouse events of an element control that is not selected (a selected one lies under the
    // frame): the press selects it and starts moving it, so one drag selects and moves.
    void ElementMouseDown(QWidget* element, int x, int y);
    void ElementMouseMove(QWidget* element, int x, int y);
    void ElementMouseUp(QWidget* element);
    // Mouse events of the sheet-size handle SpeedButton1.
    void SpeedButton1MouseDown(int x, int y);
    void SpeedButton1MouseMove(int x, int y);
    void SpeedButton1MouseUp();

    // Arrow keys: the frame, and with it the selected element or group, moves by (dx, dy) as if
    // dragged. Returns false when no frame is shown. A burst of presses is one change of the
    // project: it is committed when the presses pause (kNudgeBurstEndMs), or at endNudge().
    bool nudge(int dx, int dy);
    // Ends a burst of arrow moves now: the moves become one checkpoint.
    void endNudge();
    static constexpr int kNudgeBurstEndMs = 700;

    // Action29: the element takes the frame's bounds shrunk by 2 px on every side.
    void applyFrameToElement();
    // Action0: runs whichever handler the current kind pointed it at.
    void runDelegate();

    // The frame's extent on the rulers, where the sheet is on screen.
    void placeRulerMarks();

    QRect frameRect() const;
    QSize frameSize() const { return frameRect().size(); }

    // Name of the action that Action0 runs: "Action3", "Action29" or "Action57".
    QString Action0Target;
    bool FrameDragging = false;
    // The frame when the press began: a release elsewhere is an edit of the project.
    QRect PressFrame;
    int DragStartX = 0, DragStartY = 0;
    int FrameDeltaX = 0, FrameDeltaY = 0;
    bool QrKeepSquare = false;
    bool SheetHandleDragging = false;
    int SheetHandleStartX = 0, SheetHandleStartY = 0;

  private:
    void hide();
    void show();
    void fitToElement();
    void showGroupFrame();
    void fitToGroup();
    void moveGroup();
    void setFrameRect(const QRect& r);
    void placeHandles();
    void makeSquare();
    void moveBy(int dx, int dy);
    QPoint inFrame(const QWidget* element, int x, int y) const;
    Exsystem& x_;
    QWidget* elementDrag_ = nullptr; // the element whose press started the frame's drag
    bool nudging_ = false;
    std::unique_ptr<QTimer> nudgeEnd_;
};
