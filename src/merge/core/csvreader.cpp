/*
 * Splits the raw bytes of a device into records first and decodes the text afterwards, one record
 * at a time. Bytes are taken through get() and peek(), which load the next chunk when the current
 * one is used up. The field bytes of a record lie back to back in one buffer, with the end of each
 * field noted beside it. Splitting before decoding works because delimiters, quotes and line
 * breaks are ASCII, whose byte values do not occur inside a longer UTF-8 character. An error stops
 * next() until seek() clears it.
 */
#include "merge/core/csvreader.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;
constexpr qint64 kSampleBytes = 64 * 1024;

// A decoder that keeps a byte order mark inside a field as a character: the file's own mark is
// skipped by the reader, and each record is decoded on its own.
QStringDecoder decoderFor(CsvEncoding encoding) {
    // Stateless makes a character cut off at the end of a field an error, instead of letting its
    // first bytes wait for the next field.
    constexpr auto flags =
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    if (encoding == CsvEncoding::Windows1251)
        return QStringDecoder("windows-1251", flags);
    return QStringDecoder(QStringConverter::Utf8, flags);
}

} // namespace

CsvDialect resolveCsvDialect(QIODevice& device, CsvDialect wanted) {
    const QByteArray sample = device.peek(kSampleBytes);
    // A sequential device cannot tell its length, so its sample counts as incomplete and may end
    // in the middle of a character.
    const bool whole = !device.isSequential() && device.size() - device.pos() <= sample.size();
    if (wanted.encoding == CsvEncoding::Auto)
        wanted.encoding = detectCsvEncoding(sample, whole);
    if (wanted.delimiter == 0) {
        QByteArrayView body(sample);
        if (hasUtf8Bom(body))
            body = body.sliced(3);
        wanted.delimiter = detectCsvDelimiter(body);
    }
    return wanted;
}

CsvReader::CsvReader(QIODevice& device, CsvDialect dialect, qint64 maxRecordBytes)
    : device_(device), dialect_(dialect), maxRecordBytes_(maxRecordBytes),
      decoder_(decoderFor(dialect.encoding)) {
    chunkOffset_ = device_.pos();
    // The mark is taken through get() so that offsets count it: the first record then begins at
    // offset 3.
    if (dialect_.encoding == CsvEncoding::Utf8 && chunkOffset_ == 0 && hasUtf8Bom(device_.peek(3)))
        for (int i = 0; i < 3; ++i)
            get();
}

bool CsvReader::refill() {
    if (end_)
        return false;
    // The old chunk's size is added before it is replaced, which keeps position() a file offset
    // across chunks.
    chunkOffset_ += chunk_.size();
    chunk_ = device_.read(kChunkBytes);
    pos_ = 0;
    if (chunk_.isEmpty()) {
        end_ = true;
        return false;
    }
    return true;
}

int CsvReader::get() {
    if (pos_ >= chunk_.size() && !refill())
        return -1;
    // Where char is signed, byte 0xFF (the Windows-1251 letter "я") would come out as -1, the end
    // mark, without the cast.
    return static_cast<unsigned char>(chunk_[pos_++]);
}

int CsvReader::peek() {
    if (pos_ >= chunk_.size() && !refill())
        return -1;
    return static_cast<unsigned char>(chunk_[pos_]);
}

bool CsvReader::fail(const QString& message) {
    error_ = message;
    return false;
}

bool CsvReader::append(char c) {
    // The buffer is emptied per record, so the limit covers all its fields together.
    if (fieldBytes_.size() >= maxRecordBytes_)
        return fail(
            QCoreApplication::translate(
                "CsvReader", "Строка %1: запись длиннее %2 МБ — возможно, не закрыта кавычка.")
                .arg(recordLine_)
                .arg(maxRecordBytes_ >> 20));
    fieldBytes_.append(c);
    return true;
}

// CR LF counts as one line break.
void CsvReader::lineBreak(int c) {
    if (c == '\r' && peek() == '\n')
        get();
    ++line_;
}

// Inside quotes: everything up to the closing quote belongs to the field, line breaks as they
// are in the file, a doubled quote as one quote.
bool CsvReader::readQuoted() {
    for (;;) {
        const int c = get();
        if (c < 0)
            return fail(QCoreApplication::translate("CsvReader",
                                                    "Строка %1: кавычка не закрыта до конца файла.")
                            .arg(recordLine_));
        if (c == '"') {
            // A doubled quote takes its second half here and falls through to the append below:
            // a""b gives a"b.
            if (peek() != '"')
                return true;
            get();
        } else if (c == '\r' || c == '\n') {
            if (!append(char(c)))
                return false;
            if (c == '\r' && peek() == '\n') {
                get();
                if (!append('\n'))
                    return false;
            }
            ++line_;
            continue;
        }
        if (!append(char(c)))
            return false;
    }
}

bool CsvReader::readRecordBytes() {
    for (;;) { // blank lines hold no record
        fieldBytes_.clear();
        fieldEnds_.clear();
        recordOffset_ = chunkOffset_ + pos_;
        recordLine_ = line_;
        const int c = peek();
        if (c < 0)
            return false;
        if (c != '\n' && c != '\r')
            break;
        lineBreak(get());
    }
    // A quote opens a quoted field only as the first character; in 5" it is an ordinary one.
    bool fieldStart = true;
    for (;;) {
        const int c = get();
        // The last record needs no line break: "a," at the end of the file gives "a" and an empty
        // field.
        if (c < 0) {
            endField();
            return true;
        }
        if (c == dialect_.delimiter) {
            endField();
            fieldStart = true;
        } else if (c == '\n' || c == '\r') {
            lineBreak(c);
            endField();
            return true;
        } else if (c == '"' && fieldStart) {
            // Whatever follows the closing quote up to the next delimiter is kept as written.
            if (!readQuoted())
                return false;
            fieldStart = false;
        } else {
            fieldStart = false;
            if (!append(char(c)))
                return false;
        }
    }
}

bool CsvReader::decodeRecord(CsvRecord& record) {
    record.fields.clear();
    record.fields.reserve(qsizetype(fieldEnds_.size()));
    record.offset = recordOffset_;
    record.line = recordLine_;
    decoder_.resetState();
    qsizetype start = 0;
    // For a,,bc the buffer is "abc" and the ends are 1, 1, 3, which gives "a", "" and "bc".
    for (const qsizetype end : fieldEnds_) {
        record.fields << QString(
            decoder_.decode(QByteArrayView(fieldBytes_).sliced(start, end - start)));
        start = end;
    }
    if (decoder_.hasError())
        return fail(
            QCoreApplication::translate(
                "CsvReader", "Строка %1: текст не в кодировке %2 — выберите другую кодировку.")
                .arg(recordLine_)
                .arg(dialect_.encoding == CsvEncoding::Utf8 ? u"UTF-8"_s : u"Windows-1251"_s));
    return true;
}

bool CsvReader::next(CsvRecord& record) {
    if (!error_.isEmpty() || !readRecordBytes())
        return false;
    return decodeRecord(record);
}

bool CsvReader::seek(qint64 offset, qint64 line) {
    error_.clear();
    // With the chunk empty, the next refill() adds nothing to the new offset.
    chunk_.clear();
    pos_ = 0;
    end_ = false;
    line_ = line;
    chunkOffset_ = offset;
    if (!device_.seek(offset))
        return fail(
            QCoreApplication::translate("CsvReader", "Не удалось перейти к строке %1 файла данных.")
                .arg(line));
    return true;
}
