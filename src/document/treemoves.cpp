/*
 * Moves a node with its subtree by taking it out of its parent and inserting it elsewhere. Each
 * move first rejects what would change nothing or is not allowed, then picks its destination,
 * detaches the node and attaches it again. Detaching shifts the siblings behind the node, so
 * insertion positions are worked out with that shift in mind. Between the two steps the tree does
 * not own the node, so no path may leave it detached.
 */
#include "document/treemoves.h"

#include "document/treenodes.h"

#include <QTreeWidget>
#include <vector>

namespace {

// The last node of `node`'s subtree in absolute order (the node itself when it has no children).
QTreeWidgetItem* lastOfSubtree(QTreeWidgetItem* node) {
    while (node->childCount() > 0)
        node = node->child(node->childCount() - 1);
    return node;
}

// The node that follows `node`'s subtree in absolute order, or nullptr.
QTreeWidgetItem* nextAfterSubtree(QTreeWidgetItem* node) {
    // Climbs until some ancestor has a next sibling. The walk ends at a node without a parent, so
    // other top-level nodes are not considered.
    for (QTreeWidgetItem* n = node; n->parent(); n = n->parent()) {
        QTreeWidgetItem* p = n->parent();
        const int i = p->indexOfChild(n);
        if (i + 1 < p->childCount())
            return p->child(i + 1);
    }
    return nullptr;
}

// A subtree taken out of the tree. The view forgets the expanded state of removed rows, so it
// is noted here and given back when the subtree is put in again.
struct Detached {
    QTreeWidgetItem* node;
    std::vector<QTreeWidgetItem*> expanded;
};

// The node must have a parent, and the caller has to pass the result to attach.
Detached detach(QTreeWidgetItem* node) {
    Detached d{node, {}};
    QList<QTreeWidgetItem*> subtree = descendants(node);
    subtree << node;
    for (QTreeWidgetItem* n : subtree)
        if (n->isExpanded())
            d.expanded.push_back(n);
    QTreeWidgetItem* p = node->parent();
    p->takeChild(p->indexOfChild(node));
    return d;
}

void attach(const Detached& d, QTreeWidgetItem* parent, int index) {
    // Expansion is applied after insertion because it has no effect on a node outside a view.
    parent->insertChild(index, d.node);
    for (QTreeWidgetItem* n : d.expanded)
        n->setExpanded(true);
}

bool movable(const QTreeWidgetItem* node) {
    return node && node->parent();
}

int indexOf(QTreeWidgetItem* node) {
    return node->parent()->indexOfChild(node);
}

} // namespace

bool moveToBack(QTreeWidgetItem* node) {
    if (!movable(node) || indexOf(node) == 0)
        return false;
    // The parent is saved first, since a detached node no longer has one.
    QTreeWidgetItem* p = node->parent();
    attach(detach(node), p, 0);
    return true;
}

bool moveToFront(QTreeWidgetItem* node) {
    if (!movable(node) || indexOf(node) == node->parent()->childCount() - 1)
        return false;
    QTreeWidgetItem* p = node->parent();
    const Detached d = detach(node);
    // The count is read after detaching: moving A in A, B, C leaves two children, so A goes in at
    // 2. The earlier count of 3 would be out of range and insertChild would ignore it.
    attach(d, p, p->childCount());
    return true;
}

bool stepBack(QTreeWidgetItem* node) {
    if (!movable(node) || indexOf(node) == 0)
        return false;
    // With G(X, Y) followed by N, the node above is Y, so N enters the group: G(X, N, Y). If G is
    // empty, the node above is G itself and N goes before it.
    QTreeWidgetItem* above = lastOfSubtree(node->parent()->child(indexOf(node) - 1));
    const Detached d = detach(node);
    attach(d, above->parent(), indexOf(above));
    return true;
}

bool stepForward(QTreeWidgetItem* node) {
    if (!movable(node) || lastOfSubtree(node->parent()) == node)
        return false;
    QTreeWidgetItem* next = nextAfterSubtree(node);
    if (!next)
        return false;
    const Detached d = detach(node);
    // The index is read after detaching. With N at 0 and its sibling G at 1, G drops to 0 and N
    // goes in at 1.
    attach(d, next->parent(), indexOf(next) + 1);
    return true;
}

bool acceptsDrop(const QTreeWidgetItem* dragged, const QTreeWidgetItem* target) {
    if (!dragged || !target)
        return false;
    // The project node passes when dropped onto itself, but dropOnto still refuses to move it.
    return target == dragged || !isInSubtree(target, dragged);
}

bool dropOnto(QTreeWidgetItem* dragged, QTreeWidgetItem* target, bool targetIsContainer) {
    if (!movable(dragged) || !target || isInSubtree(target, dragged))
        return false;
    if (targetIsContainer) {
        if (dragged->parent() == target && indexOf(dragged) == 0)
            return false;
        attach(detach(dragged), target, 0);
        return true;
    }
    QTreeWidgetItem* p = target->parent();
    if (!p || (dragged->parent() == p && indexOf(dragged) == indexOf(target) + 1))
        return false;
    const Detached d = detach(dragged);
    // Dragging A onto C in A, B, C: C has dropped from 2 to 1, so A goes in at 2, giving B, C, A.
    attach(d, p, indexOf(target) + 1);
    return true;
}
