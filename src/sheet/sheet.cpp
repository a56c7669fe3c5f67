#include "sheet/sheet.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/frame.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "sheet/core/contentbox.h"
#include "sheet/core/sheetfit.h"
#include "sheet/core/sheetunits.h"
#include "sheet/core/standardsizes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <vector>

using namespace Qt::Literals::StringLiterals;

Sheet::Sheet(Exsystem& x) : x_(x) {
    buildPanels();
    buildStandardSizeMenu();
}

void Sheet::SheetCommand(int code, const QString& text) {
    // Every sheet command is a change, except the refresh that follows each resize: a project,
    // checkpoint or undo step that sets the sheet's size is no change of its own. A resize by the
    // corner handle is one; the edge splitters mark theirs (SheetEdgeDrag).
    // The background commands mark their change themselves: a cancelled dialog, an unchanged
    // colour or a clipboard without a picture is no change.
    const bool background = code >= 13 && code <= 15;
    if (code >= 3 && !background && (code != 11 || x_.frame().SheetHandleDragging))
        x_.CheckpointCommand(0);
    switch (code) {
    case 2:
        refreshFields();
        openPanels();
        break;
    case 10: applySizeFields(); break;
    case 11: refreshFields(); break;
    case 12: exchangeSizeFields(); break;
    case 13: backgroundColour(); break;
    case 14: backgroundFromFile(); break;
    case 15: backgroundFromClipboard(); break;
    case 17: defaultBackground(); break;
    case 18: applyMargins(true); break;
    case 19: applyMargins(false); break;
    case 20: sizeFromCaption(text); break;
    default: break;
    }
}

void Sheet::setSheetColor(TColor colour) {
    color_ = colour;
    QPalette pal = x_.f1.Panel1->palette();
    pal.setColor(QPalette::Window, resolveColor(colour, Qt::white));
    x_.f1.Panel1->setPalette(pal);
}

QList<QWidget*> Sheet::elementControls() const {
    // Before start-up has made the project node there is no element yet.
    const QTreeWidgetItem* root = x_.tree().projectNode();
    return root ? x_.tree().controlsBelow(root) : QList<QWidget*>();
}

ContentBox Sheet::contentBox() const {
    std::vector<QRect> bounds;
    for (const QWidget* control : elementControls())
        bounds.push_back(control->geometry());
    return computeContentBox(bounds, x_.f1.sheetSize());
}

void Sheet::setField(QDoubleSpinBox* field, int pixels) {
    field->setValue(pixelsToCm(pixels));
}

// Code 11: the fields, the orientation buttons and the status bar follow the sheet.
void Sheet::refreshFields() {
    SheetFieldsUpdating = true;
    const QSize size = x_.f1.sheetSize();
    setField(FloatSpinEdit1, size.width());
    setField(FloatSpinEdit2, size.height());
    const bool landscape = size.width() >= size.height();
    x_.f1.action(u"Action35"_s)->setChecked(landscape);
    x_.f1.action(u"Action36"_s)->setChecked(!landscape);
    const SheetMargins m = marginsOf(contentBox(), size);
    setField(FloatSpinEdit3, m.Left);
    setField(FloatSpinEdit5, m.Top);
    setField(FloatSpinEdit4, m.Right);
    setField(FloatSpinEdit6, m.Bottom);
    x_.f1.setStatusText(2, SheetSizeText(size.width(), size.height()));
    const bool shrank = size.width() < shownSize_.width() || size.height() < shownSize_.height();
    if (shrank || outsideReported_ > 0)
        reportElementsOutside(shrank);
    shownSize_ = size;
    // The background picture covers the whole sheet, below every element.
    x_.f1.Image1->setGeometry(QRect(QPoint(0, 0), size));
    x_.f1.Image1->lower();
    SheetFieldsUpdating = false;
}

// A smaller sheet leaves visible elements out of every output: the status bar and, when the
// sheet has just shrunk, the hint say how many. The count is kept up to date until it is 0.
void Sheet::reportElementsOutside(bool shrank) {
    std::vector<QRect> bounds;
    for (const QWidget* control : elementControls())
        if (!control->isHidden())
            bounds.push_back(control->geometry());
    const int count = countOutsideSheet(bounds, x_.f1.sheetSize());
    if (count > 0) {
        x_.f1.setStatusText(5, outsideStatusText(count));
        if (shrank)
            x_.f1.Label18->setText(outsideHintText(count));
    } else if (x_.f1.statusText(5) == outsideStatusText(outsideReported_)) {
        x_.f1.setStatusText(5, QString());
    }
    outsideReported_ = count;
}

void Sheet::openPanels() {
    x_.FrameCommand(0);
    x_.HideEditingPanels();
    x_.f1.GroupBox9->show();
    x_.f1.GroupBox10->show();
    x_.f1.GroupBox9->setTitle(QCoreApplication::translate("Sheet", "Лист"));
}

// Code 10: both size fields are applied, whichever of them changed.
void Sheet::applySizeFields() {
    x_.f1.setSheetSize(cmToPixels(FloatSpinEdit1->value()), cmToPixels(FloatSpinEdit2->value()));
}

// Code 12: the caller applies the exchanged values (code 10) and refreshes (code 11).
void Sheet::exchangeSizeFields() {
    SheetFieldsUpdating = true;
    const double width = FloatSpinEdit1->value();
    FloatSpinEdit1->setValue(FloatSpinEdit2->value());
    FloatSpinEdit2->setValue(width);
    SheetFieldsUpdating = false;
}

// Codes 18 and 19: the content keeps its place relative to itself; the sheet is cut or grown
// around it so that each edge lies at the wanted distance.
void Sheet::applyMargins(bool trimming) {
    if (!x_.f1.Shape1->isHidden())
        x_.ServiceCommand(0);
    SheetMargins wanted;
    if (!trimming)
        wanted = {cmToPixels(FloatSpinEdit3->value()), cmToPixels(FloatSpinEdit5->value()),
                  cmToPixels(FloatSpinEdit4->value()), cmToPixels(FloatSpinEdit6->value())};
    const MarginPlan plan = planMargins(contentBox(), wanted);
    for (QWidget* control : elementControls())
        control->move(control->pos() + plan.Shift);
    x_.f1.setSheetSize(plan.Size.width(), plan.Size.height());
    refreshFields(); // also when the size did not change but the content moved
}

void Sheet::sizeFromCaption(const QString& caption) {
    QString error;
    const std::optional<QSize> size = captionPixels(caption, &error);
    if (!size) {
        x_.ServiceCommand(21, error);
        return;
    }
    x_.f1.setSheetSize(size->width(), size->height());
}
