#pragma once
// Opening a data table of any kind the merge reads, chosen by the file's extension: contacts
// (.vcf), spreadsheets (.xlsx, .ods) and CSV text (everything else).
#include "merge/core/csvformat.h"
#include "merge/core/rowsource.h"

#include <QString>
#include <memory>
#include <optional>

enum class TableKind { Csv, Contacts, Spreadsheet };

TableKind tableKindOf(const QString& path);

// `dialect` applies to CSV text, `sheet` (empty: the first) to spreadsheets. Nothing, with a
// message naming the file, when the table cannot be read.
std::unique_ptr<RowSource> openTable(const QString& path, CsvDialect dialect, const QString& sheet,
                                     QString* error);

// The names of a spreadsheet's sheets in their order; nothing, with a message, when the file
// cannot be read as one.
std::optional<QStringList> tableSheetNames(const QString& path, QString* error);

// The file dialog's filter for data tables.
QString tableFileFilter();
