// The .xlsx reader: the workbook names the sheets and points to their parts through its
// relationships; shared strings and the date formats of the styles are read before the sheet.
#include "merge/core/spreadsheetreader.h"
#include "merge/core/xlsxvalues.h"
#include "merge/core/zipparts.h"

#include <QCoreApplication>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads one sheet of a workbook into a table, or just the sheet names, by streaming the XML parts
// forward. readXlsx fixes the order: the workbook and its relationships locate the parts, then
// shared strings and styles are loaded, because cells refer to both by index, and last the rows go
// to SheetRows as they are met. The strings are charged to the same budget that SheetRows then
// starts from. Helpers report failure by returning false, and separate flags or a reason text tell
// a damaged file from one that is too large.
constexpr qint64 kMaxSmallPart = 16 << 20; // workbook, relationships

QStringView attr(const QXmlStreamReader& xml, QLatin1String name) {
    // Compares local names, so "id" also finds "r:id". An absent attribute gives an empty view,
    // which toInt() turns into 0. Callers use or copy the view before they move the reader on.
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == name)
            return a.value();
    return {};
}

struct Workbook {
    QStringList names;
    QStringList targets; // part of each sheet
    // The usual part names, used when the relationships do not list the part; readWorkbook
    // overwrites them when they do.
    QString sharedStrings = u"xl/sharedStrings.xml"_s;
    QString styles = u"xl/styles.xml"_s;
    bool date1904 = false;
};

QString partPath(QStringView target) {
    // A leading "/" means a path from the package root; other targets are relative to the folder
    // of the workbook, so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    if (target.startsWith(u'/'))
        return target.mid(1).toString();
    QString path = u"xl/"_s + target.toString();
    // "../" never leaves the package: a name that climbs out is simply not found.
    while (path.contains(u"/../"_s)) {
        const qsizetype up = path.indexOf(u"/../"_s);
        const qsizetype start = path.lastIndexOf(u'/', up - 1);
        path.remove(start + 1, up + 4 - start - 1);
    }
    return path;
}

bool readWorkbook(ZipParts& parts, Workbook& book, QString& why) {
    ZipXml xml(parts, "xl/workbook.xml");
    // Relationship ids in sheet order, held until the second part has been read and they can be
    // resolved.
    QStringList ids;
    while (xml.next()) {
        if (!xml.xml.isStartElement())
            continue;
        if (xml.xml.name() == "workbookPr"_L1) {
            const QStringView d = attr(xml.xml, "date1904"_L1);
            book.date1904 = d == u"1" || d == u"true";
        } else if (xml.xml.name() == "sheet"_L1) {
            book.names << attr(xml.xml, "name"_L1).toString();
            ids << attr(xml.xml, "id"_L1).toString();
        }
    }
    if (!xml.error().isEmpty()) {
        why = xml.error();
        return false;
    }
    QHash<QString, QString> targets;
    ZipXml rels(parts, "xl/_rels/workbook.xml.rels");
    while (rels.next()) {
        if (!rels.xml.isStartElement() || rels.xml.name() != "Relationship"_L1)
            continue;
        const QString target = partPath(attr(rels.xml, "Target"_L1));
        const QStringView type = attr(rels.xml, "Type"_L1);
        // Only the end of the type is compared, so the namespace in front of it may vary.
        if (type.endsWith(u"/sharedStrings"))
            book.sharedStrings = target;
        else if (type.endsWith(u"/styles"))
            book.styles = target;
        targets.insert(attr(rels.xml, "Id"_L1).toString(), target);
    }
    if (!rels.error().isEmpty()) {
        why = rels.error();
        return false;
    }
    // Adds one target per sheet, even an empty one for an unknown id, so that names and targets
    // stay parallel. readXlsx refuses a sheet with an empty target.
    for (const QString& id : ids)
        book.targets << targets.value(id);
    return true;
}

// Text of the element just started (a <t>, or an <si>/<is> of runs), without phonetic runs.
bool readText(ZipXml& xml, QString& text, bool& tooLong) {
    // depth starts at 1 for the element the caller has already entered, and the loop ends once its
    // end tag is consumed. Text of nested runs is joined: runs "ab" and "c" give "abc". On false,
    // tooLong tells an overlong text from XML that broke off.
    int depth = 1, phonetic = 0;
    while (depth > 0) {
        if (!xml.next())
            return false;
        if (xml.xml.isStartElement()) {
            ++depth;
            phonetic += xml.xml.name() == "rPh"_L1;
        } else if (xml.xml.isEndElement()) {
            --depth;
            phonetic -= xml.xml.name() == "rPh"_L1;
        } else if (xml.xml.isCharacters() && phonetic == 0) {
            text += xml.xml.text();
            if (text.size() > TableBudget::kMaxCellChars) {
                tooLong = true;
                return false;
            }
        }
    }
    return true;
}

// The shared strings, each charged to the budget.
bool readSharedStrings(ZipParts& parts, const QString& name, TableBudget& budget,
                       QStringList& strings, QString& why, bool& tooLarge) {
    // A workbook without text cells may have no such part, so its absence is no error.
    if (!parts.has(name.toUtf8().constData()))
        return true;
    ZipXml xml(parts, name.toUtf8().constData());
    bool tooLong = false;
    while (xml.next()) {
        if (!xml.xml.isStartElement() || xml.xml.name() != "si"_L1)
            continue;
        QString text;
        if (!readText(xml, text, tooLong))
            break;
        if (!budget.charge(text.size())) {
            tooLarge = true;
            return false;
        }
        // Cells refer to strings by position, so empty ones are appended too; skipping one would
        // shift those after it.
        strings << text;
    }
    // An overlong string is passed on as tooLarge, so readXlsx reports a size problem rather than
    // a damaged file.
    if (tooLong)
        tooLarge = true;
    why = xml.error();
    return !tooLong && why.isEmpty();
}

// For each cell style (the "s" of a cell), how its number is shown.
bool readStyles(ZipParts& parts, const QString& name, QList<NumberShape>& styles, QString& why) {
    if (!parts.has(name.toUtf8().constData()))
        return true;
    ZipXml xml(parts, name.toUtf8().constData());
    QHash<int, NumberShape> custom;
    bool inCellXfs = false;
    while (xml.next()) {
        const QStringView element = xml.xml.name();
        if (xml.xml.isStartElement() && element == "numFmt"_L1) {
            custom.insert(attr(xml.xml, "numFmtId"_L1).toInt(),
                          numberShapeOfFormat(attr(xml.xml, "formatCode"_L1)));
        } else if (element == "cellXfs"_L1) {
            // True between the start and end tags of cellXfs. Other lists in the styles part also
            // hold "xf" elements, and counting those would shift the index that a cell's "s"
            // refers to.
            inCellXfs = xml.xml.isStartElement();
        } else if (inCellXfs && xml.xml.isStartElement() && element == "xf"_L1 &&
                   styles.size() < 65536) {
            const int id = attr(xml.xml, "numFmtId"_L1).toInt();
            // A custom format overrides the built-in shape of the same id, which works because the
            // numFmt elements come earlier in the part. Styles past the cap are not stored, and
            // their cells are shown as plain numbers.
            styles << custom.value(id, builtinNumberShape(id));
        }
    }
    why = xml.error();
    return why.isEmpty();
}

// Column (from 0) of a cell reference such as "BC12"; -1 when it has none.
int referenceColumn(QStringView ref) {
    // Base 26 with digits 1 to 26: for "BC12", B gives 2, then 2 * 26 + 3 = 55, so the result is
    // 54. The limit of three letters keeps the number small enough for an int.
    int column = 0, letters = 0;
    for (QChar c : ref) {
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c.unicode() - u'A' + 1);
        if (++letters > 3)
            return -1;
    }
    return letters ? column - 1 : -1;
}

struct SheetContext {
    // Held by reference, so both lists must outlive the reading of the sheet; they are locals of
    // readXlsx.
    const QStringList& strings;
    const QList<NumberShape>& styles;
    bool date1904;
};

// One <c> element, just started: its shown value.
bool readCell(ZipXml& xml, const SheetContext& context, QString& shownValue, bool& tooLong) {
    const QString type = attr(xml.xml, "t"_L1).toString();
    const int style = attr(xml.xml, "s"_L1).toInt();
    QString value, inline_;
    int depth = 1;
    while (depth > 0) {
        if (!xml.next())
            return false;
        if (xml.xml.isEndElement()) {
            --depth;
        } else if (xml.xml.isStartElement()) {
            // readText() consumes the end tag of "v" or "is" itself, so depth is raised only for
            // other elements. The text of those, such as a formula in "f", is passed over and the
            // stored result is shown.
            if (xml.xml.name() == "v"_L1) {
                if (!readText(xml, value, tooLong))
                    return false;
            } else if (xml.xml.name() == "is"_L1) {
                if (!readText(xml, inline_, tooLong))
                    return false;
            } else {
                ++depth;
            }
        }
    }
    if (type == u"s"_s) {
        bool ok = false;
        const qsizetype index = value.trimmed().toLongLong(&ok);
        // value() gives an empty string for an index outside the list, so a bad reference leaves
        // the cell empty.
        shownValue = ok ? context.strings.value(index) : QString();
    } else if (type == u"inlineStr"_s) {
        shownValue = inline_;
    } else if (type == u"b"_s) {
        shownValue = value.trimmed() == u"1"_s ? u"TRUE"_s : u"FALSE"_s;
    } else if (type == u"str"_s || type == u"e"_s || type == u"d"_s) {
        shownValue = value;
    } else {
        // A cell without a value also comes here: its empty text is no number and is returned
        // unchanged. An unknown style counts as Plain.
        shownValue =
            shownNumber(value, context.styles.value(style, NumberShape::Plain), context.date1904);
    }
    return true;
}

bool readSheetRows(ZipXml& xml, const SheetContext& context, SheetRows& rows, bool& tooLong) {
    qint64 lastRow = 0;
    int column = -1;
    while (xml.next()) {
        if (xml.xml.isEndElement() && xml.xml.name() == "row"_L1) {
            if (!rows.endRow())
                return false;
            continue;
        }
        if (!xml.xml.isStartElement())
            continue;
        if (xml.xml.name() == "row"_L1) {
            const qint64 number = attr(xml.xml, "r"_L1).toLongLong();
            lastRow = number > 0 ? number : lastRow + 1;
            column = -1;
        } else if (xml.xml.name() == "c"_L1) {
            const int given = referenceColumn(attr(xml.xml, "r"_L1));
            // A cell without a reference follows the one before it: after "C1" (column 2) it goes
            // to column 3. The reset to -1 at a new row puts a first such cell in column 0.
            column = given >= 0 ? given : column + 1;
            QString value;
            if (!readCell(xml, context, value, tooLong) || !rows.setCell(column, std::move(value)))
                return false;
        }
    }
    return xml.error().isEmpty();
}

} // namespace

SheetResult readXlsx(ZipParts& parts, const SheetQuery& query, TableBudget budget) {
    SheetResult result;
    Workbook book;
    QString why;
    if (!parts.has("xl/workbook.xml")) {
        result.error = spreadsheetDamaged(
            query.path,
            QCoreApplication::translate("Spreadsheet", "в нём нет книги (xl/workbook.xml)"));
        return result;
    }
    if (!readWorkbook(parts, book, why)) {
        result.error = spreadsheetDamaged(query.path, why);
        return result;
    }
    result.names = book.names;
    // Leaves before the strings and styles are loaded, so listing the sheets stays cheap in a
    // large workbook.
    if (query.namesOnly)
        return result;
    // An empty sheet name selects the first sheet. In a workbook without sheets, index 0 fails the
    // size test, which must come before targets is indexed.
    const qsizetype index = query.sheet.isEmpty() ? 0 : book.names.indexOf(query.sheet);
    if (index < 0 || index >= book.names.size() || book.targets[index].isEmpty()) {
        result.error = spreadsheetNoSheet(query.path, query.sheet, book.names);
        return result;
    }
    QStringList strings;
    QList<NumberShape> styles;
    bool tooLarge = false;
    if (!readSharedStrings(parts, book.sharedStrings, budget, strings, why, tooLarge) ||
        !readStyles(parts, book.styles, styles, why)) {
        result.error =
            tooLarge ? tableTooLargeMessage(query.path) : spreadsheetDamaged(query.path, why);
        return result;
    }
    SheetRows rows(budget);
    ZipXml xml(parts, book.targets[index].toUtf8().constData());
    bool tooLong = false;
    if (!readSheetRows(xml, {strings, styles, book.date1904}, rows, tooLong)) {
        // readSheetRows gives one false for several causes, so they are told apart here: first a
        // cell that is too large, then the table, and only then damaged XML. rowsRead() + 1 names
        // the row still being read.
        result.error = tooLong || rows.cellTooLarge()
                           ? cellTooLargeMessage(query.path, rows.rowsRead() + 1)
                       : rows.tooLarge() ? tableTooLargeMessage(query.path)
                                         : spreadsheetDamaged(query.path, xml.error());
        return result;
    }
    result.table = rows.finish();
    if (!result.table)
        result.error = tableTooLargeMessage(query.path);
    return result;
}
