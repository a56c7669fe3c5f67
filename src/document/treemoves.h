#pragma once
// Reordering the project tree. Every move carries the node with its whole subtree; tree order is
// stacking order, so the caller restacks the sheet after a move. Each function returns whether
// the tree changed. None of them moves the project node (a node without a parent) or puts a
// node into its own subtree.
class QTreeWidgetItem;

// To the first (back) or last (front) place among the node's siblings.
bool moveToBack(QTreeWidgetItem* node);
bool moveToFront(QTreeWidgetItem* node);
// One step back: just before the node above it in absolute order, which may lie inside the
// preceding sibling group. Nothing when the node is its parent's first child.
bool stepBack(QTreeWidgetItem* node);
// One step forward: just after the node that follows the node's subtree in absolute order,
// which may lie outside the node's group. Nothing when no node of the parent's subtree follows.
bool stepForward(QTreeWidgetItem* node);

// Whether `dragged` may be dropped onto `target`: not onto a node of its own subtree (itself
// excepted, which changes nothing) and not without a target.
bool acceptsDrop(const QTreeWidgetItem* dragged, const QTreeWidgetItem* target);
// Drop onto a container (the project node or a group): `dragged` becomes its first child.
// Drop onto an element: `dragged` goes just after it, among its siblings.
bool dropOnto(QTreeWidgetItem* dragged, QTreeWidgetItem* target, bool targetIsContainer);
