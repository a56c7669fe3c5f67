/*
 * Carries out the commands that alter the project through its tree and records them for undo.
 * Edits still pending are committed before a delete, a stacking move or a drop, so they keep their
 * own undo step; the change itself is committed afterwards. A command that turns out to change
 * nothing adds no step for itself. The dragged node is taken from the tree's selection.
 */
#include "document/treeoperations.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "document/treemoves.h"
#include "document/treenodes.h"

#include <QAction>
#include <QTreeWidget>
#include <memory>

void TreeOperations::commitChange() {
    x_.CheckpointCommand(0);
    x_.CheckpointCommand(1);
}

void TreeOperations::dropTail() {
    commitChange();
    x_.tree().restack();
}

void TreeOperations::deleteSelected() {
    Tree& t = x_.tree();
    QTreeWidgetItem* node = t.selectedNode();
    // The project node has no parent and cannot be deleted.
    if (!node || !node->parent())
        return;
    x_.FrameCommand(0);
    x_.CheckpointCommand(1); // an edit made before the delete is its own undo step
    QTreeWidgetItem* parent = node->parent();
    // This needs the subtree still attached, and the controls below are found through its nodes,
    // so both steps come before the node is taken out.
    t.forgetSubtree(node);
    for (QWidget* control : t.controlsBelow(node))
        freeControl(control);
    if (isElementKind(nodeKind(node)))
        freeControl(nodeControl(node));
    std::unique_ptr<QTreeWidgetItem> removed(parent->takeChild(parent->indexOfChild(node)));
    removed.reset();
    // The freed control is never used again: nothing is current until the next selection.
    t.CurrentElement = nullptr;
    t.CurrentKind = nodeKind(parent);
    t.selectNode(parent);
    x_.HideEditingPanels();
    // HideEditingPanels has just enabled these actions, so they are disabled after it.
    if (parent == t.projectNode())
        for (const char* name : {"Action65", "Action66", "Action68", "Action69"})
            x_.f1.action(QLatin1String(name))->setEnabled(false);
    commitChange();
}

void TreeOperations::toggleVisibility() {
    Tree& t = x_.tree();
    QTreeWidgetItem* node = t.selectedNode();
    if (!node)
        return;
    QList<QWidget*> controls = t.controlsBelow(node);
    if (isElementKind(nodeKind(node)))
        if (QWidget* own = nodeControl(node))
            controls << own;
    // Each control flips by its own flag: with A shown and B hidden, A becomes hidden and B shown.
    // isHidden does not depend on whether the sheet itself is visible.
    for (QWidget* control : controls)
        control->setHidden(!control->isHidden());
    if (!controls.isEmpty())
        commitChange();
}

void TreeOperations::moveInStack(int code) {
    Tree& t = x_.tree();
    QTreeWidgetItem* node = t.selectedNode();
    if (!node || !node->parent())
        return;
    x_.CheckpointCommand(1);
    bool moved = false;
    switch (code) {
    case 110: moved = moveToBack(node); break;
    case 111: moved = moveToFront(node); break;
    case 112: moved = stepBack(node); break;
    case 113: moved = stepForward(node); break;
    default: break;
    }
    // Taking the node out can make the view choose another current item, so the selection is put
    // back.
    t.selectNode(node);
    if (!moved)
        return;
    commitChange();
    t.restack();
}

bool TreeOperations::dragOver(const QTreeWidgetItem* underMouse) const {
    return acceptsDrop(x_.tree().selectedNode(), underMouse);
}

void TreeOperations::drop(QTreeWidgetItem* underMouse) {
    Tree& t = x_.tree();
    QTreeWidgetItem* dragged = t.selectedNode();
    if (!underMouse || !dragOver(underMouse))
        return;
    x_.CheckpointCommand(1);
    const int k = nodeKind(underMouse);
    const bool container = k == kindProject || k == kindGroup;
    const bool moved = dropOnto(dragged, underMouse, container);
    if (moved && container)
        underMouse->setExpanded(true); // the dropped node stays in sight
    t.selectNode(dragged);
    if (moved)
        x_.TreeCommand(9);
    // Runs even when nothing moved, so the panel matches the selected node; after a move it
    // follows the commit and restacking of code 9.
    x_.TreeCommand(6);
}
