#include "document/treedragdrop.h"

#include "app/exsystem.h"
#include "document/tree.h"

#include <QDropEvent>
#include <QTreeWidget>

TreeDragFilter::TreeDragFilter(Exsystem& x, QTreeWidget* tree) : x_(x), tree_(tree) {
    tree_->viewport()->installEventFilter(this);
}

bool TreeDragFilter::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (watched != tree_->viewport() ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto* de = static_cast<QDropEvent*>(e);
    QTreeWidgetItem* underMouse = tree_->itemAt(de->position().toPoint());
    const bool ours = de->source() == tree_;
    // The drop is answered as a copy: a move answer would make the view remove the dragged
    // rows itself after the drop has already put the node in its place.
    de->setDropAction(Qt::CopyAction);
    if (type == QEvent::DragEnter) {
        de->setAccepted(ours);
    } else if (type == QEvent::DragMove) {
        de->setAccepted(ours && x_.tree().TreeView1DragOver(underMouse));
    } else {
        de->setAccepted(ours);
        if (ours)
            x_.tree().TreeView1DragDrop(underMouse);
    }
    return true;
}
