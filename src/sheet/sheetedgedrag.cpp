/*
 * Turns left-button drags on a splitter into sheet resizes along one axis. A press records the
 * mouse position and the sheet size, moves resize from that pair, and a release ends the drag;
 * these events are consumed, so the splitter does not handle them itself.
 */
#include "sheet/sheetedgedrag.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "sheet/sheetview.h"

#include <QMouseEvent>
#include <QWidget>

SheetEdgeDrag::SheetEdgeDrag(TForm1& form, QWidget* splitter, Qt::Orientation direction)
    : QObject(splitter), form_(form), direction_(direction) {
    splitter->installEventFilter(this);
}

bool SheetEdgeDrag::eventFilter(QObject* watched, QEvent* e) {
    Q_UNUSED(watched);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton)
            return false;
        dragging_ = true;
        // Global, since the splitter itself moves with the sheet.
        pressedAt_ = me->globalPosition().toPoint();
        startSize_ = form_.sheetSize();
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            return false;
        // Measured from the press, so the edge stays under the mouse even after a clamp.
        const QPoint d = form_.SheetView1->map().toSheetLength(
            static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - pressedAt_);
        form_.x().CheckpointCommand(0);
        // From a start width of 400, moves that have gone 20 and then 50 sheet pixels give 420 and
        // 450, not 470.
        form_.setSheetSize(startSize_.width() + (direction_ == Qt::Horizontal ? d.x() : 0),
                           startSize_.height() + (direction_ == Qt::Vertical ? d.y() : 0));
        return true;
    }
    case QEvent::MouseButtonRelease: dragging_ = false; return true;
    default: return false;
    }
}
