/*
 * Hands out the rows of a table held in memory, and reaches a row of any source by its number
 * without reading from the start. RowIndex::build must run first: one pass notes places at regular
 * steps, from which RowIndex::row reads on. Both move the reading position of the source they are
 * given.
 */
#include "merge/core/rowsource.h"

#include <QCoreApplication>
#include <QDir>

bool MemoryRowSource::next(MergeRow& row) {
    if (next_ >= qint64(table_.rows.size()))
        return false;
    row.number = next_ + 1;
    row.values = table_.rows[size_t(next_)];
    ++next_;
    return true;
}

bool MemoryRowSource::seek(const Place& place) {
    // An offset equal to the row count is valid: it is the place after the last row, where next()
    // returns false.
    if (place.offset < 0 || place.offset > qint64(table_.rows.size()))
        return false;
    next_ = place.offset;
    return true;
}

bool RowIndex::build(RowSource& source, const std::function<bool(qint64, qint64)>& keepGoing) {
    places_.clear();
    rowCount_ = 0;
    if (!source.rewind())
        return false;
    MergeRow row;
    for (;;) {
        // Taken before next(), which moves past the row.
        const RowSource::Place place = source.place();
        // Keeps rows 1, 257, 513 and so on.
        if ((place.number - 1) % kStep == 0)
            places_.push_back(place);
        if (!source.next(row))
            break;
        ++rowCount_;
        if (keepGoing && rowCount_ % 1024 == 0 && !keepGoing(source.position(), source.size()))
            return false;
    }
    return source.error().isEmpty();
}

std::optional<MergeRow> RowIndex::row(RowSource& source, qint64 number) const {
    if (number < 1 || number > rowCount_)
        return std::nullopt;
    // Row 600 uses entry 2, the place of row 513, and reads 88 rows from there.
    if (!source.seek(places_[size_t((number - 1) / kStep)]))
        return std::nullopt;
    MergeRow row;
    while (source.next(row))
        if (row.number == number)
            return row;
    return std::nullopt;
}

QString tableTooLargeMessage(const QString& path) {
    return QCoreApplication::translate(
               "RowSource", "Файл данных «%1» слишком велик: таблица не помещается в %2 МБ памяти.")
        .arg(QDir::toNativeSeparators(path))
        .arg(TableBudget::kDefaultBytes >> 20);
}

QString cellTooLargeMessage(const QString& path, qint64 row) {
    return QCoreApplication::translate(
               "RowSource", "Файл данных «%1», строка %2: значение длиннее %3 млн знаков.")
        .arg(QDir::toNativeSeparators(path))
        .arg(row)
        .arg(TableBudget::kMaxCellChars / 1000000);
}
