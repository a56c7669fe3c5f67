#pragma once
// The project tree and what is being edited or placed. The project is the sheet Panel1 (every
// element is a control on it) plus TreeView1 (one node per element and group under the project
// node); tree order is stacking order.
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>

class Exsystem;
class TreeDragFilter;
class TreeOperations;
class QGroupBox;
class QToolButton;
class QTreeWidgetItem;
class QWidget;
struct ControlRecord;

class Tree {
public:
    explicit Tree(Exsystem& x);
    ~Tree();

    void TreeCommand(int code, int kind, const QString& text);
    void KindDispatch(int subCode);
    void SelectClickedElement(QWidget* control);
    void HideEditingPanels();
    void ProjectNodeCommand(int code);
    void GroupCommand(int code);
    // Drag and drop of the selected node in TreeView1 (`underMouse` may be nullptr).
    bool TreeView1DragOver(const QTreeWidgetItem* underMouse) const;
    void TreeView1DragDrop(QTreeWidgetItem* underMouse);

    // Tree order to stacking order: every element control raised in absolute order.
    void restack();
    // Must run before a subtree is removed: the globals never keep referring to removed nodes.
    void forgetSubtree(QTreeWidgetItem* root);
    QTreeWidgetItem* projectNode() const;
    QTreeWidgetItem* selectedNode() const;
    // Makes `node` current and scrolls the tree view to it, unless QuietSelection is set.
    void selectNode(QTreeWidgetItem* node);
    // Set while a reader builds many nodes: scrolling to a node walks all of its ancestors, so
    // scrolling to each new node would make deep nesting quadratic; the reader scrolls once.
    bool QuietSelection = false;
    // Element controls below `node`, in absolute order (hidden ones too).
    QList<QWidget*> controlsBelow(const QTreeWidgetItem* node) const;
    // Bounds of the elements below the selected node (sheet pixels; see groupBounds).
    QRect selectedGroupBounds() const;
    // Gives a control made by a kind its common settings: owner, name from a fresh GUID,
    // sheet as parent, click handler.
    void adoptControl(QWidget* control);
    // Shows the editing panel of a kind, captioned with the selected node's text.
    void showKindPanel(QGroupBox* box);
    // The restore code of every kind (KindDispatch 4): builds a control of class C from the record
    // being read and attaches it to the selected node. Nothing when no record is being read.
    template <class C> C* restoreControl() {
        if (!Restoring)
            return nullptr;
        auto* control = new C();
        control->applyRecord(*Restoring);
        attachRestored(control);
        return control;
    }
    // Puts a node text into Memo1 with its change event muted (Action55 instead of Action56).
    void fillMemo1(const QString& text);
    // Action56: the selected node takes the text of Memo1.
    void renameFromMemo1();
    bool Memo1Live = true;
    // Image7 := the sheet rendered and scaled into it, keeping proportions.
    void showThumbnail();
    // Draws the thumbnail again when the project panel shows it: the sheet's look changed.
    void refreshThumbnail();

    // --- Globals of the document logic
    int CurrentKind = 0;
    QPointer<QWidget> CurrentElement;
    QTreeWidgetItem* CurrentContainer = nullptr;
    QString NewElementName;
    QPointer<QToolButton> PlacementButton;
    int PlacementX = 0;
    int PlacementY = 0;
    // The decoded control that the kinds' restore code (KindDispatch 4) builds from.
    const ControlRecord* Restoring = nullptr;
    QRect GroupBounds;

private:
    void attachRestored(QWidget* control);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, int kind, const QString& text);
    void addElementNode(bool withCaption);
    void selectionUpdate();
    void clearProject();
    void showProjectPanel();
    void showGroupPanel();
    void addGroup();
    void showGroupPreview();
    Exsystem& x_;
    std::unique_ptr<TreeOperations> ops_;
    std::unique_ptr<TreeDragFilter> dragFilter_;
};
