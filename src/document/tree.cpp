/*
 * Turns numeric commands into changes of the project tree and of the controls its nodes stand for,
 * and keeps the state both work from. Selecting a node or clicking an element first stores
 * CurrentKind and CurrentElement, then runs ServiceCommand(0) and KindDispatch(2). KindDispatch
 * picks the handler by CurrentKind, so the kind must be set before the call. Nodes hold the link
 * to their controls, so controls are freed through their nodes before the nodes go.
 * CurrentContainer is a plain pointer and is reset by hand when nodes are removed, while
 * CurrentElement empties itself when its control is freed.
 */
#include "document/tree.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/core/framegeometry.h"
#include "document/frame.h"
#include "document/treedragdrop.h"
#include "document/treenodes.h"
#include "document/treeoperations.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "sheet/core/sheetunits.h"
#include "sheet/output.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <memory>

namespace {

// The status bar names the selected node and shows no frame size: nothing of the previous
// selection stays there.
void showNodeStatus(TForm1& f, const QTreeWidgetItem* node) {
    f.setStatusText(3, node ? node->text(0) : QString());
    f.setStatusText(4, QString());
}

// The project node's first text; the user may rename it, and files keep the name given.
QString projectNodeText() {
    return QCoreApplication::translate("Tree", "Проект");
}

} // namespace

// The drag filter installs itself on TreeView1 here, so the form must have built its tree before
// this object is made.
Tree::Tree(Exsystem& x)
    : x_(x), ops_(std::make_unique<TreeOperations>(x)),
      dragFilter_(std::make_unique<TreeDragFilter>(x, x.f1.TreeView1)) {}

// Defined here because the header only declares TreeOperations and TreeDragFilter, and unique_ptr
// needs the complete types to delete them.
Tree::~Tree() = default;

// Codes 0, 1, 2 and 21 build a new node from kind and text; the other codes ignore both arguments,
// and an unknown code does nothing.
void Tree::TreeCommand(int code, int kind, const QString& text) {
    QTreeWidget* tv = x_.f1.TreeView1;
    switch (code) {
    case 0:
        // clear() deletes the nodes but not the controls on the sheet, which code 12 frees.
        // CurrentContainer may point at one of those nodes, so it must not outlive them.
        tv->clear();
        CurrentContainer = nullptr;
        addNode(nullptr, kind, text);
        break;
    case 1: {
        // The new node goes last under the selected node's parent. With no selection, or with the
        // project node selected, the parent is null and the node becomes a top-level one.
        QTreeWidgetItem* sel = selectedNode();
        addNode(sel ? sel->parent() : nullptr, kind, text);
        break;
    }
    case 2: addNode(selectedNode(), kind, text); break;
    case 6: selectionUpdate(); break;
    case 7: addElementNode(true); break;
    case 8: addElementNode(false); break;
    case 9: ops_->dropTail(); break;
    case 10: ops_->deleteSelected(); break;
    case 11: ops_->toggleVisibility(); break;
    case 12: clearProject(); break;
    case 21: addNode(CurrentContainer ? CurrentContainer : projectNode(), kind, text); break;
    case 110:
    case 111:
    case 112:
    case 113: ops_->moveInStack(code); break;
    default: break;
    }
}

void Tree::KindDispatch(int subCode) {
    const int k = CurrentKind;
    if (k == kindProject)
        x_.ProjectNodeCommand(subCode);
    else if (k == kindText)
        x_.TextCommand(subCode);
    else if (k == kindPicture)
        x_.PictureCommand(subCode);
    else if (isShapeKind(k))
        x_.ShapeCommand(subCode);
    else if (isDecorationKind(k))
        x_.DecorationCommand(subCode);
    else if (isQrKind(k))
        x_.QrCommand(subCode);
    else if (k == kindGroup)
        x_.GroupCommand(subCode);
}

bool Tree::TreeView1DragOver(const QTreeWidgetItem* underMouse) const {
    return ops_->dragOver(underMouse);
}

void Tree::TreeView1DragDrop(QTreeWidgetItem* underMouse) {
    ops_->drop(underMouse);
}

void Tree::SelectClickedElement(QWidget* control) {
    // A node without a control reads back as null, so a null argument would match the project node
    // and select it.
    if (!control)
        return;
    for (QTreeWidgetItem* node : nodesInOrder(x_.f1.TreeView1)) {
        if (nodeControl(node) != control)
            continue;
        selectNode(node);
        CurrentKind = nodeKind(node);
        CurrentElement = control;
        x_.ServiceCommand(0);
        x_.KindDispatch(2);
        return;
    }
}

void Tree::HideEditingPanels() {
    TForm1& f = x_.f1;
    // The casts give the list a single element type, which the loop needs to deduce it from
    // pointers to different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(f.GroupBox5), static_cast<QWidget*>(f.GroupBox6),
                       static_cast<QWidget*>(f.GroupBox7), static_cast<QWidget*>(f.GroupBox8),
                       static_cast<QWidget*>(f.GroupBox9), static_cast<QWidget*>(f.GroupBox10),
                       static_cast<QWidget*>(f.GroupBox11), static_cast<QWidget*>(f.GroupBox12),
                       static_cast<QWidget*>(f.GroupBox14), f.Panel3})
        w->hide();
    // Undoes the disabling done by showProjectPanel, so these actions work again once the project
    // panel is left.
    for (const char* name : {"Action65", "Action66", "Action68", "Action69"})
        f.action(QLatin1String(name))->setEnabled(true);
}

void Tree::ProjectNodeCommand(int code) {
    switch (code) {
    case 1:
        // Code 0 resets CurrentContainer to null, so the container can be set to the new project
        // node only afterwards.
        TreeCommand(0, kindProject, projectNodeText());
        CurrentContainer = projectNode();
        CurrentElement = nullptr;
        break;
    case 2: showProjectPanel(); break;
    default: break;
    }
}

void Tree::GroupCommand(int code) {
    switch (code) {
    case 1: addGroup(); break;
    case 2: showGroupPanel(); break;
    default: break;
    }
}

// --- Nodes

QTreeWidgetItem* Tree::addNode(QTreeWidgetItem* parent, int kind, const QString& text) {
    // The tree owns the node once it is inserted, and expanding takes effect only on a node that
    // belongs to a view. The new node also becomes the selected one, which addGroup relies on to
    // find what it has just added.
    auto* node = new QTreeWidgetItem(QStringList{text});
    setNodeKind(node, kind);
    if (parent) {
        parent->addChild(node);
        parent->setExpanded(true);
    } else {
        x_.f1.TreeView1->addTopLevelItem(node);
    }
    selectNode(node);
    return node;
}

void Tree::addElementNode(bool withCaption) {
    // A selected group or project node takes the new element itself; a selected element passes it
    // to its own parent, so the two become siblings. Without a selection the last container stays
    // in use.
    if (QTreeWidgetItem* sel = selectedNode()) {
        const int k = nodeKind(sel);
        CurrentContainer = (k == kindGroup || k == kindProject) ? sel : sel->parent();
    }
    if (!CurrentContainer)
        CurrentContainer = projectNode();
    QTreeWidgetItem* node = addNode(CurrentContainer, CurrentKind, NewElementName);
    setNodeControl(node, CurrentElement);
    // The number is the node's depth-first position at this moment, so it is read after insertion:
    // with the project at 0 and an empty group at 1, an element added to that group gets the
    // suffix _2. It is a position, not an identifier.
    node->setText(0, node->text(0) + QStringLiteral("_") +
                         QString::number(absoluteIndex(x_.f1.TreeView1, node)));
    if (withCaption)
        if (auto* label = qobject_cast<TLabel*>(CurrentElement.data()))
            label->setCaption(node->text(0));
}

QTreeWidgetItem* Tree::projectNode() const {
    return x_.f1.TreeView1->topLevelItemCount() ? x_.f1.TreeView1->topLevelItem(0) : nullptr;
}

QTreeWidgetItem* Tree::selectedNode() const {
    return x_.f1.TreeView1->currentItem();
}

void Tree::selectNode(QTreeWidgetItem* node) {
    x_.f1.TreeView1->setCurrentItem(node);
    if (node && !QuietSelection)
        x_.f1.TreeView1->scrollToItem(node);
}

void Tree::selectionUpdate() {
    QTreeWidgetItem* node = selectedNode();
    if (!node)
        return;
    // Group and project nodes have no control, so CurrentElement becomes null for them and the
    // previous element does not stay current.
    CurrentKind = nodeKind(node);
    CurrentElement = nodeControl(node);
    x_.ServiceCommand(0);
    x_.KindDispatch(2);
}

void Tree::forgetSubtree(QTreeWidgetItem* root) {
    // The parent links are read here, so root must still be attached. If group G lies in group H
    // and holds the container, removing G makes H the container. If root is the project node
    // itself, the container stays null.
    if (CurrentContainer && isInSubtree(CurrentContainer, root))
        CurrentContainer = root->parent() ? root->parent() : nullptr;
    if (CurrentContainer == nullptr && projectNode() != root)
        CurrentContainer = projectNode();
}

void Tree::clearProject() {
    QTreeWidget* tv = x_.f1.TreeView1;
    // The controls are reachable only through the nodes, so they are freed before the tree is
    // cleared. No project node is left afterwards.
    for (QTreeWidgetItem* node : nodesInOrder(tv))
        if (QWidget* control = nodeControl(node))
            freeControl(control);
    CurrentContainer = nullptr;
    CurrentElement = nullptr;
    tv->clear();
}

void Tree::restack() {
    // Each raise puts a control above its siblings, so the last node ends on top: A, B, C in the
    // tree gives C over B over A.
    for (QTreeWidgetItem* node : nodesInOrder(x_.f1.TreeView1))
        if (isElementKind(nodeKind(node)))
            if (QWidget* control = nodeControl(node))
                control->raise();
}

QList<QWidget*> Tree::controlsBelow(const QTreeWidgetItem* node) const {
    QList<QWidget*> out;
    for (QTreeWidgetItem* n : descendants(node))
        if (isElementKind(nodeKind(n)))
            if (QWidget* control = nodeControl(n))
                out << control;
    return out;
}

QRect Tree::selectedGroupBounds() const {
    QList<QRect> rects;
    if (const QTreeWidgetItem* node = selectedNode())
        for (QWidget* control : controlsBelow(node))
            rects << control->geometry();
    return groupBounds(rects, x_.f1.Panel1->size());
}

void Tree::adoptControl(QWidget* control) {
    // setParent makes the sheet the owner of the control and also hides it, which is why the
    // method ends with show().
    control->setParent(x_.f1.Panel1);
    control->setObjectName(QStringLiteral("ID") + x_.platform.newGuid());
    // Pressing an element selects it (its click, in effect) and starts moving it with the frame.
    if (auto* g = qobject_cast<TGraphicControl*>(control)) {
        g->OnMouseDown = [this, g](int px, int py) { x_.frame().ElementMouseDown(g, px, py); };
        g->OnMouseMove = [this, g](int px, int py) { x_.frame().ElementMouseMove(g, px, py); };
        g->OnMouseUp = [this, g](int, int) { x_.frame().ElementMouseUp(g); };
    }
    control->show();
}

void Tree::showKindPanel(QGroupBox* box) {
    const QTreeWidgetItem* node = selectedNode();
    box->setTitle(node ? node->text(0) : QString());
    box->show();
}

void Tree::attachRestored(QWidget* control) {
    // adoptControl shows the control whatever its record says, so the recorded visibility is
    // applied after it. The link goes to the selected node, so that node must exist and be
    // selected before its control is restored.
    CurrentElement = control;
    adoptControl(control);
    control->setVisible(Restoring->Bounds.Visible);
    if (QTreeWidgetItem* node = selectedNode())
        setNodeControl(node, control);
}

// --- Project and group panels

void Tree::showProjectPanel() {
    TForm1& f = x_.f1;
    x_.CheckpointCommand(1);
    x_.FrameCommand(0);
    for (const char* name : {"Action65", "Action66", "Action68", "Action69"})
        f.action(QLatin1String(name))->setEnabled(false);
    f.GroupBox14->setTitle(projectNodeText());
    f.GroupBox14->show();
    showNodeStatus(f, selectedNode());
    fillMemo1(selectedNode() ? selectedNode()->text(0) : QString());
    f.Image7->setPicture({});
    // On an empty tree both sides are null and would compare equal, hence the separate test for a
    // selection.
    if (selectedNode() && selectedNode() == projectNode())
        showThumbnail();
}

void Tree::addGroup() {
    // addElementNode stores CurrentElement in the new node, so it is emptied first: a group has no
    // control. That method takes kind and name from CurrentKind and NewElementName, so both must
    // be set before a group is added.
    CurrentElement = nullptr;
    TreeCommand(8, kindGroup, {});
    CurrentContainer = selectedNode();
}

void Tree::showGroupPanel() {
    TForm1& f = x_.f1;
    x_.CheckpointCommand(1);
    x_.FrameCommand(0);
    f.GroupBox14->setTitle(QCoreApplication::translate("Tree", "Группа"));
    f.GroupBox14->show();
    showNodeStatus(f, selectedNode()); // a group with elements shows its frame's size below
    QTreeWidgetItem* node = selectedNode();
    fillMemo1(node ? node->text(0) : QString());
    f.Image7->setPicture({});
    // A group with no element anywhere below it has no bounds to frame or preview.
    if (!node || controlsBelow(node).isEmpty())
        return;
    x_.frame().Action0Target = QStringLiteral("Action57");
    // showGroupPreview reads GroupBounds, so the bounds are computed before it runs.
    GroupBounds = selectedGroupBounds();
    showGroupPreview();
    x_.FrameCommand(21);
    x_.FrameCommand(23);
    x_.CheckpointCommand(10);
}

void Tree::showThumbnail() {
    TImage* img = x_.f1.Image7;
    const QSize sheet = x_.f1.sheetSize();
    const int ws = sheet.width(), hs = sheet.height();
    if (ws <= 0 || hs <= 0)
        return;
    // The longer side of the sheet sets one divisor for both sides. A sheet of 800 by 400 in an
    // image of 200 by 200 gives f = 4 and a picture of 200 by 100. The cast keeps the fraction
    // that integer division would drop.
    const double f = hs >= ws ? double(hs) / img->height() : double(ws) / img->width();
    const QSize size(roundHalfEven(ws / f), roundHalfEven(hs / f));
    img->setPicture(
        TPicture::fromImage(x_.output().RenderSheetPreview(QRect(QPoint(0, 0), sheet), size)));
}

void Tree::refreshThumbnail() {
    // The group panel uses the same box, so the box being shown is not enough: the project node
    // must be selected too.
    if (!x_.f1.GroupBox14->isHidden() && selectedNode() && selectedNode() == projectNode())
        showThumbnail();
}

void Tree::showGroupPreview() {
    TImage* img = x_.f1.Image7;
    const int w = GroupBounds.width(), h = GroupBounds.height();
    if (w <= 0 || h <= 0)
        return;
    // The divisor drops below 1 for a group smaller than the image, which enlarges it: bounds of
    // 50 by 25 in an image of 200 by 200 give f = 0.25 and a picture of 200 by 100.
    const double f = h < w ? double(w) / img->width() : double(h) / img->height();
    const QSize size(roundHalfEven(w / f), roundHalfEven(h / f));
    img->setPicture(TPicture::fromImage(x_.output().RenderSheetPreview(GroupBounds, size)));
}

void Tree::fillMemo1(const QString& text) {
    // setPlainText emits its change signal before it returns, so the flag has to be down only
    // around this call. It is set to true afterwards, not to its earlier value.
    Memo1Live = false;
    x_.f1.Memo1->setPlainText(text);
    Memo1Live = true;
}

void Tree::renameFromMemo1() {
    if (QTreeWidgetItem* node = selectedNode()) {
        node->setText(0, x_.f1.Memo1->toPlainText());
        // Only code 0 runs here, so typing does not commit a checkpoint for each change; the
        // commit comes with a later code 1, such as the one in deleteSelected.
        x_.CheckpointCommand(0);
    }
}
