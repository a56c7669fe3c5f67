/*
 * Orders label products for a sheet, words a size mismatch, and converts printer corrections to
 * and from settings text. One size test serves both the ordering and the message, so a product
 * listed as fitting gets no difference text. The reader and the writer of corrections must keep
 * the same five-field line, because the reader drops a line with another number of fields.
 */
#include "sheet/core/stockchoice.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kFitMm = 0.5;

QSizeF labelMm(const LabelProduct& p) {
    return p.labelSize() / kPointsPerMm;
}

} // namespace

// Width is compared with width and height with height, and no turn is tried: a 50 × 90 mm label
// does not fit a 90 × 50 mm sheet.
bool labelFitsSheet(const LabelProduct& p, QSizeF sheetMm) {
    const QSizeF label = labelMm(p);
    return std::abs(label.width() - sheetMm.width()) <= kFitMm &&
           std::abs(label.height() - sheetMm.height()) <= kFitMm;
}

std::vector<const LabelProduct*> chooserProducts(const LabelRegistry& registry,
                                                 const StockFilter& filter, QSizeF sheetMm) {
    // Filling two lists in one pass keeps the search order within each group.
    std::vector<const LabelProduct*> fitting, others;
    for (const LabelProduct* p : registry.search(filter.Text)) {
        if (!filter.Category.isEmpty() && !p->Categories.contains(filter.Category))
            continue;
        if (!filter.PaperId.isEmpty() && p->PaperId != filter.PaperId)
            continue;
        (labelFitsSheet(*p, sheetMm) ? fitting : others).push_back(p);
    }
    fitting.insert(fitting.end(), others.begin(), others.end());
    return fitting;
}

QString sizeDifferenceText(const LabelProduct& p, QSizeF sheetMm) {
    if (labelFitsSheet(p, sheetMm))
        return {};
    const QSizeF label = labelMm(p);
    const QLocale locale;
    auto mm = [&](double v) { return locale.toString(v, 'f', 1); };
    return QCoreApplication::translate("StockChooser",
                                       "Лист %1 × %2 мм, этикетка %3 × %4 мм: разница %5 × %6 мм")
        .arg(mm(sheetMm.width()), mm(sheetMm.height()), mm(label.width()), mm(label.height()),
             mm(sheetMm.width() - label.width()), mm(sheetMm.height() - label.height()));
}

std::map<QString, PrinterCorrection> parsePrinterCorrections(const QString& text) {
    std::map<QString, PrinterCorrection> corrections;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 5 || fields[0].isEmpty())
            continue;
        double v[4] = {};
        bool ok = true;
        for (int i = 0; i < 4 && ok; ++i)
            v[i] = fields[i + 1].toDouble(&ok);
        // A line is taken whole or not at all, and a later line for the same printer replaces the
        // earlier one.
        if (ok)
            corrections[fields[0]] = PrinterCorrection{v[0], v[1], v[2], v[3]}.bounded();
    }
    return corrections;
}

QString printerCorrectionsText(const std::map<QString, PrinterCorrection>& corrections) {
    QString text;
    for (const auto& [name, c] : corrections) {
        // An identity correction leaves no line, so reading the text back gives no entry for that
        // printer.
        if (c.isIdentity())
            continue;
        // Tabs and line breaks would split the line: a printer's name never holds them.
        QString clean = name;
        clean.replace(u'\t', u' ').replace(u'\n', u' ');
        text += u"%1\t%2\t%3\t%4\t%5\n"_s.arg(clean)
                    .arg(c.ShiftXMm)
                    .arg(c.ShiftYMm)
                    .arg(c.ScaleXPercent)
                    .arg(c.ScaleYPercent);
    }
    return text;
}
