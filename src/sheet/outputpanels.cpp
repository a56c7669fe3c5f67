/*
 * Builds the widgets of two panels, one for putting the sheet out and one for printing it, and
 * returns structs of pointers to them. Small helpers make the repeated parts, and each builder
 * hands its finished group box to TForm2 as the last step. The buttons take their actions from
 * TForm1, except the PDF one, whose action is created here and left unconnected. Output later
 * inserts more controls into these layouts by position, so the order in which rows are added
 * matters.
 */
#include "sheet/outputpanels.h"

#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/controls.h"
#include "sheet/previewimage.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QToolBar* bigButtonBar(QWidget* parent, const char* name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setContentsMargins(5, 0, 0, 0);
    return bar;
}

// The button shows an existing action of TForm1, so its text, icon, enabled state and click follow
// that action. That is why no signal is connected here.
QToolButton* carry(QToolBar* bar, TForm1& f1, const char* name, const char* actionName) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setDefaultAction(f1.action(QLatin1String(actionName)));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumSize(60, 60); // wider when its caption needs it ("На печать")
    bar->addWidget(button);
    return button;
}

// A group box of radio buttons whose checked index is the group's ItemIndex.
QGroupBox* radioGroup(const char* name, const QString& title, const QStringList& items, int columns,
                      QButtonGroup*& group) {
    auto* box = new QGroupBox(title);
    box->setObjectName(QLatin1String(name));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 2, 4, 2);
    // The group is handed back through the reference parameter and belongs to the box, so it is
    // deleted with the box.
    group = new QButtonGroup(box);
    // The item's index is its id in the group and also fixes its cell: with 2 columns items 0 and
    // 1 share row 0, with 1 column item 4 lies in row 4. `columns` must not be 0.
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        group->addButton(radio, i);
        grid->addWidget(radio, i / columns, i % columns);
    }
    // The list must hold at least one item. With one button checked from the start, the user can
    // move the choice but not clear it.
    group->button(0)->setChecked(true);
    return box;
}

QDoubleSpinBox* marginField(QWidget* parent, const char* name) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setRange(0, 1000);
    // The values are centimetres: one step is 1 mm, and two decimals allow a tenth of a
    // millimetre.
    field->setSingleStep(0.1);
    field->setDecimals(2);
    return field;
}

TShape* sampleShape(QWidget* parent, const char* name, TColor brush) {
    auto* shape = new TShape(parent);
    shape->setObjectName(QLatin1String(name));
    ShapeProps props;
    props.BrushColor = brush;
    props.PenColor = clGray;
    props.PenStyle = TPenStyle::psDot;
    shape->setProps(props);
    return shape;
}

} // namespace

// A row of its own under the buttons: the bar has no room left, and a widget it cannot show
// would hide behind its extension arrow.
QComboBox* resolutionChoice(QWidget* panel, QBoxLayout* column) {
    // The row has no parent until addLayout hands it to the column at the end, while the label and
    // the list belong to the panel from the start.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(8, 0, 0, 0);
    auto* label =
        new QLabel(QCoreApplication::translate("OutputPanels", "Разрешение рисунка:"), panel);
    auto* choice = new QComboBox(panel);
    choice->setObjectName(u"PictureResolution"_s);
    choice->setToolTip(QCoreApplication::translate(
        "OutputPanels", "Разрешение файла рисунка (PDF и SVG записываются без потери качества)"));
    // The number is stored as the item's data, so toPictureFile reads it without parsing the
    // caption. The first item added to an empty combo box becomes current, which makes 76 the
    // initial choice.
    for (int dpi : {76, 150, 300, 600})
        choice->addItem(u"%1 dpi"_s.arg(dpi), dpi);
    label->setBuddy(choice);
    row->addWidget(label);
    row->addWidget(choice);
    row->addStretch(1);
    column->addLayout(row);
    return choice;
}

namespace {

// GroupBox6 and GroupBox4 must exist before this call, since they become the parents of what is
// made here.
void buildPrintControls(PrintPanel& p) {
    auto* margins = new QGridLayout(p.GroupBox6);
    p.FloatSpinEdit3 = marginField(p.GroupBox6, "FloatSpinEdit3");
    p.FloatSpinEdit5 = marginField(p.GroupBox6, "FloatSpinEdit5");
    p.FloatSpinEdit6 = marginField(p.GroupBox6, "FloatSpinEdit6");
    p.FloatSpinEdit7 = marginField(p.GroupBox6, "FloatSpinEdit7");
    // The first and last fields span both columns, so they sit centred above and below the pair in
    // the middle row.
    margins->addWidget(p.FloatSpinEdit3, 0, 0, 1, 2, Qt::AlignHCenter);
    margins->addWidget(p.FloatSpinEdit5, 1, 0);
    margins->addWidget(p.FloatSpinEdit6, 1, 1);
    margins->addWidget(p.FloatSpinEdit7, 2, 0, 1, 2, Qt::AlignHCenter);
    // Printers cannot print to the paper's edge: the margins begin where the printer can print.
    auto* from =
        new QLabel(QCoreApplication::translate("OutputPanels", "от края области печати принтера"),
                   p.GroupBox6);
    from->setObjectName(u"PrintMarginsFrom"_s);
    from->setWordWrap(true);
    from->setAlignment(Qt::AlignHCenter);
    margins->addWidget(from, 3, 0, 1, 2);
    // The sample is laid out by the print preview, not by a layout.
    p.Shape1 = sampleShape(p.GroupBox4, "Shape1", clMenuBar);
    p.Shape2 = sampleShape(p.GroupBox4, "Shape2", clSystemBase | 5); // window colour
    // Sibling widgets created later lie on top, so the picture covers both shapes, and Shape2
    // covers Shape1 where they overlap.
    p.Image4 = new TImage(p.GroupBox4);
    p.Image4->setObjectName(u"Image4"_s);
}

} // namespace

OutputPanel buildOutputPanel(TForm1& f1, TForm2& f2) {
    OutputPanel p;
    p.GroupBox1 =
        new QGroupBox(QCoreApplication::translate("OutputPanels", "Вывод готового проекта"));
    p.GroupBox1->setObjectName(u"GroupBox1"_s);
    // Output casts this layout to QBoxLayout and inserts the press controls at index 2: after the
    // button bar at 0 and the resolution row at 1, before the preview. A new row above the preview
    // would shift that place.
    auto* col = new QVBoxLayout(p.GroupBox1);
    col->setContentsMargins(7, 7, 7, 7);
    p.ToolBar4 = bigButtonBar(p.GroupBox1, "ToolBar4");
    p.ToolButton28 = carry(p.ToolBar4, f1, "ToolButton28", "Action48");
    p.ToolButton1 = carry(p.ToolBar4, f1, "ToolButton1", "Action47");
    p.ToolButton2 = carry(p.ToolBar4, f1, "ToolButton2", "Action49");
    p.ToolButton4 = carry(p.ToolBar4, f1, "ToolButton4", "Action51");
    p.ToolButton97 = carry(p.ToolBar4, f1, "ToolButton97", "Action97");
    // The caption of the action is too long for a 60-pixel button; menus keep the full one.
    f1.action(u"Action97"_s)->setIconText(QCoreApplication::translate("OutputPanels", "Проверка"));
    col->addWidget(p.ToolBar4);
    p.PictureResolution = resolutionChoice(p.GroupBox1, col);
    p.Image3 = new PreviewImage(p.GroupBox1);
    p.Image3->setObjectName(u"Image3"_s);
    col->addWidget(p.Image3, 1);
    f2.addPanel(p.GroupBox1);
    return p;
}

PrintPanel buildPrintPanel(TForm1& f1, TForm2& f2) {
    PrintPanel p;
    p.GroupBox2 = new QGroupBox(
        QCoreApplication::translate("OutputPanels", "Вывод готового проекта на печать"));
    p.GroupBox2->setObjectName(u"GroupBox2"_s);
    auto* col = new QVBoxLayout(p.GroupBox2);
    p.ToolBar5 = bigButtonBar(p.GroupBox2, "ToolBar5");
    // radioGroup fills RadioGroup1Items through its last argument. The ids are 0 for portrait and
    // 1 for landscape.
    p.RadioGroup1 = radioGroup(
        "RadioGroup1", QCoreApplication::translate("OutputPanels", "Ориентация листа принтера"),
        {QCoreApplication::translate("OutputPanels", "Книжная"),
         QCoreApplication::translate("OutputPanels", "Альбомная")},
        2, p.RadioGroup1Items);
    p.RadioGroup1->setFixedWidth(218);
    p.ToolBar5->addWidget(p.RadioGroup1);
    p.ToolButton29 = carry(p.ToolBar5, f1, "ToolButton29", "Action52");
    p.ToolButton6 = carry(p.ToolBar5, f1, "ToolButton6", "Action54");
    p.ToolButton5 = carry(p.ToolBar5, f1, "ToolButton5", "Action53");
    // Only the icon is borrowed from Action52: triggering this action does not trigger that one.
    p.SavePdfAction =
        new QAction(f1.action(u"Action52"_s)->icon(),
                    QCoreApplication::translate("OutputPanels", "Сохранить в PDF…"), p.GroupBox2);
    p.SavePdfAction->setObjectName(u"SavePdfAction"_s);
    p.SavePdfAction->setToolTip(QCoreApplication::translate(
        "OutputPanels", "Сохранить страницу в PDF так, как она будет напечатана"));
    col->addWidget(p.ToolBar5);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The entries get ids 0 to 4 in this order, so inserting one changes the ids of those after
    // it.
    p.RadioGroup2 = radioGroup("RadioGroup2",
                               QCoreApplication::translate("OutputPanels", "Заполнение страницы"),
                               {QCoreApplication::translate("OutputPanels", "Отсутствует"),
                                QCoreApplication::translate("OutputPanels", "Максимальное"),
                                QCoreApplication::translate("OutputPanels", "Пропорциональное"),
                                QCoreApplication::translate("OutputPanels", "Растянутое"),
                                QCoreApplication::translate("OutputPanels", "Лист этикеток")},
                               1, p.RadioGroup2Items);
    left->addWidget(p.RadioGroup2);
    // Kept for Output, which inserts the press controls above SavePdfButton by asking this layout
    // for the button's index. The button must therefore stay a direct item of this column.
    p.LeftColumn = left;
    p.GroupBox6 = new QGroupBox(QCoreApplication::translate("OutputPanels", "Поля отступа (см)"));
    p.GroupBox6->setObjectName(u"GroupBox6"_s);
    left->addWidget(p.GroupBox6);
    // Under the margins: the button bar has no room left for it, and a button it cannot show
    // would hide behind its extension arrow.
    p.SavePdfButton = new QToolButton(p.GroupBox2);
    p.SavePdfButton->setObjectName(u"SavePdfButton"_s);
    p.SavePdfButton->setDefaultAction(p.SavePdfAction);
    p.SavePdfButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    p.SavePdfButton->setIconSize(QSize(24, 24));
    p.SavePdfButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    left->addWidget(p.SavePdfButton);
    row->addLayout(left);
    p.GroupBox4 = new QGroupBox(QCoreApplication::translate("OutputPanels", "Образец печати"));
    p.GroupBox4->setObjectName(u"GroupBox4"_s);
    p.GroupBox4->setMinimumSize(180, 180);
    row->addWidget(p.GroupBox4, 1);
    // The boxes made without a parent get GroupBox2 as theirs here, when their layouts join the
    // one installed on it.
    col->addLayout(row, 1);
    buildPrintControls(p);
    f2.addPanel(p.GroupBox2);
    return p;
}
