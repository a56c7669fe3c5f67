#pragma once
// The project tree's view. Its nodes carry their elements as item data, which the item views'
// standard drag would copy into the drag's data and cannot: a drag inside the tree carries only
// a marker of its own format, and the tree rules (TreeDragFilter) read the dragged node from the
// selection, not from the drag.
#include <QTreeWidget>

class ProjectTreeView : public QTreeWidget {
  public:
    explicit ProjectTreeView(QWidget* parent = nullptr);

  protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};
