#pragma once
// What the product chooser lists and says, apart from its widgets: the products that pass the
// filter, those whose label is the sheet's size first, and the words about a label that is not.
#include "sheet/core/labelimposition.h"
#include "sheet/core/labelregistry.h"

#include <map>

struct StockFilter {
    QString Text;     // words of brand, part or description
    QString Category; // a category id, or empty for all
    QString PaperId;  // a paper id, or empty for all
};

// Within half a millimetre each way: the sheet prints on the label as it is.
bool labelFitsSheet(const LabelProduct& p, QSizeF sheetMm);

// The products that pass `filter`: those whose label fits the sheet first, each group in the
// registry's order (brand, part).
std::vector<const LabelProduct*> chooserProducts(const LabelRegistry& registry,
                                                 const StockFilter& filter, QSizeF sheetMm);

// "Лист 90,0 × 50,0 мм, этикетка 88,9 × 50,8 мм: разница 1,1 × −0,8 мм" in the user's
// locale; empty when the label fits the sheet.
QString sizeDifferenceText(const LabelProduct& p, QSizeF sheetMm);

// The printers' corrections as the settings file keeps them: one printer a line, its name and
// the four values (shift x and y in mm, scale x and y in %) separated by tabs.
std::map<QString, PrinterCorrection> parsePrinterCorrections(const QString& text);
QString printerCorrectionsText(const std::map<QString, PrinterCorrection>& corrections);
