/*
 * Creates, selects and edits a figure on the sheet. ShapeCommand() marks the project where the
 * code calls for it and runs one step; the editing steps copy the current shape's properties,
 * change one of them and hand the copy to apply(), which keeps the element and the panel's sample
 * alike. Changing the figure takes two stages: a flag is set and a menu opened, and the menu's
 * handler in Placement later calls SetShapeKind().
 */
#include "document/shapekind.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/core/samplesize.h"
#include "document/core/shapestyles.h"
#include "document/frame.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "platform/platform.h"

#include <QGroupBox>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// Width and height of a new shape, whose top-left corner lies at the placement point.
constexpr int kNewShapeSide = 70;
}

void ShapeKind::ShapeCommand(int code, int /*tag*/) {
    // This test comes before the checkpoint, so a slider change made by showWidth() neither marks
    // the project nor rewrites the shape.
    if (code == 16 && !TrackBar1Live)
        return;
    // Asking for a new figure and the colour dialogs mark the project themselves, once the figure
    // or a colour really changes.
    if (code != 2 && (code < 11 || code > 13))
        x_.CheckpointCommand(0);
    switch (code) {
    case 1: create(); break;
    case 2: select(); break;
    case 4: restore(); break;
    case 11: askForNewFigure(); break;
    case 12: chooseFillColour(); break;
    case 13: chooseOutlineColour(); break;
    case 14: patternFromChoice(); break;
    case 15: outlineStyleFromChoice(); break;
    case 16: widthFromTrackBar(); break;
    default: break;
    }
}

TShape* ShapeKind::current() const {
    return qobject_cast<TShape*>(x_.tree().CurrentElement.data());
}

void ShapeKind::create() {
    Tree& t = x_.tree();
    auto* shape = new TShape();
    t.CurrentElement = shape;
    ShapeProps props;
    props.Shape = shapeTypeForKind(t.CurrentKind);
    shape->setProps(props);
    shape->setGeometry(t.PlacementX, t.PlacementY, kNewShapeSide, kNewShapeSide);
    t.adoptControl(shape);
    x_.TreeCommand(7);
}

void ShapeKind::restore() { x_.tree().restoreControl<TShape>(); }

void ShapeKind::select() {
    TForm1& f = x_.f1;
    TShape* shape = current();
    x_.CheckpointCommand(1);
    x_.HideEditingPanels();
    if (!shape)
        return;
    x_.tree().showKindPanel(f.GroupBox7);
    showSample(shape);
    x_.frame().Action0Target = QStringLiteral("Action29");
    showWidth(shape->props().PenWidth);
    x_.FrameCommand(1);
    x_.FrameCommand(3);
}

void ShapeKind::showSample(const TShape* shape) {
    TShape* sample = x_.f1.Shape8;
    const QWidget* box = x_.f1.GroupBox13;
    // The sample area leaves 4 px at the left, right and bottom of the box and 12 px at the top.
    // In a 100 x 80 box it is 92 x 64, and a 40 x 30 sample is centred in it at x = (100 - 40) / 2
    // = 30, y = 12 + (64 - 30) / 2 = 29.
    const QSize area(box->width() - 8, box->height() - 16);
    const QSize size = sampleSize(shape->size(), area);
    sample->setGeometry((box->width() - size.width()) / 2, 12 + (area.height() - size.height()) / 2,
                        size.width(), size.height());
    sample->setProps(shape->props());
}

void ShapeKind::showWidth(int width) {
    // The flag has to be down before setValue(), which can raise the change event during the call,
    // and up again afterwards, or the user's own slider moves would be ignored.
    TrackBar1Live = false;
    x_.f1.TrackBar1->setValue(width);
    TrackBar1Live = true;
}

void ShapeKind::apply(TShape* shape, const ShapeProps& p) {
    shape->setProps(p);
    // Only the look is copied; the sample keeps the size and position showSample() gave it on
    // selection.
    x_.f1.Shape8->setProps(p);
}

void ShapeKind::askForNewFigure() {
    if (!current())
        return;
    // popup() returns at once, so the choice arrives later through MenuItem2Click(), which reads
    // this flag. PopupMenu4Close() clears it too, so a dismissed menu does not turn a later choice
    // into a figure change.
    ShapeKindChangePending = true;
    x_.f1.PopupMenu4->popup(x_.platform.cursorPos());
}

void ShapeKind::SetShapeKind(int kind, const QString& caption) {
    TShape* shape = current();
    QTreeWidgetItem* node = x_.tree().selectedNode();
    x_.f1.ToolButton14->setChecked(false);
    // The selected node must belong to the current shape, or the caption and kind would go to
    // another element's node. The kind is tested because the same menu handler also serves line
    // and QR items.
    if (!shape || !node || !isShapeKind(kind) || nodeControl(node) != shape)
        return;
    x_.CheckpointCommand(0);
    node->setText(0, caption);
    setNodeKind(node, kind);
    x_.tree().CurrentKind = kind;
    ShapeProps p = shape->props();
    p.Shape = shapeTypeForKind(kind);
    apply(shape, p);
    x_.f1.GroupBox7->setTitle(caption);
}

void ShapeKind::chooseFillColour() {
    TShape* shape = current();
    if (!shape)
        return;
    // A cancelled dialog gives no colour and an unchanged one equals the old; both leave the
    // project unmarked. The test of `c` must come first, as `*c` needs a value.
    if (const auto c = x_.platform.colorDialog(&x_.f1, shape->props().BrushColor);
        c && *c != shape->props().BrushColor) {
        x_.CheckpointCommand(0);
        ShapeProps p = shape->props();
        p.BrushColor = *c;
        apply(shape, p);
    }
}

void ShapeKind::chooseOutlineColour() {
    TShape* shape = current();
    if (!shape)
        return;
    if (const auto c = x_.platform.colorDialog(&x_.f1, shape->props().PenColor);
        c && *c != shape->props().PenColor) {
        x_.CheckpointCommand(0);
        ShapeProps p = shape->props();
        p.PenColor = *c;
        apply(shape, p);
    }
}

void ShapeKind::patternFromChoice() {
    TShape* shape = current();
    // PatternChoice is shared with the outline styles, so its meaning depends on the code being
    // run. An index that maps to no brush style leaves the shape as it is.
    const auto style = brushStyleForPattern(PatternChoice);
    if (!shape || !style)
        return;
    ShapeProps p = shape->props();
    p.BrushStyle = *style;
    apply(shape, p);
}

void ShapeKind::outlineStyleFromChoice() {
    TShape* shape = current();
    const auto style = penStyleForOutline(PatternChoice);
    if (!shape || !style)
        return;
    ShapeProps p = shape->props();
    p.PenStyle = *style;
    apply(shape, p);
}

void ShapeKind::widthFromTrackBar() {
    TShape* shape = current();
    if (!shape)
        return;
    // Starting from the shape's present properties keeps its colours, pattern and figure while the
    // width changes.
    ShapeProps p = shape->props();
    p.PenWidth = x_.f1.TrackBar1->value();
    apply(shape, p);
}
