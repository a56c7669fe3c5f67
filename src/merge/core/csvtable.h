#pragma once
// A data table file as the merge sees it: the first record names the columns, every further
// record is a data row numbered from 1. A row source reads the rows in order from its own open
// file; a row index remembers where every few hundredth row begins, so that the record navigator
// reaches any row quickly while the memory it keeps stays a small fraction of the file.
#include "merge/core/csvreader.h"

#include <QFile>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct MergeRow {
    qint64 number = 0;  // 1 for the first data row
    QStringList values; // as read: a ragged row may have fewer or more values than columns
};

class CsvRowSource {
  public:
    // Opens `path`, settles the dialect and reads the column names. Nothing, with a message
    // naming the file, when it cannot be read or holds no header.
    static std::unique_ptr<CsvRowSource> open(const QString& path, CsvDialect wanted,
                                              QString* error,
                                              qint64 maxRecordBytes = kCsvMaxRecordBytes);

    const QStringList& columns() const { return columns_; }
    CsvDialect dialect() const { return dialect_; }
    QString path() const { return file_.fileName(); }

    // The next data row; false at the end of the table or on an error (error() says why).
    bool next(MergeRow& row);
    QString error() const;
    // Bytes of the file read so far and in all, for progress.
    qint64 position() const { return file_.pos(); }
    qint64 size() const { return file_.size(); }

    // Where the row to be read next begins (for an index), and a jump back to such a place.
    struct Place {
        qint64 offset = 0;
        qint64 line = 0;
        qint64 number = 0; // number of the row that begins there
    };
    Place place() const { return next_; }
    bool seek(const Place& place);
    // Back to the first data row.
    bool rewind() { return seek(first_); }

  private:
    CsvRowSource(const QString& path, CsvDialect dialect) : file_(path), dialect_(dialect) {}
    QFile file_;
    CsvDialect dialect_;
    std::unique_ptr<CsvReader> reader_;
    QStringList columns_;
    Place first_;
    Place next_;
};

// Every kStep-th row's place in a table, found by one pass over it.
class CsvRowIndex {
  public:
    static constexpr qint64 kStep = 256;

    // Reads the whole table once. `keepGoing(bytesRead, bytesTotal)` may stop the pass early
    // (then false is returned, as on an error of the source).
    bool build(CsvRowSource& source, const std::function<bool(qint64, qint64)>& keepGoing = {});
    qint64 rowCount() const { return rowCount_; }
    // Row `number` (1..rowCount) read through `source`; nothing on an error of the source.
    std::optional<MergeRow> row(CsvRowSource& source, qint64 number) const;

  private:
    std::vector<CsvRowSource::Place> places_;
    qint64 rowCount_ = 0;
};
