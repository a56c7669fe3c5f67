#pragma once
// A CSV table as a row source: the first record names the columns, every further record is a
// data row numbered from 1. The source reads the rows in order from its own open file and can
// jump back to any row whose place it reported, so a row index keeps only a few offsets.
#include "merge/core/csvreader.h"
#include "merge/core/rowsource.h"

#include <QFile>
#include <QStringList>
#include <memory>

class CsvRowSource : public RowSource {
  public:
    // Opens `path`, settles the dialect and reads the column names. Nothing, with a message
    // naming the file, when it cannot be read or holds no header.
    static std::unique_ptr<CsvRowSource> open(const QString& path, CsvDialect wanted,
                                              QString* error,
                                              qint64 maxRecordBytes = kCsvMaxRecordBytes);

    const QStringList& columns() const override { return columns_; }
    CsvDialect dialect() const { return dialect_; }
    QString path() const override { return file_.fileName(); }

    bool next(MergeRow& row) override;
    QString error() const override;
    // Bytes of the file read so far and in all.
    qint64 position() const override { return file_.pos(); }
    qint64 size() const override { return file_.size(); }

    Place place() const override { return next_; }
    bool seek(const Place& place) override;

  protected:
    Place first() const override { return first_; }

  private:
    CsvRowSource(const QString& path, CsvDialect dialect) : file_(path), dialect_(dialect) {}
    QFile file_;
    CsvDialect dialect_;
    std::unique_ptr<CsvReader> reader_;
    QStringList columns_;
    Place first_;
    Place next_;
};
