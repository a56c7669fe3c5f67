#pragma once
// Spreadsheets (.xlsx, .ods) as a data table: one sheet, the first by default or one chosen by
// name; its first non-empty row names the columns, every further non-empty row is a data row.
// Values are given as the cell shows them where the file keeps that text (the paragraphs of an
// .ods cell), otherwise as their value: text, numbers in their shortest exact form, TRUE or FALSE,
// dates of a date format as ISO dates (yyyy-mm-dd, with the time for a date-and-time format).
//
// The whole sheet is read into memory within a TableBudget, and every part of the package is
// read within the limits of ZipParts, so a hostile file is refused with a message instead.
#include "merge/core/rowsource.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

class ZipParts;

enum class SpreadsheetKind { None, Xlsx, Ods };
SpreadsheetKind spreadsheetKindOf(const QString& path);

// `sheet` empty: the first sheet. Nothing, with a message naming the file (and the sheet or the
// row), when the file cannot be read as a spreadsheet of its kind or has no such sheet.
std::optional<TableData> readSpreadsheetFile(const QString& path, const QString& sheet,
                                             QString* error);
std::optional<QStringList> spreadsheetSheetNames(const QString& path, QString* error);

// The same for a package in memory; `path` names it in messages.
std::optional<TableData> readSpreadsheet(const QByteArray& bytes, SpreadsheetKind kind,
                                         const QString& path, const QString& sheet, QString* error,
                                         TableBudget budget = {});
std::optional<QStringList> spreadsheetSheetNames(const QByteArray& bytes, SpreadsheetKind kind,
                                                 const QString& path, QString* error);

// The readers of the two formats on an open package (xlsxreader.cpp, odsreader.cpp). Errors are
// whole messages naming `path`.
struct SheetQuery {
    QString path;
    QString sheet;          // empty: the first
    bool namesOnly = false; // list the sheets and stop
};
struct SheetResult {
    QStringList names;
    std::optional<TableData> table;
    QString error;
};
SheetResult readXlsx(ZipParts& parts, const SheetQuery& query, TableBudget budget);
SheetResult readOds(ZipParts& parts, const SheetQuery& query, TableBudget budget);

// Messages shared by the two readers.
QString spreadsheetDamaged(const QString& path, const QString& why);
QString spreadsheetNoSheet(const QString& path, const QString& sheet, const QStringList& names);

// Collects a sheet's rows within a budget: the first non-empty row becomes the column names and
// sets the width; cells right of it are dropped, empty rows are skipped, and empty cells are
// stored only where a value follows them in the row.
class SheetRows {
  public:
    static constexpr int kMaxColumns = 16384;

    explicit SheetRows(TableBudget budget) : budget_(budget) {}
    // Sets cell `column` (from 0) of the row being read; false when the budget is spent or the
    // value is longer than a cell may be.
    bool setCell(int column, QString value);
    // Ends the row being read, kept `repeat` times; false when the budget is spent.
    bool endRow(qint64 repeat = 1);
    bool tooLarge() const { return budget_.spent(); }
    bool cellTooLarge() const { return cellTooLarge_; }
    qint64 rowsRead() const { return qint64(table_.rows.size()); }
    std::optional<TableData> finish();

  private:
    TableBudget budget_;
    TableData table_;
    QStringList row_;
    bool header_ = false;
    bool cellTooLarge_ = false;
    int width_ = kMaxColumns;
};
