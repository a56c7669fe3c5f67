/*
 * Checks how single controls turn into component-stream bytes and back. Most tests build a
 * ControlRecord, pass it through writeControl, then either compare the bytes with hand-built ones,
 * parse them into a plain property list, or read them back with readControl. Damaged or foreign
 * streams are assembled by hand from length-prefixed strings and type bytes, and the resulting
 * DecodeError text is searched for the offending name. The last test covers the separate table
 * from element kinds to class names.
 */
#include "sample.h"
#include "storage/core/bytestream.h"
#include "storage/core/componentstream.h"

#include <gtest/gtest.h>

using namespace storage;

namespace {

// One length byte, then the text. The length is cut to a byte, so the argument must not exceed 255
// bytes: "TShape" gives 06 followed by its six letters.
QByteArray shortStr(const QByteArray& s) {
    return char(s.size()) + s;
}

// Props compare by value; pictures by their bytes.
void expectSameProps(const ElementProps& a, const ElementProps& b) {
    // Must stop here on a mismatch: below, ib would be null or std::get would throw if b held
    // another alternative.
    ASSERT_EQ(a.index(), b.index());
    // Returns a pointer into the variant, or null for props without a picture. A QR element
    // carries its picture inside Image, so both picture kinds share the comparisons below.
    auto image = [](const ElementProps& e) -> const ImageProps* {
        if (auto* i = std::get_if<ImageProps>(&e))
            return i;
        if (auto* q = std::get_if<QrImageProps>(&e))
            return &q->Image;
        return nullptr;
    };
    if (const ImageProps* ia = image(a)) {
        const ImageProps* ib = image(b);
        EXPECT_EQ(ia->Picture.bytes(), ib->Picture.bytes());
        EXPECT_EQ(ia->Picture.className(), ib->Picture.className());
        EXPECT_EQ(ia->Proportional, ib->Proportional);
        EXPECT_EQ(ia->Stretch, ib->Stretch);
        EXPECT_EQ(ia->Transparent, ib->Transparent);
        if (auto* qa = std::get_if<QrImageProps>(&a))
            EXPECT_EQ(qa->Qr, std::get<QrImageProps>(b).Qr);
        return;
    }
    // Reached only by props without a picture, since the branch above returns. The constexpr test
    // still matters: the lambda is instantiated for the picture types too, and it keeps them from
    // needing an == of their own.
    std::visit(
        [&](const auto& pa) {
            using P = std::decay_t<decltype(pa)>;
            if constexpr (!std::is_same_v<P, ImageProps> && !std::is_same_v<P, QrImageProps>)
                EXPECT_TRUE(pa == std::get<P>(b));
        },
        a);
}

ComponentStream parsed(const QByteArray& bytes) {
    ByteReader in(bytes);
    return readComponentStream(in);
}

// An empty result means that the control was read. Exceptions other than DecodeError pass through
// and fail the test.
QString readError(const QByteArray& bytes, const QString& cls) {
    try {
        readControl(bytes, cls);
    } catch (const DecodeError& e) {
        return e.message;
    }
    return QString();
}

} // namespace

TEST(ClassCodec, GoldenBytesOfASmallShape) {
    ShapeProps p;
    p.BrushColor = clRed;
    p.PenWidth = 3;
    p.Shape = TShapeType::stEllipse;
    // Bounds are given as left 10, top 20, width 300, height 40, visible. The stream orders them
    // Left, Height, Top, Width.
    const ControlRecord shape{"TShape", "Shape1", {10, 20, 300, 40, true}, p};
    // Byte 02 marks a one-byte integer and 03 a two-byte one, low byte first: 300 is 0x012C, hence
    // 03 2C 01. Byte 07 marks an identifier. The final two zeros end the property list and the
    // list of children. Visible and the other untouched properties hold defaults and do not
    // appear.
    const QByteArray expected = "TPF0" + shortStr("TShape") + shortStr("Shape1") +
                                shortStr("Left") + "\x02\x0A" + shortStr("Height") + "\x02\x28" +
                                shortStr("Top") + "\x02\x14" + shortStr("Width") + "\x03\x2C\x01" +
                                shortStr("Brush.Color") + "\x07" + shortStr("clRed") +
                                shortStr("Pen.Width") + "\x02\x03" + shortStr("Shape") + "\x07" +
                                shortStr("stEllipse") + QByteArray(2, '\0');
    EXPECT_EQ(writeControl(shape).toHex(), expected.toHex());
}

TEST(ClassCodec, EveryClassRoundTripsWithNonDefaultProperties) {
    for (const ControlRecord& c :
         {sample::label(), sample::image(), sample::qr(), sample::shape(), sample::bevel()}) {
        const QByteArray bytes = writeControl(c);
        const ControlRecord back = readControl(bytes, c.ClassName);
        EXPECT_EQ(back.ClassName, c.ClassName);
        EXPECT_EQ(back.Name, c.Name);
        EXPECT_EQ(back.Bounds, c.Bounds) << c.ClassName.toStdString();
        expectSameProps(back.Props, c.Props);
        // Writing the result again also covers properties that the comparison above does not look
        // at one by one.
        EXPECT_EQ(writeControl(back), bytes) << c.ClassName.toStdString();
    }
}

TEST(ClassCodec, DefaultsAreLeftOutAndQrNumbersAlwaysWritten) {
    struct Case {
        const char* cls;
        QList<QByteArray> names;
    };
    // The names are compared as a list, so their order is checked along with their presence. The
    // QR class adds its numbers even at default values.
    const Case cases[] = {
        {"TLabel", {"Left", "Height", "Top", "Width"}},
        {"TImage", {"Left", "Height", "Top", "Width"}},
        {"TShape", {"Left", "Height", "Top", "Width"}},
        {"TBevel", {"Left", "Height", "Top", "Width"}},
        {"Tqrimage", {"Left", "Height", "Top", "Width", "tb1", "tb2", "tb3", "fcl", "bcl"}},
    };
    for (const Case& c : cases) {
        const ControlRecord def = *defaultControl(c.cls);
        QList<QByteArray> names;
        for (const ComponentProperty& p : parsed(writeControl(def)).properties)
            names << p.name;
        EXPECT_EQ(names, c.names) << c.cls;
    }
    // Visible is written once it differs from its default, and then comes last.
    ControlRecord hidden = *defaultControl("TBevel");
    hidden.Bounds.Visible = false;
    EXPECT_EQ(parsed(writeControl(hidden)).properties.back().name, "Visible");
}

TEST(ClassCodec, ColoursAsIdentifiersOrNumbersAndBothRead) {
    LabelProps p;
    p.Color = clBtnFace;
    p.Font.Color = 0x00123456;
    // Indexes 4 and 5 below follow the four bounds properties, which are written even for empty
    // bounds. 0x123456 matches no colour identifier and so comes out as a number.
    const auto props = parsed(writeControl({"TLabel", "L", {}, p})).properties;
    EXPECT_EQ(props[4].value, TValue::ofIdent("clBtnFace"));
    EXPECT_EQ(props[5].value, TValue::ofInteger(0x123456));

    // The colour needs an explicit length of 4, because its zero bytes would end a plain literal.
    // Low byte first, FF 00 00 00 is 0x000000FF, which is clRed.
    const QByteArray stream = "TPF0" + shortStr("TWhatever") + shortStr("S") +
                              shortStr("Brush.Color") + "\x04" + QByteArray("\xFF\x00\x00\x00", 4) +
                              shortStr("Pen.Color") + "\x07" + shortStr("clYellow") +
                              QByteArray(2, '\0');
    const ControlRecord s = readControl(stream, "TShape");
    EXPECT_EQ(s.ClassName, "TShape"); // the class inside the stream is not consulted
    EXPECT_EQ(std::get<ShapeProps>(s.Props).BrushColor, clRed);
    EXPECT_EQ(std::get<ShapeProps>(s.Props).PenColor, clYellow);
    EXPECT_EQ(std::get<ShapeProps>(s.Props).PenWidth, 1); // not mentioned: default
}

TEST(ClassCodec, NamesTheProblemOfABadProperty) {
    // Wraps one property in an otherwise valid stream, so an error can come only from that
    // property or from the requested class.
    auto stream = [](const QByteArray& prop, const QByteArray& value) {
        return "TPF0" + shortStr("T") + shortStr("N") + shortStr(prop) + value +
               QByteArray(2, '\0');
    };
    struct Case {
        const char* cls;
        QByteArray bytes;
        const char* mentions;
    };
    // The second Left value is an eight-byte integer with only its top byte set, 2^56, too large
    // for a coordinate. In the first picture, 9 bytes hold the class name (1 + 7) and one more,
    // too few for a four-byte size. In the second, 15 = 8 + 4 + 3 is consistent, but "abc" is no
    // bitmap.
    const Case cases[] = {
        {"TShape", stream("Caption", "\x06\x01x"), "Caption"},
        {"TLabel", stream("Left", "\x06\x01x"), "Left"},
        {"TLabel", stream("Alignment", "\x07" + shortStr("alClient")), "alClient"},
        {"TLabel", stream("Font.Style", "\x0B" + shortStr("fsBlink") + '\0'), "fsBlink"},
        {"TLabel", stream("Color", "\x07" + shortStr("clNoSuch")), "clNoSuch"},
        {"TLabel", stream("Left", "\x13" + QByteArray(7, '\0') + '\x01'), "Left"},
        {"TImage",
         stream("Picture.Data", QByteArray("\x0A\x09\0\0\0", 5) + shortStr("TBitmap") + "\x01"),
         "Picture.Data"},
        {"TImage",
         stream("Picture.Data", QByteArray("\x0A\x0F\0\0\0", 5) + shortStr("TBitmap") +
                                    QByteArray("\x03\0\0\0abc", 7)),
         "Picture.Data"},
        {"TNoSuchClass", stream("Left", "\x02\x01"), "TNoSuchClass"},
    };
    for (const Case& c : cases) {
        // A case that decodes without complaint yields an empty string and fails the check below
        // as well.
        const QString error = readError(c.bytes, c.cls);
        EXPECT_TRUE(error.contains(c.mentions)) << c.mentions << ": " << error.toStdString();
    }
}

TEST(ClassCodec, KindsMapToTheirClasses) {
    const std::pair<int, const char*> cases[] = {
        {2, "TLabel"},  {3, "TImage"},     {61, "TShape"},    {69, "TShape"},   {91, "TBevel"},
        {98, "TBevel"}, {128, "Tqrimage"}, {154, "Tqrimage"}, {176, "Tqrimage"}};
    for (auto [kind, cls] : cases)
        EXPECT_EQ(classNameForKind(kind), QString(cls)) << kind;
    // Includes the direct neighbours of accepted kinds, such as 60 and 70 around the shapes and
    // 175 and 177 around 176, so a range widened by one is noticed.
    for (int kind : {0, 1, 4, 60, 70, 99, 127, 155, 169, 175, 177, -1})
        EXPECT_FALSE(classNameForKind(kind)) << kind;
}
