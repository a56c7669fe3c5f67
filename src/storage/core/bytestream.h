#pragma once
// Little-endian primitives of the project stream: integers, strings with an Int32 byte count,
// and raw byte blocks. The reader checks every length against what is left, so damaged input
// ends in a DecodeError instead of a read past the end; the public decoders catch it and turn
// it into a message.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace storage {

struct DecodeError {
    QString message;
};

class ByteWriter {
  public:
    explicit ByteWriter(QByteArray& out) : out_(out) {}
    void u8(std::uint8_t v) { out_.append(char(v)); }
    void i16(std::int16_t v);
    void i32(std::int32_t v);
    void i64(std::int64_t v);
    void bytes(const QByteArray& b) { out_.append(b); }
    void bytes(const char* data, qsizetype size) { out_.append(data, size); }
    // Int32 byte count, then the UTF-8 bytes of at most kMaxTextLength characters of `s`.
    void string(const QString& s);
    // One length byte, then the bytes (at most 255 of them).
    void shortBytes(const QByteArray& b);
    qsizetype size() const { return out_.size(); }
    QByteArray& buffer() { return out_; }

  private:
    QByteArray& out_;
};

class ByteReader {
  public:
    ByteReader(const char* data, qsizetype size) : data_(data), size_(size) {}
    explicit ByteReader(const QByteArray& b) : ByteReader(b.constData(), b.size()) {}

    std::uint8_t u8();
    std::int16_t i16();
    std::int32_t i32();
    std::int64_t i64();
    // `count` bytes; fails when fewer are left or the count is negative.
    QByteArray bytes(std::int64_t count);
    const char* take(std::int64_t count);
    // Int32 byte count, then UTF-8 bytes.
    QString string();
    // `count` bytes of UTF-8. A text of more than kMaxTextLength characters fails, when the
    // count alone tells so before anything is allocated for it.
    QString utf8(std::int64_t count);
    // One length byte, then the bytes.
    QByteArray shortBytes();

    qsizetype pos() const { return pos_; }
    qsizetype remaining() const { return size_ - pos_; }
    bool atEnd() const { return pos_ == size_; }

  private:
    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

} // namespace storage
