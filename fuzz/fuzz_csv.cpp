// Feeds arbitrary bytes to the data table reader: the dialect detection on the bytes as a sample,
// then every record read with the detected dialect and with each delimiter and encoding chosen
// by hand, under a small record limit so that an open quote is cut off quickly.
#include "merge/core/csvreader.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

void readAll(const QByteArray& bytes, CsvDialect wanted) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer, resolveCsvDialect(buffer, wanted), 1 << 16);
    CsvRecord record;
    qint64 lastOffset = -1;
    while (reader.next(record)) {
        // Records begin at growing offsets inside the input.
        if (record.offset <= lastOffset || record.offset > bytes.size())
            __builtin_trap();
        lastOffset = record.offset;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    detectCsvEncoding(bytes, true);
    detectCsvDelimiter(bytes);
    readAll(bytes, {});
    readAll(bytes, {';', CsvEncoding::Utf8});
    readAll(bytes, {'\t', CsvEncoding::Windows1251});
    return 0;
}
