#pragma once
// The label-product part of the print panel: the "Лист этикеток" choice beside the fill modes,
// the product chooser, the start position of a partly used sheet, the label outlines, the
// alignment test page and the printer's correction (kept per printer in a settings file).
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/stockchoice.h"

#include <QCoreApplication>
#include <map>
#include <optional>

class Exsystem;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
struct PrintPanel;

class StockPanel {
    Q_DECLARE_TR_FUNCTIONS(StockPanel)

  public:
    // The item of the fill-mode group that chooses a label product.
    static constexpr int kStockItem = 4;

    StockPanel(Exsystem& x, PrintPanel& print);

    // Whether the page is a label product's: its item is chosen and a product is set.
    bool active() const;
    const std::optional<LabelProduct>& product() const { return product_; }
    // The product, start, outlines, and the correction of `printer` when `printing`.
    LabelStockOptions options(const QPrinter& printer, bool printing) const;
    // A chosen product puts its paper in the printer (portrait).
    void applyPaper(QPrinter& printer) const;

    // Starts loading the product database on a worker thread, so that the chooser usually
    // finds it ready; the first use waits for it otherwise.
    static void preload();

    // Takes `product` (from the chooser) and redraws the sample.
    void chooseProduct(const LabelProduct& product);
    // The correction of the printer named `printerName`, written to the settings file.
    PrinterCorrection correction(const QString& printerName) const;
    void setCorrection(const QString& printerName, const PrinterCorrection& c);
    // The page holds `count` positions: the start position goes up to the last of them.
    void setPositions(int count);
    // Shows or hides the controls that belong to the product and the size difference.
    void refresh();

    QGroupBox* Box = nullptr;
    QPushButton* ProductButton = nullptr; // the product's name; opens the chooser
    QLabel* Difference = nullptr;         // sheet and label differ in size
    QPushButton* FitSheet = nullptr;      // sets the sheet to the label's size
    QSpinBox* StartAt = nullptr;          // "Начать с этикетки"
    QCheckBox* Outlines = nullptr;        // "Контуры этикеток"
    QPushButton* TestPage = nullptr;      // the alignment test page
    QPushButton* Correction = nullptr;    // the printer's correction

  private:
    void build();
    void openChooser();
    void fitSheetToLabel();
    void printTestPage();
    void editCorrection();
    QSizeF sheetMm() const;
    void loadCorrections() const;

    Exsystem& x_;
    PrintPanel& print_;
    std::optional<LabelProduct> product_;
    mutable std::optional<std::map<QString, PrinterCorrection>> corrections_;
};
