/*
 * Stores a node's kind and control as item data in column 0 and walks the tree depth first. Other
 * code reads these fields through the accessors here, so the role numbers and stored types stay in
 * one place. The walks return lists of node pointers taken at the time of the call; they do not
 * follow later changes and must not be used after their nodes are deleted.
 */
#include "document/treenodes.h"

#include "app/imagelist.h"

#include <QPointer>
#include <QTreeWidget>
#include <QWidget>
#include <memory>

namespace {
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kControlRole = Qt::UserRole + 2;

void appendSubtree(const QTreeWidgetItem* node, QList<QTreeWidgetItem*>& out) {
    // A node comes before its own children: a group G holding X, followed by Y, gives G, X, Y.
    for (int i = 0; i < node->childCount(); ++i) {
        out << node->child(i);
        appendSubtree(node->child(i), out);
    }
}
} // namespace

bool isShapeKind(int kind) { return kind >= 61 && kind <= 69; }
bool isDecorationKind(int kind) { return kind >= 91 && kind <= 98; }
bool isElementKind(int kind) {
    return kind == kindText || kind == kindPicture || isShapeKind(kind) || isDecorationKind(kind) ||
           isQrKind(kind);
}

int nodeKind(const QTreeWidgetItem* node) {
    // No node gives -1, which differs from the project's 0. A node whose kind was never stored
    // also reads as 0.
    return node ? node->data(0, kKindRole).toInt() : -1;
}

void setNodeKind(QTreeWidgetItem* node, int kind) {
    node->setData(0, kKindRole, kind);
    node->setIcon(0, imageListIcon(kind));
}

QWidget* nodeControl(const QTreeWidgetItem* node) {
    // Kept through a guarded pointer: a freed control reads back as none.
    return node ? qobject_cast<QWidget*>(node->data(0, kControlRole).value<QPointer<QObject>>().data())
                : nullptr;
}

void setNodeControl(QTreeWidgetItem* node, QWidget* control) {
    // The node does not own the control. nodeControl asks for exactly this pointer type, so the
    // two must change together.
    node->setData(0, kControlRole, QVariant::fromValue(QPointer<QObject>(control)));
}

// Deletion is immediate, so the control must not be used after the call, even by an event handler
// of its own.
void freeControl(QWidget* control) { std::unique_ptr<QWidget> owned(control); }

QList<QTreeWidgetItem*> nodesInOrder(const QTreeWidget* tree) {
    QList<QTreeWidgetItem*> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        out << tree->topLevelItem(i);
        appendSubtree(tree->topLevelItem(i), out);
    }
    return out;
}

QList<QTreeWidgetItem*> descendants(const QTreeWidgetItem* node) {
    QList<QTreeWidgetItem*> out;
    appendSubtree(node, out);
    return out;
}

int absoluteIndex(const QTreeWidget* tree, const QTreeWidgetItem* node) {
    // Gives -1 for a node outside the tree.
    return int(nodesInOrder(tree).indexOf(const_cast<QTreeWidgetItem*>(node)));
}

bool isInSubtree(const QTreeWidgetItem* node, const QTreeWidgetItem* ancestor) {
    for (const QTreeWidgetItem* n = node; n; n = n->parent())
        if (n == ancestor)
            return true;
    return false;
}
