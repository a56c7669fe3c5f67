/*
 * Converts between component streams and plain values, with no knowledge of which properties a
 * class has. A value is a type byte followed by its data, and the writer and reader switch over
 * the same set of types. Lists carry no count: an empty name ends the properties and the members
 * of a set, so both sides depend on names not being empty. Reading consumes exactly one component
 * and leaves the reader just behind it.
 */
#include "storage/core/componentstream.h"

#include "platform/core/textlimit.h"

#include <QCoreApplication>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

namespace storage {

// Each of these functions sets the kind and the one field that belongs to it. The rest keep their
// initial values, which the defaulted comparison relies on, since it compares every field.
TValue TValue::ofInteger(std::int64_t v) {
    TValue t;
    t.kind = Kind::Integer;
    t.integer = v;
    return t;
}
TValue TValue::ofFloat(double v) {
    TValue t;
    t.kind = Kind::Float;
    t.real = v;
    return t;
}
TValue TValue::ofText(const QString& v) {
    TValue t;
    t.kind = Kind::Text;
    t.text = v;
    return t;
}
TValue TValue::ofIdent(const QString& v) {
    TValue t;
    t.kind = Kind::Ident;
    t.text = v;
    return t;
}
TValue TValue::ofBoolean(bool v) {
    TValue t;
    t.kind = Kind::Boolean;
    t.boolean = v;
    return t;
}
TValue TValue::ofBinary(const QByteArray& v) {
    TValue t;
    t.kind = Kind::Binary;
    t.binary = v;
    return t;
}
TValue TValue::ofSet(const QStringList& v) {
    TValue t;
    t.kind = Kind::Set;
    t.members = v;
    return t;
}

namespace {

// The array also holds a terminating zero, so writing and comparing name the length 4 explicitly.
const char kSignature[] = "TPF0";

void writeType(ByteWriter& out, ValueType t) {
    out.u8(std::uint8_t(t));
}

void writeInteger(ByteWriter& out, std::int64_t v) {
    // The narrowest type that holds the value is chosen: 127 is written as Int8, 128 as Int16 and
    // 40000 as Int32. All of them read back as the same Integer kind.
    if (v >= INT8_MIN && v <= INT8_MAX) {
        writeType(out, ValueType::Int8);
        out.u8(std::uint8_t(std::int8_t(v)));
    } else if (v >= INT16_MIN && v <= INT16_MAX) {
        writeType(out, ValueType::Int16);
        out.i16(std::int16_t(v));
    } else if (v >= INT32_MIN && v <= INT32_MAX) {
        writeType(out, ValueType::Int32);
        out.i32(std::int32_t(v));
    } else {
        writeType(out, ValueType::Int64);
        out.i64(v);
    }
}

// A text beyond kMaxTextLength characters is written cut, as it is drawn, so that every file
// written can be read again.
void writeText(ByteWriter& out, const QString& text) {
    const QByteArray utf8 = textWithinLimit(text).toUtf8();
    // The limit applies to bytes, not characters: 200 Cyrillic letters take 400 bytes in UTF-8 and
    // need the long form.
    if (utf8.size() <= 255) {
        writeType(out, ValueType::String);
        out.shortBytes(utf8);
    } else {
        writeType(out, ValueType::LString);
        out.i32(std::int32_t(utf8.size()));
        out.bytes(utf8);
    }
}

// Identifiers and set members are ASCII names of at most 255 bytes.
QByteArray asciiName(const QString& name) {
    QByteArray bytes = name.toLatin1();
    bytes.truncate(255);
    return bytes;
}

QString readLongText(ByteReader& in) {
    return in.utf8(in.i32());
}

QStringList readSet(ByteReader& in) {
    QStringList members;
    // The empty name that ends the set is consumed too, so the reader then stands at the next
    // property.
    for (QByteArray m = in.shortBytes(); !m.isEmpty(); m = in.shortBytes())
        members << QString::fromLatin1(m);
    return members;
}

} // namespace

void writeValue(ByteWriter& out, const TValue& value) {
    switch (value.kind) {
    case TValue::Kind::Integer: writeInteger(out, value.integer); break;
    case TValue::Kind::Float: {
        writeType(out, ValueType::Extended);
        char b[10];
        doubleToExtended(value.real, b);
        out.bytes(b, 10);
        break;
    }
    case TValue::Kind::Text: writeText(out, value.text); break;
    case TValue::Kind::Ident:
        writeType(out, ValueType::Ident);
        out.shortBytes(asciiName(value.text));
        break;
    case TValue::Kind::Boolean:
        writeType(out, value.boolean ? ValueType::True : ValueType::False);
        break;
    case TValue::Kind::Binary:
        writeType(out, ValueType::Binary);
        out.i32(std::int32_t(value.binary.size()));
        out.bytes(value.binary);
        break;
    case TValue::Kind::Set:
        writeType(out, ValueType::Set);
        for (const QString& m : value.members)
            out.shortBytes(asciiName(m));
        // A zero length, read back as the empty name that ends the set. An empty set is just the
        // type byte and this zero.
        out.u8(0);
        break;
    case TValue::Kind::Nil: writeType(out, ValueType::Nil); break;
    }
}

QByteArray writeComponentStream(const ComponentStream& stream) {
    QByteArray bytes;
    ByteWriter out(bytes);
    out.bytes(kSignature, 4);
    out.shortBytes(stream.className.left(255));
    out.shortBytes(stream.name.toUtf8().left(255));
    // Property names must not be empty, as readComponentStream would take one for the end of the
    // list.
    for (const ComponentProperty& p : stream.properties) {
        out.shortBytes(p.name.left(255));
        writeValue(out, p.value);
    }
    out.u8(0); // end of the property list
    out.u8(0); // end of the (empty) child list
    return bytes;
}

TValue readValue(ByteReader& in) {
    const std::uint8_t type = in.u8();
    switch (ValueType(type)) {
    // The cast restores the sign: the byte 255 is -1.
    case ValueType::Int8: return TValue::ofInteger(std::int8_t(in.u8()));
    case ValueType::Int16: return TValue::ofInteger(in.i16());
    case ValueType::Int32: return TValue::ofInteger(in.i32());
    case ValueType::Int64: return TValue::ofInteger(in.i64());
    case ValueType::Extended: return TValue::ofFloat(extendedToDouble(in.take(10)));
    case ValueType::String: return TValue::ofText(QString::fromUtf8(in.shortBytes()));
    case ValueType::LString:
    case ValueType::Utf8String: return TValue::ofText(readLongText(in));
    case ValueType::Ident: return TValue::ofIdent(QString::fromLatin1(in.shortBytes()));
    case ValueType::False: return TValue::ofBoolean(false);
    case ValueType::True: return TValue::ofBoolean(true);
    case ValueType::Binary: return TValue::ofBinary(in.bytes(in.i32()));
    case ValueType::Set: return TValue::ofSet(readSet(in));
    case ValueType::Nil: return TValue{};
    // End and bytes outside the enumeration leave the switch and reach the error below, which
    // subtracts 1 from the position because the type byte has already been consumed.
    case ValueType::End: break;
    }
    throw DecodeError{
        QCoreApplication::translate("ProjectFile", "неизвестный тип значения %1 в позиции %2")
            .arg(type)
            .arg(in.pos() - 1)};
}

namespace {

// Optional prefix byte of a component header: high nibble F, low nibble the filer flags; the
// "child position" flag is followed by an integer value.
void skipFilerFlags(ByteReader& in, const char* start) {
    // Any other byte is the length of the class name and must stay unread for the caller.
    if ((std::uint8_t(*start) & 0xF0) != 0xF0)
        return;
    // For example, F1 stands alone, while F2 has a value behind it that must be consumed to reach
    // the class name.
    const std::uint8_t flags = in.u8() & 0x0F;
    if (flags & 0x02)
        readValue(in);
}

} // namespace

ComponentStream readComponentStream(ByteReader& in) {
    const qsizetype start = in.pos();
    if (std::memcmp(in.take(4), kSignature, 4) != 0)
        throw DecodeError{
            QCoreApplication::translate("ProjectFile", "нет подписи TPF0 в позиции %1").arg(start)};
    ComponentStream stream;
    // Taking 0 bytes gives a look at the next byte without consuming it; the check makes sure
    // there is one to look at.
    if (in.remaining() > 0)
        skipFilerFlags(in, in.take(0));
    stream.className = in.shortBytes();
    stream.name = QString::fromUtf8(in.shortBytes());
    for (QByteArray name = in.shortBytes(); !name.isEmpty(); name = in.shortBytes()) {
        // Caught and thrown again so that the message names the property in which the value
        // failed.
        try {
            stream.properties.push_back({name, readValue(in)});
        } catch (const DecodeError& e) {
            throw DecodeError{QCoreApplication::translate("ProjectFile", "свойство «%1»: %2")
                                  .arg(QString::fromLatin1(name), e.message)};
        }
    }
    // A nonzero byte here would begin a nested component, which this format layer refuses.
    if (in.u8() != 0)
        throw DecodeError{
            QCoreApplication::translate("ProjectFile", "компонент %1 содержит вложенные компоненты")
                .arg(QString::fromLatin1(stream.className))};
    return stream;
}

double extendedToDouble(const char bytes[10]) {
    const std::uint64_t mantissa = qFromLittleEndian<std::uint64_t>(bytes);
    const std::uint16_t signExp = qFromLittleEndian<std::uint16_t>(bytes + 8);
    const bool negative = signExp & 0x8000;
    // The result is mantissa * 2^(exponent - 16383 - 63), as the top mantissa bit stands for the
    // whole 1. For 1.0 the mantissa is 2^63 and the exponent 16383, giving 2^63 * 2^-63. Exponent
    // 0 scales like exponent 1, and the largest exponent marks infinity or, with bits below the
    // top one set, not-a-number.
    const int exponent = signExp & 0x7FFF;
    double value;
    if (exponent == 0x7FFF)
        value = (mantissa << 1) == 0 ? std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::quiet_NaN();
    else
        value = std::ldexp(double(mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
    return negative ? -value : value;
}

void doubleToExtended(double value, char bytes[10]) {
    // signbit also sees the sign of -0.0, which a comparison with 0 would miss.
    std::uint16_t signExp = std::signbit(value) ? 0x8000 : 0;
    std::uint64_t mantissa = 0;
    const double magnitude = std::fabs(value);
    if (std::isnan(value)) {
        signExp |= 0x7FFF;
        mantissa = 0xC000000000000000ull;
    } else if (std::isinf(value)) {
        signExp |= 0x7FFF;
        mantissa = 0x8000000000000000ull;
    } else if (magnitude != 0) {
        int exp2 = 0;
        // The fraction lies in [0.5, 1), so scaling by 2^64 sets the top mantissa bit and still
        // fits. 10 is 0.625 * 2^4: the mantissa becomes 0xA000000000000000 and the exponent 4 - 1
        // + 16383 = 16386. Zero skips this branch and keeps both parts at 0.
        const double fraction = std::frexp(magnitude, &exp2); // magnitude = fraction * 2^exp2
        mantissa = std::uint64_t(std::ldexp(fraction, 64));
        signExp |= std::uint16_t(exp2 - 1 + 16383);
    }
    // Mantissa in bytes 0 to 7, sign and exponent in bytes 8 and 9, little-endian on every
    // machine.
    qToLittleEndian(mantissa, bytes);
    qToLittleEndian(signExp, bytes + 8);
}

} // namespace storage
