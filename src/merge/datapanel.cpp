/*
 * Builds the widgets of the merge dock and returns them as a struct of plain pointers, without
 * connecting any signal. buildDataPanel() makes the dock and its content widget, and four builders
 * each fill one group box and store the controls in the DataPanel passed to them. Qt parents own
 * the widgets, so the struct may be copied and must not delete them, and its pointers end with the
 * dock. Merge then connects the controls, fills in what depends on the data file and switches the
 * buttons on and off. Several lists are read by position, so the order of their items is part of
 * the contract.
 */
#include "merge/datapanel.h"

#include "app/tform1.h"
#include "merge/core/mergeoutput.h"
#include "merge/core/rowpictures.h"
#include "sheet/outputpanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns the same pointer with its own type kept, so a widget can be created, named and assigned
// in one expression. The name must be Latin-1, as QLatin1String reads it byte by byte.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The parent owns the button. The caller still has to put it in a layout, since a parent alone
// gives it no place.
QToolButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Fills the file, dialect and sheet controls of `p`. The sheet list and the three labels start
// empty; Merge::refreshPanel() and its helpers give them their contents once the state of the link
// is known.
QGroupBox* buildTableBox(DataPanel& p, QWidget* parent) {
    auto* box = named(new QGroupBox(QCoreApplication::translate("DataPanel", "Таблица"), parent),
                      "DataTableBox");
    auto* form = new QFormLayout(box);
    auto* fileRow = new QHBoxLayout;
    p.FileEdit = named(new QLineEdit(box), "DataFileEdit");
    // The path changes only through the file dialog, so typed text can never differ from the file
    // in use.
    p.FileEdit->setReadOnly(true);
    p.FileEdit->setPlaceholderText(
        QCoreApplication::translate("DataPanel", "файл данных не выбран"));
    p.ChooseButton =
        button(box, "DataChooseButton", QCoreApplication::translate("DataPanel", "Выбрать…"),
               QCoreApplication::translate(
                   "DataPanel", "Выбрать файл данных: CSV, .xlsx, .ods или контакты .vcf"));
    fileRow->addWidget(p.FileEdit, 1);
    fileRow->addWidget(p.ChooseButton);
    form->addRow(QCoreApplication::translate("DataPanel", "Файл:"), fileRow);
    p.DelimiterBox = named(new QComboBox(box), "DataDelimiterBox");
    // Positions match kDelimiterItems in the header: item 2, the semicolon, is read back as
    // kDelimiterItems[2]. An item added or moved here needs the same change there.
    p.DelimiterBox->addItems({QCoreApplication::translate("DataPanel", "Авто"),
                              QCoreApplication::translate("DataPanel", "Запятая «,»"),
                              QCoreApplication::translate("DataPanel", "Точка с запятой «;»"),
                              QCoreApplication::translate("DataPanel", "Табуляция")});
    form->addRow(QCoreApplication::translate("DataPanel", "Разделитель:"), p.DelimiterBox);
    p.EncodingBox = named(new QComboBox(box), "DataEncodingBox");
    // Positions match kEncodingItems in merge.cpp, where index 2 stands for Windows-1251. Change
    // both together.
    p.EncodingBox->addItems(
        {QCoreApplication::translate("DataPanel", "Авто"), u"UTF-8"_s, u"Windows-1251"_s});
    form->addRow(QCoreApplication::translate("DataPanel", "Кодировка:"), p.EncodingBox);
    p.SheetBox = named(new QComboBox(box), "DataSheetBox");
    p.SheetBox->setToolTip(QCoreApplication::translate("DataPanel", "Лист электронной таблицы"));
    form->addRow(QCoreApplication::translate("DataPanel", "Лист:"), p.SheetBox);
    p.ColumnsLabel = named(new QLabel(box), "DataColumnsLabel");
    // The label holds all column names of the table, so it has to wrap; otherwise a wide table
    // would force the dock to grow. Selectable text lets a name be copied into a field.
    p.ColumnsLabel->setWordWrap(true);
    p.ColumnsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(p.ColumnsLabel);
    p.RowsLabel = named(new QLabel(box), "DataRowsLabel");
    form->addRow(p.RowsLabel);
    p.WarningLabel = named(new QLabel(box), "DataWarningLabel");
    p.WarningLabel->setWordWrap(true);
    p.WarningLabel->setStyleSheet(u"color: #c00000;"_s);
    form->addRow(p.WarningLabel);
    return box;
}

// Fills the record controls of `p`. The spin box gets its range from Merge::refreshPanel(), which
// also disables the navigation and the record switch while there are no rows.
QGroupBox* buildNavigatorBox(DataPanel& p, QWidget* parent) {
    auto* box = named(new QGroupBox(QCoreApplication::translate("DataPanel", "Запись"), parent),
                      "DataNavigatorBox");
    auto* col = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    p.FirstButton = button(box, "DataFirstButton", u"|◀"_s,
                           QCoreApplication::translate("DataPanel", "Первая запись"));
    p.PreviousButton = button(box, "DataPreviousButton", u"◀"_s,
                              QCoreApplication::translate("DataPanel", "Предыдущая запись"));
    p.RowSpin = named(new QSpinBox(box), "DataRowSpin");
    p.RowSpin->setToolTip(QCoreApplication::translate("DataPanel", "Номер записи"));
    // Without this, valueChanged would fire on each typed digit: entering 125 would visit records
    // 1, 12 and 125. Now the signal waits for Enter, loss of focus or a step.
    p.RowSpin->setKeyboardTracking(false);
    p.NextButton = button(box, "DataNextButton", u"▶"_s,
                          QCoreApplication::translate("DataPanel", "Следующая запись"));
    p.LastButton = button(box, "DataLastButton", u"▶|"_s,
                          QCoreApplication::translate("DataPanel", "Последняя запись"));
    row->addWidget(p.FirstButton);
    row->addWidget(p.PreviousButton);
    row->addWidget(p.RowSpin, 1);
    row->addWidget(p.NextButton);
    row->addWidget(p.LastButton);
    col->addLayout(row);
    p.RecordCheck = named(
        new QCheckBox(QCoreApplication::translate("DataPanel", "Показать запись на листе"), box),
        "DataRecordCheck");
    p.RecordCheck->setToolTip(QCoreApplication::translate(
        "DataPanel", "Включено: лист показывает карточку выбранной записи; выключено: "
                     "макет с полями {Столбец}"));
    col->addWidget(p.RecordCheck);
    // Unlike the record switch, this one concerns the selected element and not the row, so Merge
    // refreshes it when the current item of the tree changes.
    p.ShrinkCheck =
        named(new QCheckBox(
                  QCoreApplication::translate("DataPanel", "Уменьшать текст по его рамке"), box),
              "DataShrinkCheck");
    p.ShrinkCheck->setToolTip(QCoreApplication::translate(
        "DataPanel", "Для выбранного текста с полями: длинное значение не раздвигает рамку, а "
                     "уменьшает шрифт, пока текст в ней не поместится"));
    col->addWidget(p.ShrinkCheck);
    return box;
}

// Fills the controls that tie a picture element to a column. The list of ties and the element and
// column boxes stay empty here, as they depend on the design and the table; only the fit choices
// are fixed.
QGroupBox* buildPicturesBox(DataPanel& p, QWidget* parent) {
    auto* box = named(
        new QGroupBox(QCoreApplication::translate("DataPanel", "Картинки из колонок"), parent),
        "DataPicturesBox");
    box->setToolTip(QCoreApplication::translate(
        "DataPanel", "Рисунок макета показывает в карточке каждой строки свой рисунок: файл из "
                     "столбца (путь от папки таблицы или полный) или data:image/…;base64"));
    auto* col = new QVBoxLayout(box);
    p.PicturesList = named(new QListWidget(box), "DataPicturesList");
    // The list scrolls beyond this height, so many ties do not push the output controls down the
    // dock.
    p.PicturesList->setMaximumHeight(80);
    col->addWidget(p.PicturesList);
    // This layout has no parent until addLayout() below, so the widgets in it are given `box` as
    // their parent directly.
    auto* form = new QFormLayout;
    p.PictureElementBox = named(new QComboBox(box), "DataPictureElementBox");
    form->addRow(QCoreApplication::translate("DataPanel", "Рисунок:"), p.PictureElementBox);
    p.PictureColumnBox = named(new QComboBox(box), "DataPictureColumnBox");
    form->addRow(QCoreApplication::translate("DataPanel", "Столбец:"), p.PictureColumnBox);
    p.PictureFitBox = named(new QComboBox(box), "DataPictureFitBox");
    // The enum value travels as item data, so these items can be reordered or reworded freely,
    // unlike the lists that are read by position.
    p.PictureFitBox->addItem(QCoreApplication::translate("DataPanel", "как у элемента"),
                             int(PictureFit::AsElement));
    p.PictureFitBox->addItem(
        QCoreApplication::translate("DataPanel", "заполнить (обрезать по рамке)"),
        int(PictureFit::Fill));
    p.PictureFitBox->setToolTip(QCoreApplication::translate(
        "DataPanel", "Как у элемента: его растяжение и пропорции; заполнить: рисунок закрывает "
                     "всю рамку, сохраняя пропорции, по центру, лишнее обрезается"));
    form->addRow(QCoreApplication::translate("DataPanel", "Вписать:"), p.PictureFitBox);
    col->addLayout(form);
    auto* row = new QHBoxLayout;
    p.PictureAddButton = button(
        box, "DataPictureAddButton", QCoreApplication::translate("DataPanel", "Добавить"),
        QCoreApplication::translate("DataPanel", "Рисунок берёт картинки из выбранного столбца"));
    p.PictureRemoveButton = button(
        box, "DataPictureRemoveButton", QCoreApplication::translate("DataPanel", "Убрать"),
        QCoreApplication::translate("DataPanel", "Рисунок снова показывает свою картинку"));
    row->addWidget(p.PictureAddButton);
    row->addWidget(p.PictureRemoveButton);
    row->addStretch(1);
    col->addLayout(row);
    return box;
}

// One margin in centimetres. `value` is set after the range and the decimals because setValue()
// clamps and rounds to them: 0.5 shows as 0.50, while 120 would become 100.
QDoubleSpinBox* marginField(QWidget* parent, const char* name, const QString& hint, double value) {
    auto* field = named(new QDoubleSpinBox(parent), name);
    field->setRange(0, 100);
    field->setSingleStep(0.1);
    field->setDecimals(2);
    field->setValue(value);
    field->setToolTip(hint);
    return field;
}

// The label product of "Лист этикеток", where the cards start on a partly used sheet, and
// whether the labels' outlines print; usable only with that fill item.
void buildStockRow(DataPanel& p, QWidget* box, QFormLayout* form) {
    auto* row = new QHBoxLayout;
    p.StockButton = named(
        new QPushButton(QCoreApplication::translate("DataPanel", "Выбрать изделие…"), box),
        "DataStockButton");
    p.StockButton->setToolTip(
        QCoreApplication::translate("DataPanel", "Выбор листа этикеток или карточек"));
    p.StartAt = named(new QSpinBox(box), "DataStartAt");
    // Only label 1 can be chosen until a product is known. The prefix is display only: the field
    // shows "с 1" but value() is still 1.
    p.StartAt->setRange(1, 1);
    p.StartAt->setPrefix(QCoreApplication::translate("DataPanel", "с "));
    p.StartAt->setToolTip(QCoreApplication::translate(
        "DataPanel", "Начать с этикетки N начатого листа (слева направо, сверху вниз)"));
    p.OutlinesCheck = named(
        new QCheckBox(QCoreApplication::translate("DataPanel", "Контуры"), box), "DataOutlines");
    p.OutlinesCheck->setToolTip(QCoreApplication::translate(
        "DataPanel", "Контуры этикеток тонкой серой линией вместе с карточками"));
    row->addWidget(p.StockButton, 1);
    row->addWidget(p.StartAt);
    row->addWidget(p.OutlinesCheck);
    form->addRow(QCoreApplication::translate("DataPanel", "Этикетки:"), row);
    // The casts give the braced list one element type, which it needs to be deduced. All three
    // controls start disabled because the label sheet is not the default fill; a change of FillBox
    // reaches Merge as command 23.
    for (QWidget* w : {static_cast<QWidget*>(p.StockButton), static_cast<QWidget*>(p.StartAt),
                       static_cast<QWidget*>(p.OutlinesCheck)})
        w->setEnabled(false);
}

// Paper, fill mode and margins of the PDF and the printing of every row; by default what the
// command line takes: A4 portrait, as many copies as fit, 0.5 cm margins.
void buildPagesRows(DataPanel& p, QWidget* box, QVBoxLayout* col) {
    // The paper, the fill mode and the margins below all take their starting values from this one
    // object, so a changed default shows in the panel without edits here.
    const PageImposition page = defaultMergeImposition();
    auto* form = new QFormLayout;
    auto* paperRow = new QHBoxLayout;
    p.PaperBox = named(new QComboBox(box), "DataPaperBox");
    for (QPageSize::PageSizeId id :
         {QPageSize::A4, QPageSize::A5, QPageSize::A3, QPageSize::Letter, QPageSize::Legal})
        p.PaperBox->addItem(QPageSize::name(id), int(id));
    // findData() returns -1 for a paper that is not in the list, which would leave the box with
    // nothing selected. A new default paper must also be added to the loop above.
    p.PaperBox->setCurrentIndex(p.PaperBox->findData(int(page.Page.pageSize().id())));
    p.PaperBox->setToolTip(
        QCoreApplication::translate("DataPanel", "Бумага PDF; при печати — бумага принтера"));
    p.OrientationBox = named(new QComboBox(box), "DataOrientationBox");
    // The first item added becomes current, so the box starts at portrait; the orientation is not
    // read from `page`.
    p.OrientationBox->addItems({QCoreApplication::translate("DataPanel", "Книжная"),
                                QCoreApplication::translate("DataPanel", "Альбомная")});
    paperRow->addWidget(p.PaperBox, 1);
    paperRow->addWidget(p.OrientationBox, 1);
    form->addRow(QCoreApplication::translate("DataPanel", "Бумага:"), paperRow);
    p.FillBox = named(new QComboBox(box), "DataFillBox");
    // The order must follow the values of the fill mode enum, because the current index is set
    // from int(page.Mode). Inserting an item in the middle would shift the meaning of those after
    // it.
    p.FillBox->addItems({QCoreApplication::translate("DataPanel", "Отсутствует"),
                         QCoreApplication::translate("DataPanel", "Максимальное"),
                         QCoreApplication::translate("DataPanel", "Пропорциональное"),
                         QCoreApplication::translate("DataPanel", "Растянутое"),
                         QCoreApplication::translate("DataPanel", "Лист этикеток")});
    p.FillBox->setCurrentIndex(int(page.Mode));
    p.FillBox->setToolTip(QCoreApplication::translate(
        "DataPanel", "Максимальное: столько карточек на странице, сколько поместится"));
    form->addRow(QCoreApplication::translate("DataPanel", "Заполнение:"), p.FillBox);
    auto* marginRow = new QHBoxLayout;
    p.MarginTop =
        marginField(box, "DataMarginTop",
                    QCoreApplication::translate("DataPanel", "Верхнее поле, см"), page.Margins.Top);
    p.MarginLeft =
        marginField(box, "DataMarginLeft",
                    QCoreApplication::translate("DataPanel", "Левое поле, см"), page.Margins.Left);
    p.MarginRight = marginField(box, "DataMarginRight",
                                QCoreApplication::translate("DataPanel", "Правое поле, см"),
                                page.Margins.Right);
    p.MarginBottom = marginField(box, "DataMarginBottom",
                                 QCoreApplication::translate("DataPanel", "Нижнее поле, см"),
                                 page.Margins.Bottom);
    // The fields stand in the order top, left, right, bottom, which the explanatory label further
    // down spells out. Change the two together.
    for (QDoubleSpinBox* field : {p.MarginTop, p.MarginLeft, p.MarginRight, p.MarginBottom})
        marginRow->addWidget(field);
    form->addRow(QCoreApplication::translate("DataPanel", "Поля, см:"), marginRow);
    buildStockRow(p, box, form);
    col->addLayout(form);
    // The same four numbers are measured from different edges in the PDF and in print, so this is
    // said in the panel itself and not only in a tooltip.
    auto* from = named(new QLabel(QCoreApplication::translate(
                                      "DataPanel", "Поля (сверху, слева, справа, снизу) — от "
                                                   "края бумаги в PDF, от края области печати "
                                                   "принтера при печати."),
                                  box),
                       "DataMarginsFrom");
    from->setWordWrap(true);
    col->addWidget(from);
}

// Fills the output controls of `p`: files per row first, then the page settings, then the PDF and
// print buttons that use them.
QGroupBox* buildOutputBox(DataPanel& p, QWidget* parent) {
    auto* box =
        named(new QGroupBox(QCoreApplication::translate("DataPanel", "Вывод всех записей"), parent),
              "DataOutputBox");
    auto* col = new QVBoxLayout(box);
    // {#} in the starting pattern keeps the names of different rows apart; a pattern made only of
    // column fields gives equal names when the values repeat.
    p.PatternEdit = named(new QLineEdit(u"cards/{#}.png"_s, box), "DataPatternEdit");
    p.PatternEdit->setToolTip(QCoreApplication::translate(
        "DataPanel", "Имена файлов по строкам, с полями: cards/{Фамилия}_{#}.png; "
                     "расширение задаёт формат (png, jpg, bmp, tif, pdf…)"));
    col->addWidget(p.PatternEdit);
    p.ResolutionBox = resolutionChoice(box, col);
    p.ResolutionBox->setObjectName(u"DataResolutionBox"_s);
    // The value is looked up in the item data and not by position, so the selected entry stays 300
    // even if resolutions are added before it.
    p.ResolutionBox->setCurrentIndex(p.ResolutionBox->findData(300));
    p.FilesButton = button(
        box, "DataFilesButton", QCoreApplication::translate("DataPanel", "Файлы по строкам…"),
        QCoreApplication::translate("DataPanel", "Карточка каждой строки в свой файл"));
    // A tool button keeps to its own size by default; the expanding policy makes it as wide as the
    // panel.
    p.FilesButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    col->addWidget(p.FilesButton);
    buildPagesRows(p, box, col);
    p.PdfButton =
        button(box, "DataPdfButton", QCoreApplication::translate("DataPanel", "Все строки в PDF…"),
               QCoreApplication::translate("DataPanel", "Все карточки на страницах PDF"));
    p.PrintButton = button(
        box, "DataPrintButton", QCoreApplication::translate("DataPanel", "Печать всех строк"),
        QCoreApplication::translate("DataPanel",
                                    "Все карточки на принтер, с заполнением и полями этой панели"));
    // Both buttons go straight into the group box's own vertical layout. The Merge constructor
    // looks up PdfButton there with indexOf() to place the back chooser above it, so moving the
    // button into a nested layout would break that lookup.
    for (QToolButton* b : {p.PdfButton, p.PrintButton}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        col->addWidget(b);
    }
    return box;
}

} // namespace

// Call it once per main window, which becomes the owner of the dock. The builders run in the order
// the boxes appear from top to bottom, and every pointer of the struct is set by the time it is
// returned.
DataPanel buildDataPanel(TForm1& f1) {
    DataPanel p;
    // The object name matters beyond look-ups: QMainWindow identifies docks by it when it saves
    // and restores its layout.
    p.Dock = named(new QDockWidget(QCoreApplication::translate("DataPanel", "Данные"), &f1),
                   "DataPanel");
    p.Dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new QWidget(p.Dock);
    auto* col = new QVBoxLayout(content);
    col->addWidget(buildTableBox(p, content));
    col->addWidget(buildNavigatorBox(p, content));
    col->addWidget(buildPicturesBox(p, content));
    col->addWidget(buildOutputBox(p, content));
    // The stretch takes up spare height, so in a tall dock the group boxes stay together at the
    // top.
    col->addStretch(1);
    p.Dock->setWidget(content);
    f1.addDockWidget(Qt::RightDockWidgetArea, p.Dock);
    // Adding the dock gives it its place on the right; hiding it afterwards keeps that place for
    // the moment Merge shows it.
    p.Dock->hide();
    return p;
}
