// Feeds arbitrary bytes to the contacts reader under a small memory budget: it either refuses the
// file with a message or gives a table whose rows are exactly as wide as its columns, with unique
// column names.
#include "merge/core/vcardreader.h"

#include <QBuffer>
#include <QSet>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const std::optional<TableData> table =
        readVCard(buffer, QStringLiteral("fuzz.vcf"), &error, TableBudget(1 << 20));
    if (table.has_value() == !error.isEmpty())
        __builtin_trap();
    if (!table)
        return 0;
    if (QSet<QString>(table->columns.begin(), table->columns.end()).size() != table->columns.size())
        __builtin_trap();
    for (const QStringList& row : table->rows)
        if (row.size() != table->columns.size())
            __builtin_trap();
    return 0;
}
