/*
 * Writes a subtree as a flat run of records and reads it back. The kind of a record decides
 * whether a component record follows it, so writer and reader must agree on hasControl(). Reading
 * goes record by record and passes failures up as DecodeError, each level adding where it
 * happened; decodeElementRecordSet() turns the error into a message. Pictures stay undecoded until
 * the whole set is read.
 */
#include "storage/core/elementrecords.h"

#include "platform/core/textlimit.h"

#include "storage/core/classcodec.h"
#include "storage/core/picturedecoding.h"

#include <QCoreApplication>

namespace storage {

// Id128 leaves out braces and hyphens: a GUID that begins 1a2b3c4d-5e6f gives a name that begins
// ID1A2B3C4D5E6F.
QString TemporaryName(const QUuid& guid) {
    return QStringLiteral("ID") + QString::fromLatin1(guid.toByteArray(QUuid::Id128)).toUpper();
}

void writeComponentRecord(ByteWriter& out, const ControlRecord& control) {
    // Built in a buffer of its own first, because the byte count goes ahead of the stream.
    const QByteArray stream = writeControl(control);
    out.i64(stream.size());
    out.bytes(stream);
}

ControlRecord readComponentRecord(ByteReader& in, const QString& className) {
    const std::int64_t size = in.i64();
    // Taken after the count and before take(), so the message gives the position where the
    // component's own bytes start.
    const qsizetype start = in.pos();
    const char* bytes = in.take(size);
    try {
        // fromRawData() does not copy: the bytes under `in` must stay alive and unchanged while
        // readControl() runs.
        return readControl(QByteArray::fromRawData(bytes, qsizetype(size)), className,
                           PictureDecode::Later);
    } catch (const DecodeError& e) {
        throw DecodeError{QCoreApplication::translate("ProjectFile", "компонент в позиции %1: %2")
                              .arg(start)
                              .arg(e.message)};
    }
}

void writeElementRecordSet(ByteWriter& out, const ElementRecordSet& records) {
    out.i32(std::int32_t(records.size()));
    for (const ElementRecord& r : records) {
        out.i32(r.level);
        out.i32(r.kind);
        out.string(r.text);
        if (hasControl(r.kind)) {
            Q_ASSERT(r.control);
            // Where asserts are compiled out, a missing control is written as a default one, since
            // the reader expects a component record after every such kind.
            writeComponentRecord(out, r.control ? *r.control : ControlRecord{});
        }
    }
}

namespace {

ElementRecord readElementRecord(ByteReader& in, int index) {
    ElementRecord r;
    r.level = in.i32();
    r.kind = in.i32();
    r.text = in.string();
    if (!hasControl(r.kind))
        return r;
    const auto className = classNameForKind(r.kind);
    if (!className)
        throw DecodeError{
            QCoreApplication::translate("ProjectFile", "запись %1: неизвестный вид элемента %2")
                .arg(index)
                .arg(r.kind)};
    try {
        r.control = readComponentRecord(in, *className);
    } catch (const DecodeError& e) {
        // Both texts go into one arg() call, so a "%2" inside an element's name is not taken for a
        // place marker.
        throw DecodeError{QCoreApplication::translate("ProjectFile", "элемент «%1»: %2")
                              .arg(r.text, e.message)};
    }
    return r;
}

// Characters of the texts of an element: its name, and its caption and font name or its QR
// fields.
qsizetype textLength(const ElementRecord& r) {
    qsizetype n = r.text.size();
    if (!r.control)
        return n;
    // Other kinds of control add only the element's name to the count.
    if (const auto* label = std::get_if<LabelProps>(&r.control->Props))
        n += label->Caption.size() + label->Font.Name.size();
    if (const auto* qr = std::get_if<QrImageProps>(&r.control->Props)) {
        n += qr->Qr.tx1.size();
        for (const QString& field : qr->Qr.tx)
            n += field.size();
    }
    return n;
}

} // namespace

ElementRecordSet readElementRecordSet(ByteReader& in) {
    // With 100 bytes left a count of 8 passes (100 / 12) and 9 is refused. A count below 1 is
    // refused too, so front() is valid for callers.
    const std::int32_t count = in.i32();
    // Every record takes at least 12 bytes, which bounds a damaged count before anything is
    // allocated for it.
    if (count < 1 || count > in.remaining() / 12)
        throw DecodeError{
            QCoreApplication::translate("ProjectFile", "недопустимое число записей элементов (%1)")
                .arg(count)};
    ElementRecordSet records;
    records.reserve(size_t(count));
    qsizetype text = 0;
    // Counted from 1 for the messages. Levels 2, 3, 4, 3 pass; 2, 3, 2 fails at record 3.
    for (int i = 1; i <= count; ++i) {
        records.push_back(readElementRecord(in, i));
        text += textLength(records.back());
        if (text > kMaxProjectText)
            throw DecodeError{QCoreApplication::translate(
                                  "ProjectFile", "тексты элементов вместе длиннее допустимых %1 "
                                                 "знаков (превышено на элементе «%2»)")
                                  .arg(kMaxProjectText)
                                  .arg(records.back().text.left(80))};
        // Every record after the first lies below the first one; a set that climbs above its
        // start node would add nodes outside the place it is read into.
        if (i > 1 && records.back().level <= records.front().level)
            throw DecodeError{
                QCoreApplication::translate("ProjectFile", "запись %1 лежит вне начального узла")
                    .arg(i)};
    }
    return records;
}

QByteArray encodeElementRecordSet(const ElementRecordSet& records) {
    QByteArray bytes;
    ByteWriter out(bytes);
    writeElementRecordSet(out, records);
    return bytes;
}

RecordSetResult decodeElementRecordSet(const QByteArray& bytes, qint64 pictureBudget) {
    try {
        ByteReader in(bytes);
        ElementRecordSet records = readElementRecordSet(in);
        decodePictures(records, pictureBudget);
        return {std::move(records), QString()};
    } catch (const DecodeError& e) {
        // The caller gets the whole set or a message, not the records read before the failure.
        return {std::nullopt, e.message};
    }
}

} // namespace storage
