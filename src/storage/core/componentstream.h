#pragma once
// The binary component stream (signature "TPF0") as plain values: a class name, a control name
// and a list of named property values. This layer knows the value types of the format and
// nothing about any control class; classcodec.h maps the values onto the controls' properties.
#include "storage/core/bytestream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace storage {

// Type bytes of the values.
enum class ValueType : std::uint8_t {
    End = 0,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LString = 12,
    Nil = 13,
    Int64 = 19,
    Utf8String = 20,
};

// One property value as read or to be written. Strings of every string type read as `Text`;
// the writer picks the short or long string type by the UTF-8 length.
struct TValue {
    enum class Kind { Integer, Float, Text, Ident, Boolean, Binary, Set, Nil };
    Kind kind = Kind::Nil;
    std::int64_t integer = 0;
    double real = 0;
    bool boolean = false;
    QString text;        // Text and Ident
    QByteArray binary;   // Binary
    QStringList members; // Set

    static TValue ofInteger(std::int64_t v);
    static TValue ofFloat(double v);
    static TValue ofText(const QString& v);
    static TValue ofIdent(const QString& v);
    static TValue ofBoolean(bool v);
    static TValue ofBinary(const QByteArray& v);
    static TValue ofSet(const QStringList& v);
    bool operator==(const TValue&) const = default;
};

struct ComponentProperty {
    QByteArray name;
    TValue value;
    bool operator==(const ComponentProperty&) const = default;
};

struct ComponentStream {
    QByteArray className;
    QString name;
    std::vector<ComponentProperty> properties;
    bool operator==(const ComponentStream&) const = default;
};

// "TPF0", class, name, properties, the end of the property list and an empty child list.
QByteArray writeComponentStream(const ComponentStream& stream);
void writeValue(ByteWriter& out, const TValue& value);

// Reads one component stream from its signature on. Throws DecodeError.
ComponentStream readComponentStream(ByteReader& in);
TValue readValue(ByteReader& in);

// The 10-byte extended-precision number of the format.
double extendedToDouble(const char bytes[10]);
void doubleToExtended(double value, char bytes[10]);

} // namespace storage
