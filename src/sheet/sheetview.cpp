/*
 * Draws the model widget's children at the scale of a map and hands mouse events back to them, so
 * the model stays in sheet pixels while the view zooms. ModelWatch sees the model change and
 * invalidates the matching area; paintEvent then draws the scene's elements, and paintMarks the
 * remaining widgets on top. For the mouse, widgetAt finds the target and forward converts the
 * position. Three coordinate systems meet here: sheet pixels, the map's screen pixels, and the
 * view's own, which differ from the map's by pos().
 */
#include "sheet/sheetview.h"

#include "platform/controls.h"
#include "platform/core/painters.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSet>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// How far, in sheet pixels, a drawing may reach past its element's bounds (pens, bevels): an
// element that far from the area to draw is left out.
constexpr int kDrawingReach = 16;
// The frame's handles and their neighbourhood change together with the frame.
constexpr int kMarkReach = 8;

// Repaints the view when the sheet's widgets move, resize, show, hide or change what they show.
class ModelWatch : public QObject {
  public:
    ModelWatch(SheetView& view, QWidget* model) : QObject(&view), view_(view), model_(model) {
        model->installEventFilter(this);
        for (QObject* child : model->children())
            watch(child);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == model_) {
            if (e->type() == QEvent::ChildAdded)
                watch(static_cast<QChildEvent*>(e)->child());
            if (e->type() == QEvent::ChildRemoved || e->type() == QEvent::PaletteChange ||
                e->type() == QEvent::ChildAdded)
                view_.update();
            return false;
        }
        auto* child = static_cast<QWidget*>(watched);
        // When these events arrive the geometry is already the new one, so the old place comes
        // from the event. A child 20 wide moved from x 10 to x 50 needs both 10 to 30 and 50 to 70
        // repainted, or its old image would stay behind.
        const QRect now = child->geometry();
        switch (e->type()) {
        case QEvent::Move:
            changedAt(child, QRect(static_cast<QMoveEvent*>(e)->oldPos(), now.size()));
            changedAt(child, now);
            break;
        case QEvent::Resize:
            changedAt(child, QRect(now.topLeft(), static_cast<QResizeEvent*>(e)->oldSize()));
            changedAt(child, now);
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange: changedAt(child, now); break;
        default: break;
        }
        return false;
    }

  private:
    void watch(QObject* object) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->parent() != model_)
            return;
        child->installEventFilter(this);
        if (auto* control = qobject_cast<TGraphicControl*>(child))
            connect(control, &TGraphicControl::contentChanged, this,
                    [this, control] { changedAt(control, control->geometry()); });
    }
    // The drawing's reach is added before mapping, so it scales with the zoom; the marks' reach is
    // added after it, in view pixels. A sheet rectangle at (100, 100) of 50 x 20 becomes (84, 84)
    // of 82 x 52 before it is mapped. The child's own screen rectangle is joined in because
    // fixed-size marks do not scale with the sheet.
    void changedAt(const QWidget* child, const QRect& sheetRect) {
        const QRect r = view_.map().toScreen(
            sheetRect.adjusted(-kDrawingReach, -kDrawingReach, kDrawingReach, kDrawingReach));
        view_.update(r.united(view_.screenRect(child))
                         .translated(-view_.pos())
                         .adjusted(-kMarkReach, -kMarkReach, kMarkReach, kMarkReach));
    }
    SheetView& view_;
    QWidget* model_;
};

bool keepsScreenSize(const QWidget* w) {
    return w->property("keepsScreenSize").toBool();
}

} // namespace

SheetView::SheetView(QWidget* model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("SheetView1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a pressed button must arrive too, for the cursor to follow the widget under
    // the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    new ModelWatch(*this, model);
}

void SheetView::setMap(const SheetViewMap& map) {
    const bool rescaled = map.percent() != map_.percent();
    map_ = map;
    if (rescaled)
        update();
}

// The result is in the map's screen pixels. With a map that doubles lengths and has no offset, a 6
// x 6 handle at (97, 97) has its centre at (100, 100), which maps to (200, 200), so it lands at
// (197, 197), still 6 x 6.
QRect SheetView::screenRect(const QWidget* child) const {
    const bool fixedSize = keepsScreenSize(child);
    if (qobject_cast<const TGraphicControl*>(child) && !fixedSize)
        return map_.toScreen(child->geometry());
    // Marks of their own size: the frame's handles centred where they are on the sheet, other
    // widgets (the placement label) from their top-left corner.
    const QPointF topLeft = fixedSize ? map_.toScreen(QRectF(child->geometry()).center()) -
                                            QPointF(child->width(), child->height()) / 2
                                      : map_.toScreen(QPointF(child->pos()));
    return QRect(topLeft.toPoint(), child->size());
}

QWidget* SheetView::widgetAt(QPoint viewPoint) const {
    const QPoint at = viewPoint + pos();
    const QObjectList& children = model_->children();
    // Later children lie on top, so the search runs backwards. isHidden asks for the child's own
    // state, whatever the visibility of its parent. Where no child is hit, the sheet itself is the
    // target.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (!child || child->isWindow() || child->isHidden() ||
            child->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        if (screenRect(child).contains(at))
            return child;
    }
    return model_;
}

// --- Drawing

void SheetView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect exposed = e->rect();
    if (!sceneSource) {
        p.fillRect(exposed, Qt::white);
        return;
    }
    SheetScene scene = sceneSource();
    // Only the elements that reach into the area to draw.
    const QPointF from = map_.toSheet(QPointF(exposed.topLeft() + pos()));
    // bottomRight is the last pixel inside the rectangle, so one is added to reach its far edge.
    const QPointF to = map_.toSheet(QPointF(exposed.bottomRight() + pos() + QPoint(1, 1)));
    const QRectF area =
        QRectF(from, to).adjusted(-kDrawingReach, -kDrawingReach, kDrawingReach, kDrawingReach);
    // An element may have no width or height, and an empty rectangle intersects nothing; counting
    // the side as 1 keeps it drawn.
    std::erase_if(scene.Elements, [&area](const ControlRecord& c) {
        const ControlBounds& b = c.Bounds;
        return !area.intersects(QRectF(b.Left, b.Top, std::max(b.Width, 1), std::max(b.Height, 1)));
    });
    p.setClipRect(exposed);
    // Outside the sheet (a sheet of no width or height) the work area shows through.
    drawSheet(p, scene, QRectF(inView(map_.toScreen(QRect(QPoint(0, 0), scene.Size)))));
    paintMarks(p, exposed);
}

// The frame, the placement overlay and the other widgets of the sheet that are no elements,
// above the elements, in their stacking order. Shapes are drawn at their place on screen with
// pens of one screen pixel; other widgets draw themselves at their own size.
void SheetView::paintMarks(QPainter& p, const QRect& exposed) {
    QSet<const QWidget*> inScene;
    if (sceneWidgets)
        for (const QWidget* w : sceneWidgets())
            inScene.insert(w);
    for (QObject* object : model_->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isHidden() || inScene.contains(child))
            continue;
        const QRect r = inView(screenRect(child));
        if (!r.intersects(exposed.adjusted(-1, -1, 1, 1)))
            continue;
        if (auto* control = qobject_cast<TGraphicControl*>(child)) {
            // Only this copy gets the screen bounds; the control keeps its place on the sheet.
            ControlRecord record = control->record();
            record.Bounds = {r.x(), r.y(), r.width(), r.height(), true};
            paintControl(p, record);
        } else {
            child->render(&p, r.topLeft(), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
}

// --- Mouse

void SheetView::forward(QMouseEvent* e, QWidget* target) {
    if (!target)
        return;
    // With a doubling map without offset and the view at the origin, a press at (250, 130) is
    // (125, 65) on the sheet, and a child at (100, 50) receives (25, 15).
    const QPointF sheet = map_.toSheet(e->position() + QPointF(pos()));
    const QPointF local = target == model_ ? sheet : sheet - QPointF(target->pos());
    QMouseEvent event(e->type(), local, e->scenePosition(), e->globalPosition(), e->button(),
                      e->buttons(), e->modifiers(), e->pointingDevice());
    QCoreApplication::sendEvent(target, &event);
}

void SheetView::mousePressEvent(QMouseEvent* e) {
    QWidget* target = widgetAt(e->position().toPoint());
    // The first press takes the grab: moves then go to this widget until the last button is up,
    // even outside its bounds.
    if (!grabbed_)
        grabbed_ = target;
    forward(e, target);
}

void SheetView::mouseMoveEvent(QMouseEvent* e) {
    QWidget* target = grabbed_ ? grabbed_.data() : widgetAt(e->position().toPoint());
    if (!grabbed_ && target)
        setCursor(target->cursor());
    forward(e, target);
}

void SheetView::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<QWidget> target = grabbed_ ? grabbed_.data() : widgetAt(e->position().toPoint());
    // buttons() no longer counts the released button, so with two held the grab outlasts the first
    // release.
    if (e->buttons() == Qt::NoButton)
        grabbed_ = nullptr;
    forward(e, target);
    // Handling the release may have moved or hidden widgets, so the cursor is taken from what lies
    // under the mouse now.
    if (QWidget* under = widgetAt(mapFromGlobal(QCursor::pos())); under && !grabbed_)
        setCursor(under->cursor());
}

void SheetView::mouseDoubleClickEvent(QMouseEvent* e) {
    forward(e, grabbed_ ? grabbed_.data() : widgetAt(e->position().toPoint()));
}

void SheetView::wheelEvent(QWheelEvent* e) {
    if (!e->modifiers().testFlag(Qt::ControlModifier) || !onZoomWheel) {
        e->ignore(); // the work area scrolls
        return;
    }
    // A step is 120 units and the division drops the rest: 240 gives 2, -120 gives -1, and 60
    // gives 0, which is accepted without zooming.
    const int steps = e->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        onZoomWheel(steps, e->position().toPoint() + pos());
    e->accept();
}

bool SheetView::event(QEvent* e) {
    // Help events reach the view, not the model's children, so their tooltips are looked up and
    // shown here.
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QWidget* under = widgetAt(help->pos());
        if (under && !under->toolTip().isEmpty())
            QToolTip::showText(help->globalPos(), under->toolTip(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}
