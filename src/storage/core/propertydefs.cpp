/*
 * Turns stored property values into integers, colours and pictures and back, and reports a value
 * that does not fit as a translated DecodeError naming the property. The property templates in the
 * header call these functions while a project is read or written. wrongValue and badIdent leave by
 * throwing, so the checks that call them need no return afterwards.
 */
#include "storage/core/propertydefs.h"

#include <QCoreApplication>

namespace storage {

void wrongValue(const QByteArray& property, const char* expected) {
    throw DecodeError{QCoreApplication::translate("ProjectFile", "свойство «%1»: ожидается %2")
                          .arg(QString::fromLatin1(property),
                               QCoreApplication::translate("ProjectFile", expected))};
}

void badIdent(const QByteArray& property, const QString& ident) {
    throw DecodeError{
        QCoreApplication::translate("ProjectFile", "свойство «%1»: недопустимое значение «%2»")
            .arg(QString::fromLatin1(property), ident)};
}

std::int64_t integerValue(const QByteArray& property, const TValue& v) {
    if (v.kind != TValue::Kind::Integer)
        wrongValue(property, QT_TRANSLATE_NOOP("ProjectFile", "целое число"));
    return v.integer;
}

TColor colorValue(const QByteArray& property, const TValue& v) {
    if (v.kind == TValue::Kind::Ident) {
        if (const auto c = colorFromIdent(v.text))
            return *c;
        badIdent(property, v.text);
    }
    if (v.kind != TValue::Kind::Integer)
        wrongValue(property, QT_TRANSLATE_NOOP("ProjectFile", "цвет"));
    // Signed and unsigned spellings of the same 32 bits are both accepted: -1 and 4294967295 each
    // become 0xFFFFFFFF in the cast below, while 4294967296 is refused instead of being cut to 0.
    if (v.integer < INT32_MIN || v.integer > UINT32_MAX)
        wrongValue(property, QT_TRANSLATE_NOOP("ProjectFile", "цвет в пределах 32 бит"));
    return TColor(std::uint32_t(v.integer));
}

TValue colorToValue(TColor c) {
    if (const auto ident = colorIdent(c))
        return TValue::ofIdent(*ident);
    return TValue::ofInteger(c);
}

QByteArray pictureToData(const TPicture& picture) {
    QByteArray data;
    ByteWriter out(data);
    // The bytes first: encoding new pixels may settle the class name they are stored under.
    const QByteArray bytes = picture.bytes();
    // The length goes into a single byte, so a longer name is cut to 255 characters.
    out.shortBytes(picture.className().toLatin1().left(255));
    out.i32(std::int32_t(bytes.size()));
    out.bytes(bytes);
    return data;
}

TPicture pictureFromData(const QByteArray& property, QByteArray data) {
    QString className;
    QByteArray bytes;
    try {
        ByteReader in(data);
        className = QString::fromLatin1(in.shortBytes());
        const std::int32_t count = in.i32();
        in.take(count);
        // The header dropped from the front and whatever follows the bytes cut off, both in
        // place: a picture of hundreds of megabytes is not copied.
        bytes = std::move(data);
        // take(count) has moved the position past the picture bytes, so subtracting count leaves
        // the header length: a 7-letter class name gives 1 + 7 + 4 = 12, which is 1012 - 1000 for
        // 1000 bytes.
        bytes.remove(0, in.pos() - count);
        bytes.truncate(count);
    } catch (const DecodeError& e) {
        throw DecodeError{QCoreApplication::translate("ProjectFile", "свойство «%1»: %2")
                              .arg(QString::fromLatin1(property), e.message)};
    }
    QString error;
    auto picture = TPicture::fromStored(bytes, className, &error);
    if (!picture)
        throw DecodeError{QCoreApplication::translate("ProjectFile", "свойство «%1»: %2")
                              .arg(QString::fromLatin1(property), error)};
    return *picture;
}

} // namespace storage
