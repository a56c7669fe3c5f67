/*
 * Creates, selects, restores and restyles decoration elements. The tree holds the shared state:
 * the current element, the current kind and the placement point that creation reads. Selecting
 * fills the decoration panel from the element and its node, and a style button then changes both,
 * after which the sample and the frame are refreshed to match.
 */
#include "document/decorationkind.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/core/decorationstyles.h"
#include "document/core/samplesize.h"
#include "document/frame.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"

#include <QGroupBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariant>

void DecorationKind::DecorationCommand(int code) {
    // Selecting is no edit, so it skips the mark. Any other code marks the project as modified,
    // even one the switch ignores.
    if (code != 2)
        x_.CheckpointCommand(0);
    switch (code) {
    case 1: create(); break;
    case 2: select(); break;
    case 4: restore(); break;
    default: break;
    }
}

// Null when there is no current element or when it is not a TBevel, so callers have to check.
TBevel* DecorationKind::current() const {
    return qobject_cast<TBevel*>(x_.tree().CurrentElement.data());
}

// The tree's CurrentKind and placement must be set beforehand, as they decide the look, size and
// position.
void DecorationKind::create() {
    Tree& t = x_.tree();
    auto* bevel = new TBevel();
    t.CurrentElement = bevel;
    bevel->setProps(bevelForKind(t.CurrentKind));
    bevel->setGeometry(QRect(QPoint(t.PlacementX, t.PlacementY), newDecorationSize(t.CurrentKind)));
    t.adoptControl(bevel);
    x_.TreeCommand(7);
}

void DecorationKind::restore() { x_.tree().restoreControl<TBevel>(); }

// The old panels are hidden before the null check, so they go away even when the current element
// is no decoration.
void DecorationKind::select() {
    TForm1& f = x_.f1;
    TBevel* bevel = current();
    x_.CheckpointCommand(1);
    x_.HideEditingPanels();
    if (!bevel)
        return;
    const QTreeWidgetItem* node = x_.tree().selectedNode();
    x_.tree().showKindPanel(f.GroupBox8);
    showSample(bevel);
    x_.frame().Action0Target = QStringLiteral("Action29");
    const int kind = nodeKind(node);
    // A button's image index is the kind it stands for, so at most the matching one is checked.
    for (QToolButton* b : {f.ToolButton72, f.ToolButton73, f.ToolButton74, f.ToolButton75,
                           f.ToolButton76, f.ToolButton77, f.ToolButton78, f.ToolButton79})
        b->setChecked(b->property("imageIndex").toInt() == kind);
    x_.FrameCommand(1);
    x_.FrameCommand(3);
}

void DecorationKind::showSample(const TBevel* bevel) {
    TBevel* sample = x_.f1.Bevel1;
    const QSize box = x_.f1.Panel2->size() - QSize(4, 4);
    const QSize size = sampleSize(bevel->size(), box);
    // Centres the sample inside a 2 px border: a 70 px sample in a 100 px box starts at 2 + 15 =
    // 17.
    sample->setGeometry(2 + (box.width() - size.width()) / 2,
                        2 + (box.height() - size.height()) / 2, size.width(), size.height());
    sample->setProps(bevel->props());
}

void DecorationKind::ToolButton72Click(QToolButton* sender) {
    SetDecorationKind(sender->property("imageIndex").toInt(), sender->toolTip());
    x_.FrameCommand(3);
}

void DecorationKind::SetDecorationKind(int kind, const QString& text) {
    TBevel* bevel = current();
    QTreeWidgetItem* node = x_.tree().selectedNode();
    // The node must own the current bevel, or the kind and title would be written to another
    // element's node.
    if (!bevel || !node || !isDecorationKind(kind) || nodeControl(node) != bevel)
        return;
    // A change of kind is an edit like any other: the project is marked modified.
    x_.CheckpointCommand(0);
    // Read before setNodeKind overwrites it, because the resize depends on both the old and the
    // new kind.
    const int old = nodeKind(node);
    node->setText(0, text);
    bevel->resize(decorationSizeAfterChange(old, kind, bevel->size()));
    bevel->setProps(bevelForKind(kind));
    setNodeKind(node, kind);
    x_.tree().CurrentKind = kind;
    showSample(bevel);
    x_.f1.GroupBox8->setTitle(text);
}
