#pragma once
// Drag and drop inside TreeView1. The tree view's own drop handling would put a node into
// whatever it is dropped on; this filter takes the drag events of the view first and applies the
// tree's rules instead (TreeView1DragOver, TreeView1DragDrop). Drags from anywhere else are
// refused.
#include <QObject>

class Exsystem;
class QTreeWidget;

class TreeDragFilter : public QObject {
  public:
    TreeDragFilter(Exsystem& x, QTreeWidget* tree);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    Exsystem& x_;
    QTreeWidget* tree_;
};
