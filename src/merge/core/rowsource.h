#pragma once
// A data table as the merge sees it, whatever file it comes from: column names, then the data
// rows in order, numbered from 1, with an error (naming the file and the row) when the file
// cannot be read to its end. A source can say where the row to be read next begins and jump back
// there, so that a row index reaches any row quickly while keeping little memory.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct MergeRow {
    qint64 number = 0;  // 1 for the first data row
    QStringList values; // as read: a ragged row may have fewer or more values than columns
};

class RowSource {
  public:
    // Where a row begins: a byte offset and line of a text file, or a row's place in memory.
    struct Place {
        qint64 offset = 0;
        qint64 line = 0;
        qint64 number = 0; // number of the row that begins there
    };

    virtual ~RowSource() = default;
    virtual const QStringList& columns() const = 0;
    virtual QString path() const = 0;

    // The next data row; false at the end of the table or on an error (error() says why).
    virtual bool next(MergeRow& row) = 0;
    virtual QString error() const = 0;
    // How far reading has come, in units of the source (bytes of a file, rows held), for progress.
    virtual qint64 position() const = 0;
    virtual qint64 size() const = 0;

    virtual Place place() const = 0;
    virtual bool seek(const Place& place) = 0;
    // Back to the first data row.
    bool rewind() { return seek(first()); }

  protected:
    virtual Place first() const = 0;
};

// A table read whole into memory by its reader (contacts, spreadsheets): rows are handed out in
// order and a jump is an array index.
struct TableData {
    QStringList columns;
    std::vector<QStringList> rows;
};

class MemoryRowSource : public RowSource {
  public:
    MemoryRowSource(const QString& path, TableData table) : path_(path), table_(std::move(table)) {}
    const QStringList& columns() const override { return table_.columns; }
    QString path() const override { return path_; }
    bool next(MergeRow& row) override;
    QString error() const override { return {}; }
    qint64 position() const override { return next_; }
    qint64 size() const override { return qint64(table_.rows.size()); }
    Place place() const override { return {next_, 0, next_ + 1}; }
    bool seek(const Place& place) override;

  protected:
    Place first() const override { return {0, 0, 1}; }

  private:
    QString path_;
    TableData table_;
    qint64 next_ = 0; // index of the row read next
};

// Every kStep-th row's place in a table, found by one pass over it.
class RowIndex {
  public:
    static constexpr qint64 kStep = 256;

    // Reads the whole table once. `keepGoing(read, total)` may stop the pass early (then false
    // is returned, as on an error of the source).
    bool build(RowSource& source, const std::function<bool(qint64, qint64)>& keepGoing = {});
    qint64 rowCount() const { return rowCount_; }
    // Row `number` (1..rowCount) read through `source`; nothing on an error of the source.
    std::optional<MergeRow> row(RowSource& source, qint64 number) const;

  private:
    std::vector<RowSource::Place> places_;
    qint64 rowCount_ = 0;
};

// Memory a table read whole may take. Readers charge every value they keep (its characters and
// the bookkeeping of a cell) and stop with a clear message when the table would not fit, so that
// a hostile file (a sheet of a million empty cells, a huge table of strings) is refused instead
// of exhausting memory.
class TableBudget {
  public:
    static constexpr qint64 kDefaultBytes = 64ll << 20;
    // One cell of text may hold a picture written as text (a contact's photo), not a book.
    static constexpr qsizetype kMaxCellChars = 12 << 20;

    TableBudget() : left_(kDefaultBytes) {}
    explicit TableBudget(qint64 bytes) : left_(bytes) {}
    // Charges a value of `chars` characters; false once the budget is spent.
    bool charge(qsizetype chars) {
        left_ -= kCellOverhead + 2 * qint64(chars);
        return left_ >= 0;
    }
    bool spent() const { return left_ < 0; }

  private:
    static constexpr qint64 kCellOverhead = 48;
    qint64 left_;
};

// The message for a table too large to hold, and for one cell too large, naming the file.
QString tableTooLargeMessage(const QString& path);
QString cellTooLargeMessage(const QString& path, qint64 row);
