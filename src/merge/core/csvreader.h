#pragma once
// Reading a CSV table as a stream of records (RFC 4180): fields in double quotes may hold the
// delimiter, line breaks and doubled quotes; CR LF, LF and a lone CR all end a record; blank lines
// are skipped. The reader holds one chunk of the file and one record at a time, so a table of any
// size is read in constant memory, and it can jump back to any record whose offset it reported.
//
// Malformed input is reported, never guessed at silently: a quote still open at the end of the
// file, a record larger than the limit, or bytes that are not text in the chosen encoding end the
// stream with an error naming the line of the file.
#include "merge/core/csvformat.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringDecoder>
#include <QStringList>
#include <vector>

struct CsvRecord {
    QStringList fields;
    qint64 offset = 0; // byte offset of the record's first byte in the file
    qint64 line = 0;   // line of the file (from 1) on which the record begins
};

// Largest record the reader accepts by default: far beyond any real row, small enough that a
// quote left open in a huge file cannot take all memory.
inline constexpr qint64 kCsvMaxRecordBytes = 64ll << 20;

// The dialect with every "detect" filled in from the first bytes of `device` (peeked, not
// consumed). Detection of the encoding looks at up to 64 KiB.
CsvDialect resolveCsvDialect(QIODevice& device, CsvDialect wanted);

class CsvReader {
  public:
    // `device` is open for reading and positioned at the start of the file; `dialect` is
    // resolved (a delimiter and an encoding chosen). A UTF-8 byte order mark is skipped.
    CsvReader(QIODevice& device, CsvDialect dialect, qint64 maxRecordBytes = kCsvMaxRecordBytes);

    // The next record; false at the end of the table or on an error (then error() says why).
    bool next(CsvRecord& record);
    QString error() const { return error_; }
    // Continues with the record that begins at `offset` (an offset next() reported, or one
    // position() gave between records) on `line`.
    bool seek(qint64 offset, qint64 line);
    // Byte offset and line of the file where reading goes on.
    qint64 position() const { return chunkOffset_ + pos_; }
    qint64 line() const { return line_; }

  private:
    int get();  // next byte, -1 at the end
    int peek(); // the byte get() returns next, without taking it
    bool refill();
    // Reads the bytes of one record into fieldBytes_ / fieldEnds_; false when there is none.
    bool readRecordBytes();
    bool readQuoted();
    void endField() { fieldEnds_.push_back(fieldBytes_.size()); }
    bool append(char c);
    void lineBreak(int c);
    bool decodeRecord(CsvRecord& record);
    bool fail(const QString& message);

    QIODevice& device_;
    CsvDialect dialect_;
    qint64 maxRecordBytes_;
    QStringDecoder decoder_;
    QByteArray chunk_;
    qsizetype pos_ = 0;
    qint64 chunkOffset_ = 0; // file offset of chunk_[0]
    bool end_ = false;
    qint64 line_ = 1;
    qint64 recordOffset_ = 0;
    qint64 recordLine_ = 1;
    QByteArray fieldBytes_;
    std::vector<qsizetype> fieldEnds_;
    QString error_;
};
