/*
 * Turns a control record into a component stream and back by walking lists of property
 * definitions, one list per control class and two shared ones for the bounds. Each list is written
 * for a concrete props type and then wrapped in a codec whose functions take the variant
 * ElementProps, so the code after the table needs no knowledge of the types. Writing emits the
 * leading bounds, the class's list and the trailing bounds; reading starts from the defaults and
 * matches names one by one, so order in the stream does not matter there. Both tables are built on
 * first use and stay constant afterwards.
 */
#include "storage/core/classcodec.h"

#include "storage/core/picturedecoding.h"
#include "storage/core/propertydefs.h"

#include <memory>

#include <QCoreApplication>

namespace storage {

namespace {

// The order of a list is the order in which its properties are written.
template <class P> using Defs = std::vector<PropertyDef<P>>;

// The counts of these arrays are spelled out: a count larger than its list would leave null
// pointers at the end, so change both together.
constexpr std::array<const char*, 3> kAlignments{"taLeftJustify", "taRightJustify", "taCenter"};
constexpr std::array<const char*, 4> kFontStyles{"fsBold", "fsItalic", "fsUnderline",
                                                 "fsStrikeOut"};
constexpr std::array<const char*, 9> kShapeTypes{"stRectangle",      "stSquare",  "stRoundRect",
                                                 "stRoundSquare",    "stEllipse", "stCircle",
                                                 "stSquaredDiamond", "stDiamond", "stTriangle"};
constexpr std::array<const char*, 8> kBrushStyles{"bsSolid",    "bsClear",     "bsHorizontal",
                                                  "bsVertical", "bsFDiagonal", "bsBDiagonal",
                                                  "bsCross",    "bsDiagCross"};
constexpr std::array<const char*, 6> kPenStyles{"psSolid",   "psDash",       "psDot",
                                                "psDashDot", "psDashDotDot", "psClear"};
constexpr std::array<const char*, 7> kBevelShapes{
    "bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"};
constexpr std::array<const char*, 2> kBevelStyles{"bsLowered", "bsRaised"};

// Makes an accessor to a field, nested ones such as Font.Color included. The parameter is auto& so
// that one accessor serves both directions: on a const object, when writing, it yields a const
// reference, and on a mutable one, when reading, a reference to assign through.
#define FIELD(expr)                                                                                \
    [](auto& p) -> auto& {                                                                         \
        return p.expr;                                                                             \
    }

// Written first, always, in this order.
Defs<ControlBounds> leadingBoundsDefs() {
    // With std::nullopt there is no default to compare with, so a control at position 0 still
    // stores its Left and Top.
    return {intProp<ControlBounds>("Left", FIELD(Left), std::nullopt),
            intProp<ControlBounds>("Height", FIELD(Height), std::nullopt),
            intProp<ControlBounds>("Top", FIELD(Top), std::nullopt),
            intProp<ControlBounds>("Width", FIELD(Width), std::nullopt)};
}

// Written after the class's own properties.
Defs<ControlBounds> trailingBoundsDefs() {
    return {boolProp<ControlBounds>("Visible", FIELD(Visible), true)};
}

Defs<LabelProps> labelDefs() {
    using P = LabelProps;
    // Dotted names are plain flat names, compared whole on reading. The default font name is taken
    // from a fresh FontProps, so it follows that struct if it changes.
    return {enumProp<P>("Alignment", FIELD(Alignment), TAlignment::taLeftJustify, kAlignments),
            textProp<P>("Caption", FIELD(Caption)),
            colorProp<P>("Color", FIELD(Color), clDefault),
            colorProp<P>("Font.Color", FIELD(Font.Color), clDefault),
            intProp<P>("Font.Height", FIELD(Font.Height), 0),
            textProp<P>("Font.Name", FIELD(Font.Name), FontProps().Name),
            setProp<P>("Font.Style", FIELD(Font.Style), kFontStyles),
            boolProp<P>("Transparent", FIELD(Transparent), true)};
}

// The picture properties, for TImage itself and for classes built on it; `image` finds the
// ImageProps inside P.
template <class P, class Image> Defs<P> imageDefs(Image image) {
    // Joins two steps into one accessor: `image` finds the ImageProps, the member pointer picks
    // its field. Both are captured by value because the accessors outlive this call inside the
    // returned list.
    auto at = [image](auto member) {
        return [ image, member ](auto& p) -> auto& {
            return image(p).*member;
        };
    };
    return {pictureProp<P>("Picture.Data", at(&ImageProps::Picture)),
            boolProp<P>("Proportional", at(&ImageProps::Proportional), false),
            boolProp<P>("Stretch", at(&ImageProps::Stretch), false),
            boolProp<P>("Transparent", at(&ImageProps::Transparent), false)};
}

Defs<QrImageProps> qrImageDefs() {
    using P = QrImageProps;
    // The picture properties come first, then the class's own ones follow in the order they are
    // appended.
    Defs<P> defs = imageDefs<P>(FIELD(Image));
    defs.push_back(intProp<P>("tb1", FIELD(Qr.tb1), std::nullopt));
    defs.push_back(intProp<P>("tb2", FIELD(Qr.tb2), std::nullopt));
    defs.push_back(intProp<P>("tb3", FIELD(Qr.tb3), std::nullopt));
    defs.push_back(textProp<P>("tx1", FIELD(Qr.tx1)));
    defs.push_back(colorProp<P>("fcl", FIELD(Qr.fcl), std::nullopt));
    defs.push_back(colorProp<P>("bcl", FIELD(Qr.bcl), std::nullopt));
    // Numbers are padded to two digits: i = 0 gives "tx01" and i = 19 gives "tx20". "tx01" is
    // therefore a different property from "tx1" above. The index is captured by value, as the
    // accessor runs long after the loop has ended.
    for (size_t i = 0; i < 20; ++i)
        defs.push_back(textProp<P>(
            QByteArray("tx") + QByteArray::number(qlonglong(i + 1)).rightJustified(2, '0'),
            [i](auto& p) -> auto& { return p.Qr.tx[i]; }));
    return defs;
}

Defs<ShapeProps> shapeDefs() {
    using P = ShapeProps;
    return {colorProp<P>("Brush.Color", FIELD(BrushColor), clWhite),
            enumProp<P>("Brush.Style", FIELD(BrushStyle), TBrushStyle::bsSolid, kBrushStyles),
            colorProp<P>("Pen.Color", FIELD(PenColor), clBlack),
            enumProp<P>("Pen.Style", FIELD(PenStyle), TPenStyle::psSolid, kPenStyles),
            intProp<P>("Pen.Width", FIELD(PenWidth), 1),
            enumProp<P>("Shape", FIELD(Shape), TShapeType::stRectangle, kShapeTypes)};
}

Defs<BevelProps> bevelDefs() {
    using P = BevelProps;
    // TShape has a property called Shape too; the names cannot clash, because a lookup searches
    // the list of one class only.
    return {enumProp<P>("Shape", FIELD(Shape), TBevelShape::bsBox, kBevelShapes),
            enumProp<P>("Style", FIELD(Style), TBevelStyle::bsLowered, kBevelStyles)};
}

#undef FIELD

// Both ends are included, so a single kind is written as {2, 2}.
struct KindRange {
    int first;
    int last;
};

// One control class: its element kinds and its property list, type-erased over the props.
struct ClassCodec {
    QString className;
    // Ranges of different classes must not overlap: classNameForKind returns the first one that
    // fits.
    std::vector<KindRange> kinds;
    std::function<ElementProps()> makeDefault;
    std::function<void(std::vector<ComponentProperty>&, const ElementProps&)> write;
    // False when the class has no property of that name.
    std::function<bool(ElementProps&, const QByteArray&, TValue&&)> read;
};

// Hides P behind three functions. The list is held by a shared pointer so that the writer and the
// reader use the same one, and copying a codec while the table grows does not copy the
// definitions.
template <class P> ClassCodec makeCodec(const char* name, std::vector<KindRange> kinds, Defs<P> d) {
    auto defs = std::make_shared<const Defs<P>>(std::move(d));
    return {QString::fromLatin1(name), std::move(kinds), [] { return ElementProps{P{}}; },
            [defs](std::vector<ComponentProperty>& out, const ElementProps& e) {
                Q_ASSERT(std::holds_alternative<P>(e));
                if (const P* p = std::get_if<P>(&e))
                    for (const auto& def : *defs)
                        def.write(out, *p);
            },
            [defs](ElementProps& e, const QByteArray& name, TValue&& v) {
                // Throws std::bad_variant_access when the variant holds another type; readControl
                // avoids this by passing the value made by the same codec's makeDefault.
                P& p = std::get<P>(e);
                for (const auto& def : *defs)
                    if (def.name == name) {
                        // The value is given away only once the name has matched, so a false
                        // result leaves it untouched.
                        def.read(p, std::move(v));
                        return true;
                    }
                return false;
            }};
}

// The classes of the element controls. A new kind adds its row here.
std::vector<ClassCodec> buildCodecs() {
    std::vector<ClassCodec> codecs;
    codecs.push_back(makeCodec<LabelProps>("TLabel", {{2, 2}}, labelDefs()));
    codecs.push_back(makeCodec<ImageProps>(
        "TImage", {{3, 3}}, imageDefs<ImageProps>([](auto& p) -> auto& { return p; })));
    // Two separate ranges: 154 and 176 belong to this class, 155 to 175 to no class.
    codecs.push_back(makeCodec<QrImageProps>("Tqrimage", {{128, 154}, {176, 176}}, qrImageDefs()));
    codecs.push_back(makeCodec<ShapeProps>("TShape", {{61, 69}}, shapeDefs()));
    codecs.push_back(makeCodec<BevelProps>("TBevel", {{91, 98}}, bevelDefs()));
    return codecs;
}

const std::vector<ClassCodec>& codecs() {
    // Built once, on the first call, and never changed, which keeps the pointers returned by
    // codecFor valid.
    static const std::vector<ClassCodec> table = buildCodecs();
    return table;
}

const ClassCodec* codecFor(const QString& className) {
    for (const ClassCodec& c : codecs())
        if (c.className == className)
            return &c;
    return nullptr;
}

// Two lists instead of one because writeControl puts the class's own properties between them.
struct BoundsDefs {
    Defs<ControlBounds> leading = leadingBoundsDefs();
    Defs<ControlBounds> trailing = trailingBoundsDefs();
};

const BoundsDefs& boundsDefs() {
    static const BoundsDefs defs;
    return defs;
}

bool readBounds(ControlBounds& bounds, const QByteArray& name, const TValue& v) {
    for (const auto* list : {&boundsDefs().leading, &boundsDefs().trailing})
        for (const auto& def : *list)
            if (def.name == name) {
                // The copy is made only after a match, so a large value such as Picture.Data
                // passes through here without being duplicated.
                def.read(bounds, TValue(v));
                return true;
            }
    return false;
}

} // namespace

std::optional<QString> classNameForKind(int kind) {
    for (const ClassCodec& c : codecs())
        for (const KindRange& r : c.kinds)
            if (kind >= r.first && kind <= r.last)
                return c.className;
    return std::nullopt;
}

bool isKnownControlClass(const QString& className) {
    return codecFor(className) != nullptr;
}

std::optional<ControlRecord> defaultControl(const QString& className) {
    const ClassCodec* codec = codecFor(className);
    if (!codec)
        return std::nullopt;
    // The name stays empty; the caller sets it.
    return ControlRecord{className, QString(), ControlBounds{}, codec->makeDefault()};
}

QByteArray writeControl(const ControlRecord& control) {
    const ClassCodec* codec = codecFor(control.ClassName);
    Q_ASSERT(codec);
    // Class and control name go into the header of the stream, not into the property list.
    ComponentStream stream{control.ClassName.toLatin1(), control.Name, {}};
    for (const auto& def : boundsDefs().leading)
        def.write(stream.properties, control.Bounds);
    if (codec)
        codec->write(stream.properties, control.Props);
    for (const auto& def : boundsDefs().trailing)
        def.write(stream.properties, control.Bounds);
    return writeComponentStream(stream);
}

ControlRecord readControl(const QByteArray& bytes, const QString& className,
                          PictureDecode pictures) {
    // The class is looked up before any byte is parsed, so an unknown class is reported even when
    // the stream is damaged as well.
    const ClassCodec* codec = codecFor(className);
    if (!codec)
        throw DecodeError{
            QCoreApplication::translate("ProjectFile", "неизвестный класс элемента %1")
                .arg(className)};
    ByteReader in(bytes);
    ComponentStream stream = readComponentStream(in);
    // Properties at their default are left out on writing, so they must come back from here: the
    // defaults in the lists above and the initial values of the props structs have to agree.
    ControlRecord control{className, stream.name, ControlBounds{}, codec->makeDefault()};
    for (ComponentProperty& p : stream.properties) {
        // The bounds are tried first, so a class property named like one of them, say "Visible",
        // would never be reached.
        if (readBounds(control.Bounds, p.name, p.value))
            continue;
        if (!codec->read(control.Props, p.name, std::move(p.value)))
            throw DecodeError{
                QCoreApplication::translate("ProjectFile", "неизвестное свойство «%1» у класса %2")
                    .arg(QString::fromLatin1(p.name), className)};
    }
    // Has to wait until the loop is done: the picture is decoded at the size the control shows it,
    // and Width, Height or Stretch may come after Picture.Data in the stream.
    if (pictures == PictureDecode::Now)
        decodePictures({{&control, control.Name}}, kPicturePixelBudget);
    return control;
}

} // namespace storage
