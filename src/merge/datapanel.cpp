#include "merge/datapanel.h"

#include "app/tform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QToolButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QGroupBox* buildTableBox(DataPanel& p, QWidget* parent) {
    auto* box = named(new QGroupBox(u"Таблица"_s, parent), "DataTableBox");
    auto* form = new QFormLayout(box);
    auto* fileRow = new QHBoxLayout;
    p.FileEdit = named(new QLineEdit(box), "DataFileEdit");
    p.FileEdit->setReadOnly(true);
    p.FileEdit->setPlaceholderText(u"файл CSV не выбран"_s);
    p.ChooseButton = button(box, "DataChooseButton", u"Выбрать…"_s, u"Выбрать файл данных (CSV)"_s);
    fileRow->addWidget(p.FileEdit, 1);
    fileRow->addWidget(p.ChooseButton);
    form->addRow(u"Файл:"_s, fileRow);
    p.DelimiterBox = named(new QComboBox(box), "DataDelimiterBox");
    p.DelimiterBox->addItems(
        {u"Авто"_s, u"Запятая «,»"_s, u"Точка с запятой «;»"_s, u"Табуляция"_s});
    form->addRow(u"Разделитель:"_s, p.DelimiterBox);
    p.EncodingBox = named(new QComboBox(box), "DataEncodingBox");
    p.EncodingBox->addItems({u"Авто"_s, u"UTF-8"_s, u"Windows-1251"_s});
    form->addRow(u"Кодировка:"_s, p.EncodingBox);
    p.ColumnsLabel = named(new QLabel(box), "DataColumnsLabel");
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

QGroupBox* buildNavigatorBox(DataPanel& p, QWidget* parent) {
    auto* box = named(new QGroupBox(u"Запись"_s, parent), "DataNavigatorBox");
    auto* col = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    p.FirstButton = button(box, "DataFirstButton", u"|◀"_s, u"Первая запись"_s);
    p.PreviousButton = button(box, "DataPreviousButton", u"◀"_s, u"Предыдущая запись"_s);
    p.RowSpin = named(new QSpinBox(box), "DataRowSpin");
    p.RowSpin->setToolTip(u"Номер записи"_s);
    p.RowSpin->setKeyboardTracking(false);
    p.NextButton = button(box, "DataNextButton", u"▶"_s, u"Следующая запись"_s);
    p.LastButton = button(box, "DataLastButton", u"▶|"_s, u"Последняя запись"_s);
    row->addWidget(p.FirstButton);
    row->addWidget(p.PreviousButton);
    row->addWidget(p.RowSpin, 1);
    row->addWidget(p.NextButton);
    row->addWidget(p.LastButton);
    col->addLayout(row);
    p.RecordCheck = named(new QCheckBox(u"Показать запись на листе"_s, box), "DataRecordCheck");
    p.RecordCheck->setToolTip(u"Включено: лист показывает карточку выбранной записи; выключено: "
                              "макет с полями {Столбец}"_s);
    col->addWidget(p.RecordCheck);
    return box;
}

QGroupBox* buildOutputBox(DataPanel& p, QWidget* parent) {
    auto* box = named(new QGroupBox(u"Вывод всех записей"_s, parent), "DataOutputBox");
    auto* col = new QVBoxLayout(box);
    p.PatternEdit = named(new QLineEdit(u"cards/{#}.png"_s, box), "DataPatternEdit");
    p.PatternEdit->setToolTip(u"Имена файлов по строкам, с полями: cards/{Фамилия}_{#}.png; "
                              "расширение задаёт формат (png, jpg, bmp, tif, pdf…)"_s);
    col->addWidget(p.PatternEdit);
    p.FilesButton = button(box, "DataFilesButton", u"Файлы по строкам…"_s,
                           u"Карточка каждой строки в свой файл"_s);
    p.PdfButton = button(box, "DataPdfButton", u"Все строки в PDF…"_s,
                         u"Все карточки на страницах PDF, как при печати"_s);
    p.PrintButton = button(box, "DataPrintButton", u"Печать всех строк"_s,
                           u"Все карточки на принтер, раскладка из панели печати"_s);
    for (QToolButton* b : {p.FilesButton, p.PdfButton, p.PrintButton}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        col->addWidget(b);
    }
    return box;
}

} // namespace

DataPanel buildDataPanel(TForm1& f1) {
    DataPanel p;
    p.Dock = named(new QDockWidget(u"Данные"_s, &f1), "DataPanel");
    p.Dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new QWidget(p.Dock);
    auto* col = new QVBoxLayout(content);
    col->addWidget(buildTableBox(p, content));
    col->addWidget(buildNavigatorBox(p, content));
    col->addWidget(buildOutputBox(p, content));
    col->addStretch(1);
    p.Dock->setWidget(content);
    f1.addDockWidget(Qt::RightDockWidgetArea, p.Dock);
    p.Dock->hide();
    return p;
}
