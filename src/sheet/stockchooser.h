#pragma once
// "Лист этикеток": the searchable list of label and card products. It only asks the registry;
// products whose label is the sheet's size come first, in bold.
#include "sheet/core/stockchoice.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class StockChooser : public QDialog {
    Q_OBJECT

  public:
    // `sheetMm`: the project's sheet; `current`: the product chosen before, selected again.
    StockChooser(const LabelRegistry& registry, QSizeF sheetMm, const QString& current,
                 QWidget* parent);

    // The product picked, when the dialog was accepted with one.
    const LabelProduct* chosen() const;

    QLineEdit* Filter = nullptr;
    QComboBox* Category = nullptr;
    QComboBox* Paper = nullptr;
    QTreeWidget* List = nullptr;
    QLabel* Note = nullptr;

  private:
    void refill();

    const LabelRegistry& registry_;
    QSizeF sheetMm_;
    QString current_;
    std::vector<const LabelProduct*> shown_;
};
