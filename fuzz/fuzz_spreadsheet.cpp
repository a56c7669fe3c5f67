// Feeds arbitrary bytes to the spreadsheet readers, as .xlsx and as .ods, under a small memory
// budget: each either refuses the package with a message or gives a table whose rows are no wider
// than its columns, and the sheet list is read the same way.
#include "merge/core/spreadsheetreader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const SpreadsheetKind kind : {SpreadsheetKind::Xlsx, SpreadsheetKind::Ods}) {
        QString error;
        const std::optional<TableData> table =
            readSpreadsheet(bytes, kind, QStringLiteral("fuzz"), {}, &error, TableBudget(1 << 20));
        if (table.has_value() == !error.isEmpty())
            __builtin_trap();
        if (table)
            for (const QStringList& row : table->rows)
                if (row.size() > table->columns.size() || row.isEmpty())
                    __builtin_trap();
        QString namesError;
        const std::optional<QStringList> names =
            spreadsheetSheetNames(bytes, kind, QStringLiteral("fuzz"), &namesError);
        if (table && !names)
            __builtin_trap();
    }
    return 0;
}
