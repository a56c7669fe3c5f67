#pragma once
// The tree commands that change the project as a whole: delete, visibility, the stacking
// moves and drag and drop in TreeView1. Every change that reaches the project marks it
// modified and commits a checkpoint of the state after the change, so undo steps back over it.
class Exsystem;
class QTreeWidgetItem;

class TreeOperations {
  public:
    explicit TreeOperations(Exsystem& x) : x_(x) {}

    // TreeCommand 9: after a drop, the changed order is committed and the sheet restacked.
    void dropTail();
    // TreeCommand 10: the selected element or group with every control below it.
    void deleteSelected();
    // TreeCommand 11: each element of the selected node's subtree swaps its own visibility.
    void toggleVisibility();
    // TreeCommand 110..113: to the back, to the front, one step back, one step forward.
    void moveInStack(int code);

    // Whether the selected node may be dropped onto `underMouse`.
    bool dragOver(const QTreeWidgetItem* underMouse) const;
    // Drops the selected node onto `underMouse`, then commits, restacks and selects it.
    void drop(QTreeWidgetItem* underMouse);

  private:
    void commitChange();
    Exsystem& x_;
};
