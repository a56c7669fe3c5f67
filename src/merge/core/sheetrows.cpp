/*
 * Turns a spreadsheet, given as a path or as bytes in memory, into a TableData or a list of sheet
 * names. The entry points go through readWith(), which opens the package, hands it to the reader
 * of its format and refuses a sheet without a header; answer() then turns the SheetResult into an
 * optional and a message. Paths are first checked to be regular files. SheetRows is the collector
 * for rows: setCell() fills the current row, endRow() stores it, and finish() comes last and gives
 * the table away.
 */
#include "merge/core/spreadsheetreader.h"
#include "merge/core/zipparts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Passes an opened package through, or returns null with the message that fits the failure.
// `error` may be null; `failure` matters only when `parts` is null.
std::unique_ptr<ZipParts> openParts(std::unique_ptr<ZipParts> parts, ZipParts::OpenError failure,
                                    const QString& path, QString* error) {
    if (parts)
        return parts;
    if (error)
        *error = failure == ZipParts::OpenError::Encrypted
                     ? QCoreApplication::translate(
                           "Spreadsheet",
                           "Электронная таблица «%1» защищена паролем (зашифрована) или записана "
                           "в старом формате .xls: сохраните её как .xlsx или .ods без пароля.")
                           .arg(shown(path))
                     : QCoreApplication::translate(
                           "Spreadsheet",
                           "«%1» не является электронной таблицей .xlsx или .ods: файл не "
                           "читается как архив ZIP (повреждён или другого формата).")
                           .arg(shown(path));
    return nullptr;
}

SheetResult readParts(ZipParts& parts, SpreadsheetKind kind, const SheetQuery& query,
                      TableBudget budget) {
    // Everything but Ods goes to readXlsx(), SpreadsheetKind::None included, so a path with an
    // unknown suffix is tried as an .xlsx package.
    return kind == SpreadsheetKind::Ods ? readOds(parts, query, budget)
                                        : readXlsx(parts, query, budget);
}

// Opens and reads a file or bytes; the file must be a regular one.
template <class Open>
SheetResult readWith(const Open& open, SpreadsheetKind kind, const SheetQuery& query,
                     TableBudget budget) {
    SheetResult result;
    ZipParts::OpenError failure;
    std::unique_ptr<ZipParts> opened = open(&failure);
    std::unique_ptr<ZipParts> parts =
        openParts(std::move(opened), failure, query.path, &result.error);
    if (!parts)
        return result;
    result = readParts(*parts, kind, query, budget);
    // No columns means that no non-empty row was found, since the first such row becomes the
    // header. The table is dropped along with setting the message, because answer() takes a
    // present table for success.
    if (result.table && result.table->columns.isEmpty()) {
        result.error =
            QCoreApplication::translate(
                "Spreadsheet",
                "Лист «%1» электронной таблицы «%2» пуст: нет строки с названиями столбцов.")
                .arg(query.sheet.isEmpty() ? result.names.value(0) : query.sheet,
                     shown(query.path));
        result.table.reset();
    }
    return result;
}

// Returns the message when the path cannot be read as a file, and nullopt when it can. QFileInfo
// follows symbolic links, so a link to a regular file passes and a dangling one counts as not
// found.
std::optional<QString> notAFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("Spreadsheet", "Файл данных «%1» не найден.")
            .arg(shown(path));
    if (!info.isFile())
        return QCoreApplication::translate(
                   "Spreadsheet",
                   "«%1» не является файлом данных: это папка, канал или устройство.")
            .arg(shown(path));
    return std::nullopt;
}

SheetResult readFile(const QString& path, const SheetQuery& query) {
    if (const std::optional<QString> wrong = notAFile(path))
        return {{}, std::nullopt, *wrong};
    return readWith([&](ZipParts::OpenError* f) { return ZipParts::openFile(path, f); },
                    spreadsheetKindOf(path), query, {});
}

// `error` is written only when there is no value, so on success the caller's string keeps what it
// held.
template <class T>
std::optional<T> answer(std::optional<T> value, const QString& why, QString* error) {
    if (!value && error)
        *error = why;
    return value;
}

} // namespace

SpreadsheetKind spreadsheetKindOf(const QString& path) {
    // suffix() is the part after the last dot, so "report.2.XLSX" gives "xlsx".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xlsx"_s || suffix == u"xlsm"_s)
        return SpreadsheetKind::Xlsx;
    if (suffix == u"ods"_s)
        return SpreadsheetKind::Ods;
    return SpreadsheetKind::None;
}

std::optional<TableData> readSpreadsheetFile(const QString& path, const QString& sheet,
                                             QString* error) {
    SheetResult result = readFile(path, {path, sheet});
    return answer(std::move(result.table), result.error, error);
}

std::optional<QStringList> spreadsheetSheetNames(const QString& path, QString* error) {
    const SheetResult result = readFile(path, {path, {}, true});
    // Success is judged by the empty message, not by the table: a names-only query is about
    // `names` and needs no table.
    return answer(result.error.isEmpty() ? std::optional(result.names) : std::nullopt, result.error,
                  error);
}

std::optional<TableData> readSpreadsheet(const QByteArray& bytes, SpreadsheetKind kind,
                                         const QString& path, const QString& sheet, QString* error,
                                         TableBudget budget) {
    SheetResult result = readWith([&](ZipParts::OpenError* f) { return ZipParts::open(bytes, f); },
                                  kind, {path, sheet}, budget);
    return answer(std::move(result.table), result.error, error);
}

std::optional<QStringList> spreadsheetSheetNames(const QByteArray& bytes, SpreadsheetKind kind,
                                                 const QString& path, QString* error) {
    const SheetResult result =
        readWith([&](ZipParts::OpenError* f) { return ZipParts::open(bytes, f); }, kind,
                 {path, {}, true}, {});
    return answer(result.error.isEmpty() ? std::optional(result.names) : std::nullopt, result.error,
                  error);
}

// Both arguments go into one arg() call, which fills the places in a single pass; with chained
// calls a "%2" inside the path would be replaced by the reason.
QString spreadsheetDamaged(const QString& path, const QString& why) {
    return QCoreApplication::translate("Spreadsheet",
                                       "Файл электронной таблицы «%1» не читается: %2.")
        .arg(shown(path), why);
}

QString spreadsheetNoSheet(const QString& path, const QString& sheet, const QStringList& names) {
    return names.isEmpty()
               ? QCoreApplication::translate("Spreadsheet",
                                             "В электронной таблице «%1» нет ни одного листа.")
                     .arg(shown(path))
               : QCoreApplication::translate("Spreadsheet",
                                             "В электронной таблице «%1» нет листа «%2». "
                                             "Листы: %3.")
                     .arg(shown(path), sheet, names.join(u", "_s));
}

bool SheetRows::setCell(int column, QString value) {
    // An ignored cell is still a success, because false tells the caller to stop reading. Until
    // the header is known, width_ is kMaxColumns, so 16383 is the last column taken.
    if (column < 0 || column >= width_ || value.isEmpty())
        return true;
    // The flag lets the caller tell a too long value from a spent budget, as setCell() returns
    // false for both.
    if (value.size() > TableBudget::kMaxCellChars) {
        cellTooLarge_ = true;
        return false;
    }
    // Fills the gap up to `column`: a first value in column 2 appends three strings, two of which
    // stay empty. Each one is put to the budget, so a value far to the right can be refused
    // midway.
    while (row_.size() <= column) {
        row_.append(QString());
        if (!budget_.charge(0))
            return false;
    }
    // A second value for the same column replaces the first, and its length is charged as well.
    row_[column] = std::move(value);
    return budget_.charge(row_[column].size());
}

bool SheetRows::endRow(qint64 repeat) {
    // The row is taken out before anything can return, so the next setCell() starts on an empty
    // row whatever the result.
    QStringList row = std::move(row_);
    row_ = {};
    // This comes before the header and the repeat loop, so a long run of repeated empty rows costs
    // no time or memory.
    if (row.isEmpty())
        return true;
    if (!header_) {
        header_ = true;
        for (const QString& name : row)
            table_.columns << name.trimmed();
        // The width is the header's last filled column plus one: names in columns 0 and 2 give
        // three columns, the middle one with an empty name.
        width_ = int(row.size());
        // The header uses up one of the repeats: a first row repeated three times gives the names
        // and two data rows.
        --repeat;
    }
    qint64 chars = 0;
    for (const QString& value : row)
        chars += value.size();
    for (qint64 i = 0; i < repeat; ++i) {
        // setCell() has charged the row once, so only further copies are charged here. A row with
        // texts of 3 and 5 characters costs 8 + 16 * 2 = 40 for each copy. The cap keeps the sum
        // within qsizetype where that is narrower than 64 bits.
        if (i > 0 && !budget_.charge(qsizetype(
                         std::min<qint64>(chars + 16 * row.size(), TableBudget::kDefaultBytes))))
            return false;
        // The row is stored as long as it was filled, so it may have fewer cells than there are
        // columns.
        table_.rows.push_back(row);
    }
    return true;
}

// Stores a row that was filled but not ended, then moves the table out. Call it once, after the
// last row; nothing comes back when that last row cannot be stored.
std::optional<TableData> SheetRows::finish() {
    if (!row_.isEmpty() && !endRow())
        return std::nullopt;
    return std::move(table_);
}
