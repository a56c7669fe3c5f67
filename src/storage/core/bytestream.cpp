/*
 * Turns integers, text and byte blocks into little-endian bytes and back. Writes append to the
 * caller's buffer; reads advance a position over memory the reader does not own, so that memory
 * must outlive it. Each read passes through take(), which checks the count before it moves. No
 * field carries a tag, so reads must repeat the order and widths of the writes.
 */
#include "storage/core/bytestream.h"

#include "platform/core/textlimit.h"

#include <QCoreApplication>
#include <QtEndian>

namespace storage {

void ByteWriter::i16(std::int16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out_.append(b, 2);
}

void ByteWriter::i32(std::int32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out_.append(b, 4);
}

void ByteWriter::i64(std::int64_t v) {
    char b[8];
    qToLittleEndian(v, b);
    out_.append(b, 8);
}

// The prefix counts bytes, not characters: "Шифр" is written as the count 8 and eight bytes. Hence
// the encoding comes before the count.
void ByteWriter::string(const QString& s) {
    const QByteArray utf8 = textWithinLimit(s).toUtf8();
    i32(std::int32_t(utf8.size()));
    out_.append(utf8);
}

void ByteWriter::shortBytes(const QByteArray& b) {
    Q_ASSERT(b.size() <= 255);
    u8(std::uint8_t(b.size()));
    out_.append(b);
}

const char* ByteReader::take(std::int64_t count) {
    // Tested first, since a negative count would pass the next check and move the position
    // backwards.
    if (count < 0)
        throw DecodeError{QCoreApplication::translate(
                              "ProjectFile", "отрицательная длина данных (%1) в позиции %2")
                              .arg(count)
                              .arg(pos_)};
    if (count > remaining())
        throw DecodeError{QCoreApplication::translate(
                              "ProjectFile", "данные обрываются в позиции %1 (нужно ещё %2 байт)")
                              .arg(pos_)
                              .arg(count)};
    const char* p = data_ + pos_;
    pos_ += qsizetype(count);
    return p;
}

std::uint8_t ByteReader::u8() {
    return std::uint8_t(*take(1));
}
std::int16_t ByteReader::i16() {
    return qFromLittleEndian<std::int16_t>(take(2));
}
std::int32_t ByteReader::i32() {
    return qFromLittleEndian<std::int32_t>(take(4));
}
std::int64_t ByteReader::i64() {
    return qFromLittleEndian<std::int64_t>(take(8));
}

QByteArray ByteReader::bytes(std::int64_t count) {
    const char* p = take(count);
    return QByteArray(p, qsizetype(count));
}

QString ByteReader::string() {
    return utf8(i32());
}

QString ByteReader::utf8(std::int64_t count) {
    const auto tooLong = [&] {
        return DecodeError{QCoreApplication::translate(
                               "ProjectFile",
                               "текст из %1 байт в позиции %2 длиннее допустимых %3 знаков")
                               .arg(count)
                               .arg(pos_)
                               .arg(kMaxTextLength)};
    };
    // Every character (UTF-16 unit) comes from at most three bytes.
    if (count > 3 * kMaxTextLength)
        throw tooLong();
    // take() moves past the text; this start is put back before a failure so that the message
    // names it.
    const qsizetype at = pos_;
    const char* p = take(count);
    QString text = QString::fromUtf8(p, qsizetype(count));
    // The byte count alone cannot settle this: 3 * kMaxTextLength bytes of ASCII pass the first
    // check but decode to three times the limit.
    if (text.size() > kMaxTextLength) {
        pos_ = at;
        throw tooLong();
    }
    return text;
}

QByteArray ByteReader::shortBytes() {
    const int count = u8();
    return bytes(count);
}

} // namespace storage
