/*
 * Limits a tree drag to one private format with no content.
 */
#include "document/treeview.h"

#include <QMimeData>

namespace {
const QString kNodeDragFormat = QStringLiteral("application/x-quillora-tree-node");
}

ProjectTreeView::ProjectTreeView(QWidget* parent) : QTreeWidget(parent) {}

QStringList ProjectTreeView::mimeTypes() const {
    return {kNodeDragFormat};
}

QMimeData* ProjectTreeView::mimeData(const QList<QTreeWidgetItem*>& items) const {
    // Without items there is no data, so the view starts no drag.
    if (items.isEmpty())
        return nullptr;
    // The caller takes ownership of this object.
    auto* data = new QMimeData;
    data->setData(kNodeDragFormat, QByteArray());
    return data;
}
