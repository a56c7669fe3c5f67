/*
 * Picks the reader for a data table by the file's extension and gives the rows back as a
 * RowSource. CSV gets a source of its own on the file, while contacts and spreadsheets are first
 * read whole into a TableData that a MemoryRowSource then serves.
 */
#include "merge/core/tablefiles.h"

#include "merge/core/csvtable.h"
#include "merge/core/spreadsheetreader.h"
#include "merge/core/vcardreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

TableKind tableKindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"vcf"_s || suffix == u"vcard"_s)
        return TableKind::Contacts;
    if (spreadsheetKindOf(path) != SpreadsheetKind::None)
        return TableKind::Spreadsheet;
    // Any other suffix, or none, counts as CSV.
    return TableKind::Csv;
}

std::unique_ptr<RowSource> openTable(const QString& path, CsvDialect dialect, const QString& sheet,
                                     QString* error) {
    QString reason;
    std::optional<TableData> table;
    switch (tableKindOf(path)) {
    // Returns directly, since CsvRowSource::open() takes `error` itself; the other two leave their
    // message in `reason`.
    case TableKind::Csv: return CsvRowSource::open(path, dialect, error);
    case TableKind::Contacts: table = readVCardFile(path, &reason); break;
    case TableKind::Spreadsheet: table = readSpreadsheetFile(path, sheet, &reason); break;
    }
    if (!table) {
        if (error)
            *error = reason;
        return nullptr;
    }
    return std::make_unique<MemoryRowSource>(path, std::move(*table));
}

std::optional<QStringList> tableSheetNames(const QString& path, QString* error) {
    // The kind is not checked here, so a path without a spreadsheet suffix is tried as an .xlsx
    // package.
    return spreadsheetSheetNames(path, error);
}

// Labels and patterns alternate, separated by "|"; a translation has to keep that order and the
// patterns.
QString tableFileFilter() {
    return QCoreApplication::translate(
        "TableFiles", "Таблицы (*.csv;*.txt;*.xlsx;*.ods;*.vcf)|*.csv;*.txt;*.xlsx;*.ods;*.vcf|"
                      "Таблицы CSV (*.csv;*.txt)|*.csv;*.txt|"
                      "Электронные таблицы (*.xlsx;*.ods)|*.xlsx;*.ods|"
                      "Контакты vCard (*.vcf)|*.vcf|Все файлы |*.*");
}
