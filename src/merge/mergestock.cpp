// "Лист этикеток" on the data panel: the cards of every row go into the labels of a product, as
// on the print panel, from a start position on the first sheet, with the labels' outlines when
// asked. The product is the panel's own; printing adds the printer's correction of the print
// panel, which belongs to the printer, not to the run.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "merge/merge.h"
#include "sheet/core/labelregistry.h"
#include "sheet/core/sheetunits.h"
#include "sheet/output.h"
#include "sheet/stockchooser.h"
#include "sheet/stockpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

bool Merge::stockChosen() const {
    return stockProduct_ && panel.FillBox->currentIndex() == StockPanel::kStockItem;
}

// Choosing the product item without a product opens the chooser at once.
void Merge::fillChanged() {
    if (panel.FillBox->currentIndex() == StockPanel::kStockItem && !stockProduct_)
        chooseStock();
    refreshStockRow();
}

void Merge::chooseStock() {
    StockPanel::preload();
    const QSizeF sheetMm = QSizeF(x_.f1.sheetSize()) * (10.0 / PixelsPerCm);
    StockChooser chooser(labelRegistry(), sheetMm,
                         stockProduct_ ? stockProduct_->name() : QString(), panel.Dock);
    chooser.exec();
    if (const LabelProduct* chosen = chooser.chosen()) {
        stockProduct_ = *chosen;
        const QSignalBlocker quiet(panel.FillBox);
        panel.FillBox->setCurrentIndex(StockPanel::kStockItem);
    } else if (!stockProduct_ && panel.FillBox->currentIndex() == StockPanel::kStockItem) {
        // Nothing chosen: the fill mode of the default page again.
        const QSignalBlocker quiet(panel.FillBox);
        panel.FillBox->setCurrentIndex(int(FillMode::Maximal));
    }
    refreshStockRow();
}

// The product's controls are usable with its item; the paper and the margins are not, since the
// product brings its paper and places its labels itself.
void Merge::refreshStockRow() {
    const bool stock = panel.FillBox->currentIndex() == StockPanel::kStockItem;
    panel.StockButton->setText(stockProduct_
                                   ? stockProduct_->name()
                                   : QCoreApplication::translate("DataPanel", "Выбрать изделие…"));
    panel.StockButton->setToolTip(
        stockProduct_ ? stockProduct_->Description
                      : QCoreApplication::translate("DataPanel", "Выбор листа этикеток или карточек"));
    panel.StartAt->setMaximum(stockProduct_ ? std::max(stockProduct_->labelsPerSheet(), 1) : 1);
    for (QWidget* w : {static_cast<QWidget*>(panel.StockButton), static_cast<QWidget*>(panel.StartAt),
                       static_cast<QWidget*>(panel.OutlinesCheck)})
        w->setEnabled(stock);
    for (QWidget* w : {static_cast<QWidget*>(panel.PaperBox),
                       static_cast<QWidget*>(panel.OrientationBox),
                       static_cast<QWidget*>(panel.MarginTop), static_cast<QWidget*>(panel.MarginLeft),
                       static_cast<QWidget*>(panel.MarginRight),
                       static_cast<QWidget*>(panel.MarginBottom)})
        w->setEnabled(!stock);
}

LabelStockOptions Merge::panelStock(const QPrinter* printer) const {
    LabelStockOptions o;
    o.Product = stockProduct_;
    o.StartAt = panel.StartAt->value();
    o.Outlines = panel.OutlinesCheck->isChecked();
    if (printer)
        o.Correction = x_.output().stock().correction(printer->printerName());
    return o;
}
