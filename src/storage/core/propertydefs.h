#pragma once
// Building blocks of the per-class property lists: one definition per stored property, made
// from its name, an accessor that finds the value in the props struct, and its default. Each
// definition knows how to write its value (only when it differs from the default, unless the
// property is always written) and how to read it back with a clear error for a wrong value.
#include "platform/core/tcolor.h"
#include "platform/core/tpicture.h"
#include "storage/core/componentstream.h"

#include <array>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace storage {

template <class P> struct PropertyDef {
    QByteArray name;
    std::function<void(std::vector<ComponentProperty>&, const P&)> write;
    // Takes the value over: a picture keeps the bytes of the value instead of a copy.
    std::function<void(P&, TValue&&)> read;
};

// Error helpers shared by the definitions.
[[noreturn]] void wrongValue(const QByteArray& property, const char* expected);
[[noreturn]] void badIdent(const QByteArray& property, const QString& ident);
std::int64_t integerValue(const QByteArray& property, const TValue& v);
TColor colorValue(const QByteArray& property, const TValue& v);
TValue colorToValue(TColor c);
// Picture.Data: class name (length byte + ASCII), Int32 byte count, the picture file's bytes.
QByteArray pictureToData(const TPicture& picture);
// The stored picture, its header checked in the format its class declares; its pixels are
// decoded later, once the size its control shows it at is known (picturedecoding.h). The
// picture keeps the memory of `data` (not shared elsewhere, it is not copied).
TPicture pictureFromData(const QByteArray& property, QByteArray data);

// `get` is a generic lambda returning a reference to the value inside a props struct.

// Integer; `def` empty means always written.
template <class P, class Get>
PropertyDef<P> intProp(QByteArray name, Get get, std::optional<int> def) {
    return {name,
            [=](std::vector<ComponentProperty>& out, const P& p) {
                if (!def || get(p) != *def)
                    out.push_back({name, TValue::ofInteger(get(p))});
            },
            [=](P& p, const TValue& v) {
                const std::int64_t i = integerValue(name, v);
                if (i < INT32_MIN || i > INT32_MAX)
                    wrongValue(name,
                               QT_TRANSLATE_NOOP("ProjectFile", "целое число в пределах 32 бит"));
                get(p) = int(i);
            }};
}

template <class P, class Get> PropertyDef<P> boolProp(QByteArray name, Get get, bool def) {
    return {name,
            [=](std::vector<ComponentProperty>& out, const P& p) {
                if (get(p) != def)
                    out.push_back({name, TValue::ofBoolean(get(p))});
            },
            [=](P& p, const TValue& v) {
                if (v.kind != TValue::Kind::Boolean)
                    wrongValue(name, QT_TRANSLATE_NOOP("ProjectFile", "логическое значение"));
                get(p) = v.boolean;
            }};
}

// Colour as an identifier where one exists, else as an integer; `def` empty: always written.
template <class P, class Get>
PropertyDef<P> colorProp(QByteArray name, Get get, std::optional<TColor> def) {
    return {name,
            [=](std::vector<ComponentProperty>& out, const P& p) {
                if (!def || get(p) != *def)
                    out.push_back({name, colorToValue(get(p))});
            },
            [=](P& p, const TValue& v) { get(p) = colorValue(name, v); }};
}

// Text, written when it differs from `def`.
template <class P, class Get>
PropertyDef<P> textProp(QByteArray name, Get get, QString def = QString()) {
    return {name,
            [=](std::vector<ComponentProperty>& out, const P& p) {
                if (get(p) != def)
                    out.push_back({name, TValue::ofText(get(p))});
            },
            [=](P& p, const TValue& v) {
                if (v.kind != TValue::Kind::Text)
                    wrongValue(name, QT_TRANSLATE_NOOP("ProjectFile", "строка"));
                get(p) = v.text;
            }};
}

// Enumeration written as the identifier of its value; `idents` in the order of the enum.
template <class P, class Get, class E, size_t N>
PropertyDef<P> enumProp(QByteArray name, Get get, E def, const std::array<const char*, N>& idents) {
    return {
        name,
        [=](std::vector<ComponentProperty>& out, const P& p) {
            if (get(p) != def)
                out.push_back({name, TValue::ofIdent(QString::fromLatin1(idents[size_t(get(p))]))});
        },
        [=](P& p, const TValue& v) {
            if (v.kind != TValue::Kind::Ident)
                wrongValue(name, QT_TRANSLATE_NOOP("ProjectFile", "идентификатор"));
            for (size_t i = 0; i < N; ++i)
                if (v.text == QLatin1String(idents[i])) {
                    get(p) = E(i);
                    return;
                }
            badIdent(name, v.text);
        }};
}

// Set of bit flags, member i standing for bit 1 << i; written when not empty.
template <class P, class Get, size_t N>
PropertyDef<P> setProp(QByteArray name, Get get, const std::array<const char*, N>& members) {
    return {name,
            [=](std::vector<ComponentProperty>& out, const P& p) {
                QStringList names;
                for (size_t i = 0; i < N; ++i)
                    if (get(p) & (1u << i))
                        names << QString::fromLatin1(members[i]);
                if (!names.isEmpty())
                    out.push_back({name, TValue::ofSet(names)});
            },
            [=](P& p, const TValue& v) {
                if (v.kind != TValue::Kind::Set)
                    wrongValue(name, QT_TRANSLATE_NOOP("ProjectFile", "множество"));
                unsigned bits = 0;
                for (const QString& m : v.members) {
                    size_t i = 0;
                    while (i < N && m != QLatin1String(members[i]))
                        ++i;
                    if (i == N)
                        badIdent(name, m);
                    bits |= 1u << i;
                }
                get(p) = std::remove_reference_t<decltype(get(p))>(bits);
            }};
}

// Picture.Data, written when the picture is not empty.
template <class P, class Get> PropertyDef<P> pictureProp(QByteArray name, Get get) {
    return {name,
            [=](std::vector<ComponentProperty>& out, const P& p) {
                if (!get(p).isEmpty())
                    out.push_back({name, TValue::ofBinary(pictureToData(get(p)))});
            },
            [=](P& p, TValue&& v) {
                if (v.kind != TValue::Kind::Binary)
                    wrongValue(name, QT_TRANSLATE_NOOP("ProjectFile", "двоичные данные"));
                get(p) = pictureFromData(name, std::move(v.binary));
            }};
}

} // namespace storage
