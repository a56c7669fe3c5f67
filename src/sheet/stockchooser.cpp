/*
 * Shows a searchable dialog of label products and gives back the one picked. The constructor
 * builds the widgets, ties the text, category and paper filters to refill() and fills the list
 * once. refill() asks chooserProducts() for the matches, keeps them in shown_ and makes one row
 * for each, in the same order. chosen() depends on that order, because it turns the current row
 * number back into a product. The registry is held by reference, so it must outlive the dialog.
 */
#include "sheet/stockchooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order must match both the header labels and the texts given to each row in refill().
// PaperColumn has to stay last, as the loop that sets the bold font runs up to it.
enum Column { Brand, Part, Description, Size, PerSheet, PaperColumn };

} // namespace

StockChooser::StockChooser(const LabelRegistry& registry, QSizeF sheetMm, const QString& current,
                           QWidget* parent)
    : QDialog(parent), registry_(registry), sheetMm_(sheetMm), current_(current) {
    setObjectName(u"StockChooser"_s);
    setWindowTitle(tr("Лист этикеток"));
    auto* col = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    Filter = new QLineEdit(this);
    Filter->setObjectName(u"StockFilter"_s);
    Filter->setPlaceholderText(tr("Поиск: марка, артикул или описание"));
    Filter->setClearButtonEnabled(true);
    filters->addWidget(Filter, 1);
    Category = new QComboBox(this);
    Category->setObjectName(u"StockCategory"_s);
    Category->addItem(tr("Все виды"), QString());
    for (const LabelCategory& c : registry.categories())
        Category->addItem(c.Name, c.Id);
    filters->addWidget(Category);
    Paper = new QComboBox(this);
    Paper->setObjectName(u"StockPaper"_s);
    Paper->addItem(tr("Любая бумага"), QString());
    for (const LabelPaper& p : registry.papers())
        Paper->addItem(p.Name, p.Id);
    Paper->addItem(tr("Особая"), u"Other"_s);
    filters->addWidget(Paper);
    col->addLayout(filters);

    List = new QTreeWidget(this);
    List->setObjectName(u"StockList"_s);
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->setAlternatingRowColors(true);
    List->setHeaderLabels({tr("Марка"), tr("Артикул"), tr("Описание"), tr("Этикетка, мм"),
                           tr("На листе"), tr("Бумага")});
    List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would otherwise set this column back to its
    // contents' width.
    List->header()->setSectionResizeMode(Description, QHeaderView::Stretch);
    col->addWidget(List, 1);

    Note = new QLabel(this);
    Note->setObjectName(u"StockNote"_s);
    Note->setWordWrap(true);
    col->addWidget(Note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    col->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(List, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // The filters are connected only now, with the boxes filled and List and Note created: adding
    // the first item to a combo box changes its index, which would run refill() too early.
    connect(Filter, &QLineEdit::textChanged, this, [this] { refill(); });
    connect(Category, &QComboBox::currentIndexChanged, this, [this] { refill(); });
    connect(Paper, &QComboBox::currentIndexChanged, this, [this] { refill(); });
    connect(List, &QTreeWidget::currentItemChanged, this,
            [this, ok = buttons->button(QDialogButtonBox::Ok)](QTreeWidgetItem* item) {
                ok->setEnabled(item != nullptr);
            });
    refill();
    resize(860, 520);
}

// Rebuilds all rows for the present filters. A row the user has moved to is not remembered: each
// refill goes back to the product named by current_, or to the first row when that one is filtered
// out.
void StockChooser::refill() {
    shown_ = chooserProducts(
        registry_,
        {Filter->text(), Category->currentData().toString(), Paper->currentData().toString()},
        sheetMm_);
    const QLocale locale;
    List->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(shown_.size()));
    QTreeWidgetItem* current = nullptr;
    int fitting = 0;
    for (const LabelProduct* p : shown_) {
        // Points to millimetres: a label 144 points (two inches) wide is listed as 50.8.
        const QSizeF mm = p->labelSize() / kPointsPerMm;
        auto* item =
            new QTreeWidgetItem({p->Brand, p->Part, p->Description,
                                 tr("%1 × %2").arg(locale.toString(mm.width(), 'f', 1),
                                                   locale.toString(mm.height(), 'f', 1)),
                                 QString::number(p->labelsPerSheet()), registry_.paperName(*p)});
        item->setTextAlignment(PerSheet, Qt::AlignRight | Qt::AlignVCenter);
        if (labelFitsSheet(*p, sheetMm_)) {
            ++fitting;
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int c = 0; c <= PaperColumn; ++c)
                item->setFont(c, bold);
        }
        // There is no break, so if several products share the name, ignoring case, the last of
        // them is selected.
        if (p->name().compare(current_, Qt::CaseInsensitive) == 0)
            current = item;
        items << item;
    }
    // The tree takes ownership of the rows here. This has to come before setCurrentItem(), which
    // works only on an item already in the tree.
    List->addTopLevelItems(items);
    if (current || !items.isEmpty())
        List->setCurrentItem(current ? current : items.front());
    // Each arg() call fills the lowest numbers still open, so the calls must keep this order: the
    // count takes %1, the pair %2 and %3, and the number of fitting products %4.
    QString note = tr("Изделий: %1, из них с этикеткой размером с лист (%2 × %3 мм): %4.")
                       .arg(shown_.size())
                       .arg(locale.toString(sheetMm_.width(), 'f', 1),
                            locale.toString(sheetMm_.height(), 'f', 1))
                       .arg(fitting);
    if (!registry_.warnings().isEmpty()) {
        note += u' ' + tr("Файлы с ошибками пропущены: %1.").arg(registry_.warnings().size());
        Note->setToolTip(registry_.warnings().join(u'\n'));
    }
    Note->setText(note);
}

// Gives null after a cancel, and also when no row is current, since the index is then -1. The
// pointer is not the caller's to delete.
const LabelProduct* StockChooser::chosen() const {
    const int row = List->indexOfTopLevelItem(List->currentItem());
    if (result() != QDialog::Accepted || row < 0 || size_t(row) >= shown_.size())
        return nullptr;
    return shown_[size_t(row)];
}
