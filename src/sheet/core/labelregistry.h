#pragma once
// Every label product the program knows, loaded once: the label designers' files installed on
// the system and the user's own folder, which the designers read too, so a product defined there
// works in both. Products are found by brand and part, whatever the case; an alias (equiv) is a
// product of its own name with the label and layout of the part it names.
#include "sheet/core/labelreader.h"

#include <QHash>
#include <optional>

class LabelRegistry {
  public:
    // Reads every template file (*-templates.xml, *.template) and the paper sizes and
    // categories of `folders` in order; a product of a later folder replaces one of the same
    // name from an earlier one. Faulty files are left out and named in warnings().
    static LabelRegistry load(const QStringList& folders);

    // The system folders of the designers' data, then the user's own folder.
    static QStringList standardFolders();
    // The user's own folder: $XDG_CONFIG_HOME/libglabels/templates.
    static QString userFolder();

    // Every product, aliases included, sorted by brand then part.
    const std::vector<LabelProduct>& products() const { return products_; }
    const QStringList& warnings() const { return warnings_; }
    const std::vector<LabelPaper>& papers() const { return papers_; }
    const std::vector<LabelCategory>& categories() const { return categories_; }

    // "Avery 5371", "avery   5371": brand and part, blanks between words not counting.
    const LabelProduct* find(const QString& brandAndPart) const;
    const LabelProduct* find(const QString& brand, const QString& part) const;
    // Products whose brand, part or description contain every word of `text`.
    std::vector<const LabelProduct*> search(const QString& text) const;
    // Up to `count` product names nearest to a name that was not found.
    QStringList closestNames(const QString& brandAndPart, int count = 3) const;
    // The paper's name ("A4", "US Letter") or "Other" as a size in mm.
    QString paperName(const LabelProduct& p) const;

  private:
    std::vector<LabelProduct> products_;
    std::vector<LabelPaper> papers_;
    std::vector<LabelCategory> categories_;
    QStringList warnings_;
    QHash<QString, size_t> byName_; // lower-case "brand part" -> index
};

// The registry of the standard folders, loaded on first use (from any thread, once).
const LabelRegistry& labelRegistry();

// "Avery 5371: 88.9 x 50.8 mm, 10 per sheet, US Letter" as --list-stock prints it.
QString labelProductLine(const LabelRegistry& registry, const LabelProduct& p);
