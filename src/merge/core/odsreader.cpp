// The .ods reader: content.xml holds every sheet (table:table) in order; a cell's paragraphs are
// the text it shows, and repeated rows and cells (which office programs write by the million for
// the empty rest of a sheet) are expanded only where they hold a value.
#include "merge/core/spreadsheetreader.h"
#include "merge/core/zipparts.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringView attr(const QXmlStreamReader& xml, QLatin1String name) {
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == name)
            return a.value();
    return {};
}

qint64 repeatOf(const QXmlStreamReader& xml, QLatin1String name) {
    const qint64 n = attr(xml, name).toLongLong();
    return n > 0 ? n : 1;
}

// The text of a cell, just started: its paragraphs joined by line breaks, with the spaces, tabs
// and line breaks that text elements stand for.
bool readCellText(ZipXml& xml, QString& text, bool& tooLong) {
    int depth = 1, paragraphs = 0;
    while (depth > 0) {
        if (!xml.next())
            return false;
        const QStringView name = xml.xml.name();
        if (xml.xml.isStartElement()) {
            ++depth;
            if (name == "p"_L1 || name == "h"_L1) {
                if (paragraphs++ > 0)
                    text += u'\n';
            } else if (name == "s"_L1) {
                text += QString(qsizetype(std::min<qint64>(repeatOf(xml.xml, "c"_L1), 1024)), u' ');
            } else if (name == "tab"_L1) {
                text += u'\t';
            } else if (name == "line-break"_L1) {
                text += u'\n';
            } else if (name == "annotation"_L1) {
                if (!xml.skipElement()) // a comment is not what the cell shows
                    return false;
                --depth;
            }
        } else if (xml.xml.isEndElement()) {
            --depth;
        } else if (xml.xml.isCharacters() && depth > 1) {
            text += xml.xml.text();
        }
        if (text.size() > TableBudget::kMaxCellChars) {
            tooLong = true;
            return false;
        }
    }
    return true;
}

// "2024-01-05" as it is, "2024-01-05T10:30:00" as "2024-01-05 10:30", as .xlsx dates are shown.
QString isoDateShown(const QString& value) {
    const qsizetype t = value.indexOf(u'T');
    if (t < 0)
        return value;
    QString time = value.mid(t + 1, 8);
    if (time == u"00:00:00"_s)
        return value.left(t);
    if (time.endsWith(u":00"_s))
        time.chop(3);
    return value.left(t) + u' ' + time;
}

// The value of a cell element, just started; its attributes are read before its content.
bool readCell(ZipXml& xml, QString& value, bool& tooLong) {
    const QString type = attr(xml.xml, "value-type"_L1).toString();
    const QString date = attr(xml.xml, "date-value"_L1).toString();
    const QString boolean = attr(xml.xml, "boolean-value"_L1).toString();
    const QString plain = attr(xml.xml, "value"_L1).toString();
    QString text;
    if (!readCellText(xml, text, tooLong))
        return false;
    if (type == u"date"_s && !date.isEmpty())
        value = isoDateShown(date);
    else if (type == u"boolean"_s)
        value = boolean == u"true"_s ? u"TRUE"_s : u"FALSE"_s;
    else
        value = text.isEmpty() && !type.isEmpty() ? plain : text;
    return true;
}

// Reads the rows of the table element just started.
bool readTable(ZipXml& xml, SheetRows& rows, bool& tooLong) {
    int depth = 1;
    int column = 0;
    qint64 rowRepeat = 1;
    while (depth > 0) {
        if (!xml.next())
            return false;
        const QStringView name = xml.xml.name();
        if (xml.xml.isEndElement()) {
            --depth;
            if (name == "table-row"_L1 && !rows.endRow(rowRepeat))
                return false;
            continue;
        }
        if (!xml.xml.isStartElement())
            continue;
        ++depth;
        if (name == "table-row"_L1) {
            rowRepeat = repeatOf(xml.xml, "number-rows-repeated"_L1);
            column = 0;
        } else if (name == "table-cell"_L1 || name == "covered-table-cell"_L1) {
            const qint64 repeat = repeatOf(xml.xml, "number-columns-repeated"_L1);
            QString value;
            if (!readCell(xml, value, tooLong))
                return false;
            --depth;
            // Empty cells only move on; a value repeated is set in each of its columns.
            const qint64 end = std::min<qint64>(column + repeat, SheetRows::kMaxColumns);
            for (qint64 c = column; !value.isEmpty() && c < end; ++c)
                if (!rows.setCell(int(c), value))
                    return false;
            column = int(end);
        } else if (name == "table-columns"_L1 || name == "table-column"_L1 || name == "shapes"_L1 ||
                   name == "named-expressions"_L1) {
            if (!xml.skipElement())
                return false;
            --depth;
        }
    }
    return true;
}

bool isEncrypted(ZipParts& parts) {
    QByteArray manifest;
    return parts.read("META-INF/manifest.xml", 4 << 20, manifest) &&
           manifest.contains("encryption-data");
}

} // namespace

SheetResult readOds(ZipParts& parts, const SheetQuery& query, TableBudget budget) {
    SheetResult result;
    if (isEncrypted(parts)) {
        result.error = QCoreApplication::translate(
                           "Spreadsheet",
                           "Электронная таблица «%1» защищена паролем (зашифрована): сохраните её "
                           "без пароля.")
                           .arg(QDir::toNativeSeparators(query.path));
        return result;
    }
    if (!parts.has("content.xml")) {
        result.error = spreadsheetDamaged(
            query.path,
            QCoreApplication::translate("Spreadsheet", "в нём нет содержимого (content.xml)"));
        return result;
    }
    ZipXml xml(parts, "content.xml");
    SheetRows rows(budget);
    bool tooLong = false, found = false;
    while (xml.next()) {
        if (!xml.xml.isStartElement() || xml.xml.name() != "table"_L1)
            continue;
        const QString name = attr(xml.xml, "name"_L1).toString();
        result.names << name;
        const bool wanted =
            !query.namesOnly && !found && (query.sheet.isEmpty() || query.sheet == name);
        if (!wanted) {
            if (!xml.skipElement())
                break;
            continue;
        }
        found = true;
        if (!readTable(xml, rows, tooLong))
            break;
    }
    if (!xml.error().isEmpty() || tooLong || rows.cellTooLarge() || rows.tooLarge()) {
        result.error = tooLong || rows.cellTooLarge()
                           ? cellTooLargeMessage(query.path, rows.rowsRead() + 1)
                       : rows.tooLarge() ? tableTooLargeMessage(query.path)
                                         : spreadsheetDamaged(query.path, xml.error());
        return result;
    }
    if (query.namesOnly)
        return result;
    if (!found) {
        result.error = spreadsheetNoSheet(query.path, query.sheet, result.names);
        return result;
    }
    result.table = rows.finish();
    if (!result.table)
        result.error = tableTooLargeMessage(query.path);
    return result;
}
