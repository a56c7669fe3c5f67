#pragma once
// The sheet as the user sees it: one widget that draws the sheet through the scene drawing at
// the view's zoom and the screen's pixel density, and the selection frame, the placement overlay
// and the other marks of the sheet above it. The sheet's own widgets (`model`: the elements,
// the frame shapes, the placement overlay) stay in sheet pixels off screen; they keep the
// project and take the mouse: a press, move or release on the view goes to the widget under
// the pointer, with its position in that widget's sheet pixels, and the widget pressed keeps
// the mouse until the release, as on screen.
#include "sheet/core/sheetrender.h"
#include "sheet/core/sheetviewmap.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class SheetView : public QWidget {
    Q_OBJECT
  public:
    SheetView(QWidget* model, QWidget* parent);

    const SheetViewMap& map() const { return map_; }
    // The view's mapping; the view is placed and sized by the work area's layout.
    void setMap(const SheetViewMap& map);

    // The sheet's scene to draw, and the children of the model that it draws (the elements and
    // the background picture); the other children are marks drawn above it. Without a scene the
    // view shows a blank sheet.
    std::function<SheetScene()> sceneSource;
    std::function<QList<QWidget*>()> sceneWidgets;
    // Ctrl + wheel over the sheet: the number of steps (positive away from the user) and the
    // pointer in the view's parent.
    std::function<void(int steps, QPoint pointer)> onZoomWheel;

    // Where a model widget is drawn and hit on screen, in the view's parent: the frame's
    // handles keep their size at every zoom, centred where they are on the sheet.
    QRect screenRect(const QWidget* modelChild) const;
    // The model widget under a point of the view (the model itself on the bare sheet).
    QWidget* widgetAt(QPoint viewPoint) const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool event(QEvent* e) override;

  private:
    void forward(QMouseEvent* e, QWidget* target);
    void paintMarks(QPainter& p, const QRect& exposed);
    QRect inView(const QRect& parentRect) const { return parentRect.translated(-pos()); }

    QWidget* model_;
    SheetViewMap map_;
    QPointer<QWidget> grabbed_; // the model widget pressed, until the release
};
