/*
 * Builds the list of usable label products from the template folders and answers lookups on it.
 * load() first gathers the products, papers and categories of all files, then lets later products
 * replace earlier ones of the same name, gives each product its paper, resolves the aliases,
 * sorts, and indexes the result by name. That order matters, since each step relies on the one
 * before being finished. Faults along the way become warnings and cost only the file or product
 * concerned. The name lookups share key(), so index and query agree on case and blanks.
 */
#include "sheet/core/labelregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Trims the ends, folds inner runs of blanks to one and lowers the case: "  Avery   5371" becomes
// "avery 5371". Anything stored in or looked up from the name indexes must pass through here.
QString key(const QString& name) {
    return name.simplified().toLower();
}

bool isTemplateFile(const QString& name) {
    return name.endsWith(u"-templates.xml"_s, Qt::CaseInsensitive) ||
           name.endsWith(u".template"_s, Qt::CaseInsensitive);
}

// Edits (insert, delete, replace one character) that turn `a` into `b`.
int editDistance(QStringView a, QStringView b) {
    // A single row of the usual distance table is kept: before round i, row[j] is the cost of
    // turning the first i-1 characters of `a` into the first j of `b`. The start row is pure
    // insertions, 0, 1, 2 and so on.
    std::vector<int> row(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, because the next column needs it
            // as its diagonal. "5371" against "5372" ends at 1, one replacement.
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min(
                {above + 1, row[size_t(j) - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// A replaced item keeps its place in the list; a new one goes to the end. `id` picks the field
// that must be unique.
template <class T, class Id> void putById(std::vector<T>& list, T item, Id id) {
    auto same =
        std::find_if(list.begin(), list.end(), [&](const T& t) { return id(t) == id(item); });
    if (same != list.end())
        *same = std::move(item);
    else
        list.push_back(std::move(item));
}

} // namespace

QStringList LabelRegistry::standardFolders() {
    QStringList folders;
    // Lowest priority first: the system's folders in reverse order of preference.
    QStringList system =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                  u"libglabels-3.0/templates"_s, QStandardPaths::LocateDirectory);
    // locateAll() lists the preferred folder first, while load() lets the last one win, hence the
    // reversal.
    std::reverse(system.begin(), system.end());
    folders << system << userFolder();
    return folders;
}

QString LabelRegistry::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/libglabels/templates"_s;
}

LabelRegistry LabelRegistry::load(const QStringList& folders) {
    LabelRegistry r;
    // Gathered over all folders before any paper is looked up: entries are read by name, so a file
    // such as "avery-templates.xml" comes before the "paper-sizes.xml" it depends on.
    std::vector<LabelProduct> products;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        // Sorting by name makes it predictable which file wins when two in one folder define the
        // same product.
        const QStringList files = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& file : files) {
            const bool templates = isTemplateFile(file);
            if (!templates && file != u"paper-sizes.xml"_s && file != u"categories.xml"_s)
                continue;
            LabelFileContents c = readLabelFile(dir.filePath(file));
            if (!c.Error.isEmpty()) {
                r.warnings_ << c.Error;
                continue;
            }
            for (LabelPaper& p : c.Papers)
                putById(r.papers_, std::move(p), [](const LabelPaper& x) { return x.Id; });
            for (LabelCategory& k : c.Categories)
                putById(r.categories_, std::move(k), [](const LabelCategory& x) { return x.Id; });
            std::move(c.Products.begin(), c.Products.end(), std::back_inserter(products));
        }
    }
    // Later definitions of a name replace earlier ones (the user's folder comes last).
    QHash<QString, size_t> index;
    // Done before aliases are resolved, so an alias in a system file follows the user's
    // replacement of the product it names.
    for (LabelProduct& p : products) {
        const QString k = key(p.name());
        if (auto it = index.find(k); it != index.end())
            r.products_[*it] = std::move(p);
        else {
            index.insert(k, r.products_.size());
            r.products_.push_back(std::move(p));
        }
    }
    // Papers by id, then aliases take their part's label and paper.
    std::vector<LabelProduct> kept;
    kept.reserve(r.products_.size());
    for (LabelProduct& p : r.products_) {
        if (p.isAlias())
            continue;
        if (p.Paper.isEmpty()) {
            auto paper = std::find_if(r.papers_.begin(), r.papers_.end(),
                                      [&](const LabelPaper& x) { return x.Id == p.PaperId; });
            if (paper == r.papers_.end()) {
                r.warnings_ << QCoreApplication::translate(
                                   "LabelProducts", "«%1»: у изделия «%2» неизвестная бумага «%3»")
                                   .arg(p.SourceFile, p.name(), p.PaperId);
                // The product is left out altogether, and aliases of it then find no original and
                // are warned about below.
                continue;
            }
            p.Paper = paper->Size;
        }
        kept.push_back(p);
    }
    // Aliases take the label and paper of the product they name, which may be an alias itself:
    // resolved round by round until none is left that can be.
    QHash<QString, size_t> resolved;
    for (size_t i = 0; i < kept.size(); ++i)
        resolved.insert(key(kept[i].name()), i);
    // These point into r.products_, which therefore must stay untouched until the warnings for
    // unresolved aliases are written.
    std::vector<const LabelProduct*> pending;
    for (const LabelProduct& p : r.products_)
        if (p.isAlias())
            pending.push_back(&p);
    // If C names B and B names A, with C listed first, round one resolves B and round two C. Two
    // aliases naming each other make no progress, so the loop ends with both still pending.
    for (bool progress = true; progress && !pending.empty();) {
        progress = false;
        std::vector<const LabelProduct*> left;
        for (const LabelProduct* alias : pending) {
            // EquivOf holds only a part, so the alias's own brand completes the name; an alias
            // cannot point to another brand.
            const auto original = resolved.find(key(alias->Brand + u' ' + alias->EquivOf));
            if (original == resolved.end()) {
                left.push_back(alias);
                continue;
            }
            // A copy, not a reference: the push_back below may move the elements of `kept`.
            // EquivOf is set again afterwards, so isAlias() stays true for the resolved product.
            LabelProduct p = kept[*original];
            p.Part = alias->Part;
            p.EquivOf = alias->EquivOf;
            p.SourceFile = alias->SourceFile;
            if (!alias->Description.isEmpty())
                p.Description = alias->Description;
            // The index is taken before the push_back, when kept.size() is the place the product
            // is about to get.
            resolved.insert(key(p.name()), kept.size());
            kept.push_back(std::move(p));
            progress = true;
        }
        pending = std::move(left);
    }
    for (const LabelProduct* alias : pending)
        r.warnings_ << QCoreApplication::translate(
                           "LabelProducts", "«%1»: изделие «%2» ссылается на неизвестное «%3»")
                           .arg(alias->SourceFile, alias->name(),
                                alias->Brand + u' ' + alias->EquivOf);
    std::sort(kept.begin(), kept.end(), [](const LabelProduct& a, const LabelProduct& b) {
        if (const int c = a.Brand.compare(b.Brand, Qt::CaseInsensitive))
            return c < 0;
        return a.Part.compare(b.Part, Qt::CaseInsensitive) < 0;
    });
    r.products_ = std::move(kept);
    // Indexed only now, because sorting changed the positions. Indices rather than pointers also
    // stay right when the registry is copied or moved.
    for (size_t i = 0; i < r.products_.size(); ++i)
        r.byName_.insert(key(r.products_[i].name()), i);
    return r;
}

// Null when the name is unknown. The pointer leads into products_, so it is good only as long as
// this registry lives.
const LabelProduct* LabelRegistry::find(const QString& brandAndPart) const {
    const auto it = byName_.find(key(brandAndPart));
    return it == byName_.end() ? nullptr : &products_[*it];
}

const LabelProduct* LabelRegistry::find(const QString& brand, const QString& part) const {
    return find(brand + u' ' + part);
}

// The words may match in different fields and as parts of longer words, and case does not count.
// An empty text has no words to fail on and so returns every product.
std::vector<const LabelProduct*> LabelRegistry::search(const QString& text) const {
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    std::vector<const LabelProduct*> found;
    for (const LabelProduct& p : products_) {
        const QString all = p.name() + u' ' + p.Description;
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString& w) { return all.contains(w, Qt::CaseInsensitive); }))
            found.push_back(&p);
    }
    return found;
}

QStringList LabelRegistry::closestNames(const QString& brandAndPart, int count) const {
    const QString wanted = key(brandAndPart);
    std::vector<std::pair<int, const LabelProduct*>> scored;
    scored.reserve(products_.size());
    for (const LabelProduct& p : products_)
        scored.emplace_back(editDistance(wanted, key(p.name())), &p);
    // A negative count becomes 0 and one beyond the list is cut to its size, which keeps
    // partial_sort's middle iterator in range.
    const size_t n = std::min(scored.size(), size_t(std::max(count, 0)));
    std::partial_sort(scored.begin(), scored.begin() + qsizetype(n), scored.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (size_t i = 0; i < n; ++i)
        names << scored[i].second->name();
    return names;
}

QString LabelRegistry::paperName(const LabelProduct& p) const {
    for (const LabelPaper& paper : papers_)
        if (paper.Id == p.PaperId)
            return paper.Name;
    return u"%1 x %2 mm"_s.arg(p.Paper.width() / kPointsPerMm, 0, 'f', 1)
        .arg(p.Paper.height() / kPointsPerMm, 0, 'f', 1);
}

const LabelRegistry& labelRegistry() {
    // The language runs this initialisation once even when threads arrive together. Files changed
    // later are not seen until the program starts again.
    static const LabelRegistry registry = LabelRegistry::load(LabelRegistry::standardFolders());
    return registry;
}

QString labelProductLine(const LabelRegistry& registry, const LabelProduct& p) {
    // The size is that of the first frame, while the count printed beside it covers all frames.
    const QSizeF label = p.labelSize() / kPointsPerMm;
    return QCoreApplication::translate("LabelProducts", "%1: %2 x %3 мм, %4 на листе, %5")
        .arg(p.name())
        .arg(label.width(), 0, 'f', 1)
        .arg(label.height(), 0, 'f', 1)
        .arg(p.labelsPerSheet())
        .arg(registry.paperName(p));
}
