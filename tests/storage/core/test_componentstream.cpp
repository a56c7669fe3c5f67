/*
 * Exercises the stream format beneath the control codec: a signature, class and object names, then
 * named values that each start with a type byte. Hand-built bytes go through readComponentStream
 * to check reading, while writeValue and readValue are run against each other to check which
 * encoding is chosen. The float conversion is tested on its own, and a small valid stream is cut
 * and altered to see that DecodeError is raised.
 */
#include "storage/core/componentstream.h"

#include <gtest/gtest.h>

using namespace storage;

namespace {

QByteArray shortStr(const QByteArray& s) {
    return char(s.size()) + s;
}

// Low byte first, size bytes long. Negative values keep their two's complement form: -1000 in two
// bytes is 18 FC. Higher bytes are dropped, so the value must fit in size.
QByteArray le(qint64 v, int size) {
    QByteArray b;
    for (int i = 0; i < size; ++i)
        b += char((v >> (8 * i)) & 0xFF);
    return b;
}

QByteArray header(const QByteArray& cls, const QByteArray& name) {
    return "TPF0" + shortStr(cls) + shortStr(name);
}

ComponentStream parse(const QByteArray& bytes) {
    ByteReader in(bytes);
    return readComponentStream(in);
}

// An empty result stands for a successful parse, so callers test for emptiness to tell the two
// apart.
QString parseError(const QByteArray& bytes) {
    try {
        parse(bytes);
    } catch (const DecodeError& e) {
        return e.message;
    }
    return QString();
}

} // namespace

TEST(ComponentStream, ReadsEveryValueType) {
    QByteArray b = header("TThing", "Thing1");
    b += shortStr("i8") + char(2) + char(-5);
    b += shortStr("i16") + char(3) + le(-1000, 2);
    b += shortStr("i32") + char(4) + le(100000, 4);
    b += shortStr("i64") + char(19) + le(qint64(1) << 40, 8);
    // A ten-byte float is an eight-byte mantissa with its leading 1 stored, then sign and exponent
    // in two bytes. Mantissa C000... is 1.5 and exponent 3FFF means 2^0, giving 1.5.
    b += shortStr("ext") + char(5) + le(qint64(0xC000000000000000ull), 8) + le(0x3FFF, 2);
    // C001 is the sign bit plus exponent 4001, two above 3FFF, so this is -(1.0 * 2^2) = -4.
    b += shortStr("neg") + char(5) + le(qint64(0x8000000000000000ull), 8) + le(0xC001, 2);
    // Types 6, 12 and 20 differ in the width of their length or in encoding, yet all read as the
    // same kind of text value. Lengths count bytes: the six Cyrillic letters below need 12.
    b += shortStr("s") + char(6) + shortStr("short");
    b += shortStr("ls") + char(12) + le(4, 4) + "long";
    b += shortStr("u") + char(20) + le(12, 4) + QString("Привет").toUtf8();
    b += shortStr("id") + char(7) + shortStr("clRed");
    b += shortStr("f") + char(8);
    b += shortStr("t") + char(9);
    b += shortStr("bin") + char(10) + le(3, 4) + "abc";
    // A set has no count; an empty name, the single zero byte, ends it.
    b += shortStr("set") + char(11) + shortStr("fsBold") + shortStr("fsItalic") + char(0);
    b += shortStr("nil") + char(13);
    // This zero ends the properties, the next one the child components.
    b += char(0);
    b += char(0);

    const ComponentStream s = parse(b);
    EXPECT_EQ(s.className, "TThing");
    EXPECT_EQ(s.name, "Thing1");
    const std::vector<TValue> expected = {TValue::ofInteger(-5),
                                          TValue::ofInteger(-1000),
                                          TValue::ofInteger(100000),
                                          TValue::ofInteger(qint64(1) << 40),
                                          TValue::ofFloat(1.5),
                                          TValue::ofFloat(-4.0),
                                          TValue::ofText("short"),
                                          TValue::ofText("long"),
                                          TValue::ofText("Привет"),
                                          TValue::ofIdent("clRed"),
                                          TValue::ofBoolean(false),
                                          TValue::ofBoolean(true),
                                          TValue::ofBinary("abc"),
                                          TValue::ofSet({"fsBold", "fsItalic"}),
                                          TValue{}};
    // Stops the test before the loop could index past a shorter list.
    ASSERT_EQ(s.properties.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(s.properties[i].value, expected[i]) << s.properties[i].name.constData();
}

TEST(ComponentStream, WritesTheSmallestIntegerAndStringTypes) {
    struct Case {
        TValue value;
        QByteArray bytes;
    };
    // 255 is the longest text whose length fits in one byte; one byte more forces the four-byte
    // length.
    const QByteArray s255(255, 'a');
    const QByteArray s256(256, 'b');
    // Integers sit on both sides of each width's limits: 127 still takes one byte, 128 takes two,
    // 32768 takes four and 2147483648 takes eight. Entries containing a zero byte state their
    // length, since a plain literal would stop there.
    const Case cases[] = {
        {TValue::ofInteger(0), QByteArray("\x02\x00", 2)},
        {TValue::ofInteger(127), "\x02\x7F"},
        {TValue::ofInteger(-128), "\x02\x80"},
        {TValue::ofInteger(128), "\x03" + le(128, 2)},
        {TValue::ofInteger(-129), "\x03" + le(-129, 2)},
        {TValue::ofInteger(32767), "\x03" + le(32767, 2)},
        {TValue::ofInteger(32768), "\x04" + le(32768, 4)},
        {TValue::ofInteger(-2147483648LL), "\x04" + le(-2147483648LL, 4)},
        {TValue::ofInteger(2147483648LL), "\x13" + le(2147483648LL, 8)},
        {TValue::ofText(""), QByteArray("\x06\x00", 2)},
        {TValue::ofText(s255), "\x06\xFF" + s255},
        {TValue::ofText(s256), "\x0C" + le(256, 4) + s256},
        {TValue::ofText("Ж"), "\x06\x02" + QString("Ж").toUtf8()},
        {TValue::ofIdent("bsClear"), "\x07" + shortStr("bsClear")},
        {TValue::ofBoolean(true), "\x09"},
        {TValue::ofBoolean(false), "\x08"},
        {TValue::ofSet({}), QByteArray("\x0B\x00", 2)},
        {TValue::ofBinary("xy"), "\x0A" + le(2, 4) + "xy"},
    };
    for (const Case& c : cases) {
        QByteArray out;
        ByteWriter w(out);
        writeValue(w, c.value);
        EXPECT_EQ(out.toHex(), c.bytes.toHex());
        ByteReader r(out);
        EXPECT_EQ(readValue(r), c.value);
        // Shows that the reader consumed exactly what was written, so the next value in a stream
        // would start in the right place.
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(ComponentStream, ExtendedFloatRoundTrip) {
    for (double v : {0.0, 1.0, -2.5, 3.141592653589793, 1e-300, 6.02e23, 30.0}) {
        char b[10];
        doubleToExtended(v, b);
        // Exact equality is fair here: the 64-bit mantissa has room for all 53 bits of a double.
        EXPECT_EQ(extendedToDouble(b), v);
    }
    char one[10];
    doubleToExtended(1.0, one);
    EXPECT_EQ(QByteArray(one, 10), le(qint64(0x8000000000000000ull), 8) + le(0x3FFF, 2));
}

TEST(ComponentStream, RejectsDamagedStreams) {
    const QByteArray good =
        header("TLabel", "L") + shortStr("Left") + "\x02\x05" + QByteArray(2, '\0');
    ASSERT_TRUE(parseError(good).isEmpty());
    // Tries every proper prefix, from nothing at all to the stream that lacks only its final zero.
    for (int cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(parseError(good.left(cut)).isEmpty()) << cut;
    EXPECT_TRUE(parseError("TPX0" + good.mid(4)).contains("TPF0"));
    QByteArray badType = good;
    // The type byte directly follows the four letters of the name.
    badType[int(good.indexOf("Left") + 4)] = char(99);
    EXPECT_TRUE(parseError(badType).contains("99"));
    QByteArray withChild = good;
    // The last byte should end the child list. Any other value there announces a nested component,
    // which is refused.
    withChild[int(withChild.size() - 1)] = 'T';
    EXPECT_TRUE(parseError(withChild).contains("вложенные"));
    // A length of -1 must be rejected as such, not used as a huge unsigned size.
    const QByteArray negativeLength = header("TLabel", "L") + shortStr("C") + "\x0C" + le(-1, 4);
    EXPECT_FALSE(parseError(negativeLength).isEmpty());
}
