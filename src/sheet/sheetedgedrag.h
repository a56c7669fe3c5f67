#pragma once
// Dragging an edge splitter of the sheet with the mouse: the sheet follows the splitter, so a
// drag resizes it, and every resize refreshes the sheet fields as any other size change does.
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;
class TForm1;

class SheetEdgeDrag : public QObject {
  public:
    // Watches `splitter` (and is owned by it); `direction` is the way the splitter moves.
    SheetEdgeDrag(TForm1& form, QWidget* splitter, Qt::Orientation direction);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    TForm1& form_;
    Qt::Orientation direction_;
    bool dragging_ = false;
    QPoint pressedAt_;
    QSize startSize_;
};
