// The size and margin fields of the sheet panels, the standard-size menu, the ruler pictures and
// the edge splitters that the mouse can drag.
#include "sheet/sheet.h"

#include "app/exsystem.h"
#include "app/imagelist.h"
#include "app/tform1.h"
#include "platform/controls.h"
#include "sheet/core/rulers.h"
#include "sheet/core/sheetunits.h"
#include "sheet/core/standardsizes.h"
#include "sheet/sheetedgedrag.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes a centimetre field. The range limits what both the user and setValue can put in, so a
// value below 0 becomes 0.
QDoubleSpinBox* newField(QWidget* parent, const char* name) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setRange(0, MaxSheetPixels / PixelsPerCm);
    field->setDecimals(2);
    field->setSingleStep(1);
    field->setKeyboardTracking(false); // a typed number applies when complete, not per digit
    return field;
}

// Wraps a field in a titled box; the field moves from the parent newField gave it to the box,
// which then owns it.
QGroupBox* fieldBox(QWidget* parent, const char* name, const QString& title,
                    QDoubleSpinBox* field) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(2, 2, 2, 2);
    field->setParent(box);
    row->addWidget(field);
    return box;
}

} // namespace

// Must run before anything uses the FloatSpinEdit fields, which are null until then. GroupBox9 and
// GroupBox10 must already have layouts, and GroupBox10's must be a QBoxLayout, as the cast below
// is unchecked.
void Sheet::buildPanels() {
    TForm1& f1 = x_.f1;
    FloatSpinEdit1 = newField(f1.GroupBox9, "FloatSpinEdit1");
    FloatSpinEdit2 = newField(f1.GroupBox9, "FloatSpinEdit2");
    FloatSpinEdit1->setValue(0);
    auto* sizes = new QWidget(f1.GroupBox9);
    auto* row = new QHBoxLayout(sizes);
    row->setContentsMargins(0, 0, 0, 0);
    GroupBox15 = fieldBox(sizes, "GroupBox15", QCoreApplication::translate("Sheet", "Ширина(см)"),
                          FloatSpinEdit1);
    GroupBox16 = fieldBox(sizes, "GroupBox16", QCoreApplication::translate("Sheet", "Высота(см)"),
                          FloatSpinEdit2);
    row->addWidget(GroupBox15);
    row->addWidget(GroupBox16);
    f1.GroupBox9->layout()->addWidget(sizes);

    // Left and right margins at the panel's sides, top and bottom between them.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    FloatSpinEdit3 = newField(f1.GroupBox10, "FloatSpinEdit3");
    FloatSpinEdit5 = newField(f1.GroupBox10, "FloatSpinEdit5");
    FloatSpinEdit6 = newField(f1.GroupBox10, "FloatSpinEdit6");
    FloatSpinEdit4 = newField(f1.GroupBox10, "FloatSpinEdit4");
    grid->addWidget(FloatSpinEdit3, 0, 0, 2, 1, Qt::AlignVCenter);
    grid->addWidget(FloatSpinEdit5, 0, 1);
    grid->addWidget(FloatSpinEdit6, 1, 1);
    grid->addWidget(FloatSpinEdit4, 0, 2, 2, 1, Qt::AlignVCenter);
    static_cast<QBoxLayout*>(f1.GroupBox10->layout())->addLayout(grid);

    // valueChanged also fires when the program writes a field, hence the flag. Suppose the sheet
    // went from 10 x 10 cm to 20 x 30: refreshFields writes the width first, and without the flag
    // code 10 would run with the height field still at 10 and set the sheet to 20 x 10.
    for (QDoubleSpinBox* size : {FloatSpinEdit1, FloatSpinEdit2})
        QObject::connect(size, &QDoubleSpinBox::valueChanged, size, [this] {
            if (!SheetFieldsUpdating)
                SheetCommand(10);
        });
    // One changed margin applies all four, because code 19 reads every margin field and rebuilds
    // the sheet around the content.
    for (QDoubleSpinBox* margin : {FloatSpinEdit3, FloatSpinEdit5, FloatSpinEdit6, FloatSpinEdit4})
        QObject::connect(margin, &QDoubleSpinBox::valueChanged, margin, [this] {
            if (!SheetFieldsUpdating)
                SheetCommand(19);
        });

    f1.Image3->setPicture(TPicture::fromImage(horizontalRuler()));
    f1.Image5->setPicture(TPicture::fromImage(verticalRuler()));
    // Each filter is a child of its splitter, which deletes it, so no pointer is kept.
    new SheetEdgeDrag(f1, f1.Splitter2, Qt::Horizontal);
    new SheetEdgeDrag(f1, f1.Splitter3, Qt::Vertical);
}

// PopupMenu9: every size item sets the sheet from its own caption (MenuItem95Click). The menu
// shows the caption in the interface language; the size is read from the original caption.
void Sheet::buildStandardSizeMenu() {
    // Walks the item tree, calling itself for submenus. The Builder is a temporary that is gone
    // once the menu is built, so the actions must not capture it.
    struct Builder {
        Sheet& sheet;
        // The caption doubles as the translation key; without a translation it is shown as it is.
        static QString shown(const SizeMenuItem& item) {
            return QCoreApplication::translate("StandardSizes", item.caption.toUtf8().constData());
        }
        void add(QMenu* menu, const std::vector<SizeMenuItem>& items) {
            for (const SizeMenuItem& item : items) {
                switch (item.type) {
                case SizeMenuItem::Type::Separator: menu->addSeparator(); break;
                case SizeMenuItem::Type::SubMenu:
                    add(menu->addMenu(shown(item)), item.items);
                    break;
                default: addSize(menu, item); break;
                }
            }
        }
        void addSize(QMenu* menu, const SizeMenuItem& item) {
            QAction* a = item.imageIndex >= 0
                             ? menu->addAction(imageListIcon(item.imageIndex), shown(item))
                             : menu->addAction(shown(item));
            Sheet* s = &sheet;
            // The copied caption lets a click work without the menu item it came from. Code 20
            // marks the change and sets the size; code 11 then brings the fields in line with the
            // sheet, also when the caption could not be read and the size stayed.
            QObject::connect(a, &QAction::triggered, menu, [s, caption = item.caption] {
                s->SheetCommand(20, caption);
                s->SheetCommand(11);
            });
        }
    };
    Builder{*this}.add(x_.f1.PopupMenu9, standardSizeMenu());
}
