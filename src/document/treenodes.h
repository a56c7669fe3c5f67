#pragma once
// Node fields of the project tree: the kind (also the node's picture), the control it stands for,
// and the walks in absolute (depth-first) order, which is the stacking order on the sheet.
#include "qr/core/qrkinds.h" // isQrKind

#include <QList>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

enum ElementKindCode : int {
    kindProject = 0,
    kindText = 2,
    kindPicture = 3,
    kindGroup = 169,
};

bool isShapeKind(int kind);
bool isDecorationKind(int kind);
// True for the kinds whose node stands for a control (every kind but the project node and groups).
bool isElementKind(int kind);

int nodeKind(const QTreeWidgetItem* node);
void setNodeKind(QTreeWidgetItem* node, int kind);
QWidget* nodeControl(const QTreeWidgetItem* node);
void setNodeControl(QTreeWidgetItem* node, QWidget* control);
// Frees an element control (owned by the sheet); it leaves the sheet at once.
void freeControl(QWidget* control);

// Every node in absolute order (0 is the project node).
QList<QTreeWidgetItem*> nodesInOrder(const QTreeWidget* tree);
// The nodes below `node` in absolute order, without `node` itself.
QList<QTreeWidgetItem*> descendants(const QTreeWidgetItem* node);
int absoluteIndex(const QTreeWidget* tree, const QTreeWidgetItem* node);
// True when `node` is `ancestor` or lies below it.
bool isInSubtree(const QTreeWidgetItem* node, const QTreeWidgetItem* ancestor);
