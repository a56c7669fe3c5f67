/*
 * Builds one sheet scene in code, with labels, a photo, QR symbols, shapes and bevels at fixed
 * places, and returns it with the facts that output tests compare against. Helpers append records
 * to the scene's element list in turn. For a QR symbol the helper also returns the position,
 * module count, payload and colours to expect, taken from the same values that drew it.
 */
#include "richscene.h"

#include "qr/core/qrsymbol.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// The class name fills both leading text fields of the record, and the rectangle is stored as x,
// y, width and height.
ControlRecord record(const char* className, QRect r, ElementProps props) {
    return {QLatin1String(className),
            QLatin1String(className),
            {r.x(), r.y(), r.width(), r.height()},
            std::move(props)};
}

LabelProps label(const QString& caption, const QString& font, int height, std::uint8_t style,
                 TColor colour) {
    LabelProps l;
    l.Caption = caption;
    l.Font.Name = font;
    l.Font.Height = height;
    l.Font.Style = style;
    l.Font.Color = colour;
    return l;
}

void addShapes(SheetScene& scene) {
    const TShapeType kinds[] = {
        TShapeType::stRectangle,      TShapeType::stSquare,  TShapeType::stRoundRect,
        TShapeType::stRoundSquare,    TShapeType::stEllipse, TShapeType::stCircle,
        TShapeType::stSquaredDiamond, TShapeType::stDiamond, TShapeType::stTriangle};
    const TColor brushes[] = {clYellow, clAqua, clLime, clFuchsia, clSilver, 0x80C0FF};
    // The remainders run through the lists at different rates, so neighbours differ in several
    // ways at once. Shape 7, the diamond, gets brush style 7, brush colour 1, pen style 2, navy
    // and width 2. With a step of 39 the last shape ends at 6 + 8 x 39 + 36 = 354, inside the
    // sheet's 360.
    for (int i = 0; i < 9; ++i) {
        ShapeProps s;
        s.Shape = kinds[i];
        s.BrushStyle = static_cast<TBrushStyle>(i % 8);
        s.BrushColor = brushes[i % 6];
        s.PenStyle = static_cast<TPenStyle>(i % 5); // every visible pen style
        s.PenColor = i % 2 ? clNavy : clMaroon;
        s.PenWidth = 1 + i % 3;
        scene.Elements.push_back(record("TShape", QRect(6 + i * 39, 172, 36, 30), s));
    }
    ShapeProps clearPen; // the ninth style: no outline at all
    clearPen.PenStyle = TPenStyle::psClear;
    clearPen.BrushStyle = TBrushStyle::bsFDiagonal;
    clearPen.BrushColor = clTeal;
    scene.Elements.push_back(record("TShape", QRect(6, 206, 120, 26), clearPen));
}

void addBevels(SheetScene& scene) {
    scene.Elements.push_back(record("TBevel", QRect(140, 206, 60, 26),
                                    BevelProps{TBevelShape::bsFrame, TBevelStyle::bsRaised}));
    scene.Elements.push_back(record("TBevel", QRect(206, 206, 40, 26),
                                    BevelProps{TBevelShape::bsBox, TBevelStyle::bsLowered}));
    // The line bevels get rectangles 3 pixels thin along the edge they draw, unlike the frame and
    // the box.
    scene.Elements.push_back(record("TBevel", QRect(250, 210, 60, 3),
                                    BevelProps{TBevelShape::bsTopLine, TBevelStyle::bsLowered}));
    scene.Elements.push_back(record("TBevel", QRect(320, 206, 3, 26),
                                    BevelProps{TBevelShape::bsLeftLine, TBevelStyle::bsRaised}));
}

// A QR element drawn by the encoder as the editor draws it, shown in `frame` (its natural size
// when `frame` is empty; else stretched with its aspect kept, as a resized element).
RichQr addQr(SheetScene& scene, const QString& payload, int tb3, int margin, int module, TColor fg,
             TColor bg, QPoint at, int frame, bool transparent) {
    QrImageProps qr;
    qr.Qr.tx1 = payload;
    qr.Qr.tb1 = margin;
    qr.Qr.tb2 = module;
    qr.Qr.tb3 = tb3;
    qr.Qr.fcl = fg;
    qr.Qr.bcl = bg;
    QrEncoderLibrary encoder;
    // The picture is drawn at its natural size, `module` pixels to a module. A frame changes just
    // the rectangle of the element, and Stretch with Proportional makes the output scale the
    // picture into it.
    const QImage symbol = renderQrPicture(encoder, qr.Qr).image;
    qr.Image.Picture = TPicture::fromImage(symbol, u"TBitmap"_s);
    qr.Image.Stretch = qr.Image.Proportional = true;
    qr.Image.Transparent = transparent;
    const QSize size = frame ? QSize(frame, frame) : symbol.size();
    scene.Elements.push_back(record("Tqrimage", QRect(at, size), qr));
    // With a transparent symbol the light modules show the sheet, so its colour is expected there
    // and not `bg`. The mask drops alpha, because raster pixels are compared without it.
    const QRgb light = rgbColor(transparent ? scene.Color : bg).rgb() & RGB_MASK;
    // Modules are counted on the unstretched picture, quiet zone included. Dividing the frame size
    // instead would give a wrong count for a scaled symbol.
    return {QRect(at, size),  symbol.width() / module,       margin,
            payload.toUtf8(), rgbColor(fg).rgb() & RGB_MASK, light};
}

} // namespace

QString sheetTestData(const QString& name) {
    return QStringLiteral(QLR_SHEET_TEST_DATA "/") + name;
}

QByteArray richPhotoJpeg() {
    QFile file(sheetTestData(u"photo.jpg"_s));
    // A photo that cannot be opened gives empty bytes, not an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RichScene richScene() {
    RichScene rich;
    SheetScene& scene = rich.scene;
    scene.Size = QSize(360, 240); // 12 x 8 cm
    // Set before the QR symbols are added, since addQr reads it for the light colour of a
    // transparent one.
    scene.Color = 0xFFF8F0;
    rich.captions = {u"Quillora Визитка"_s, u"Печать 600 dpi"_s};
    scene.Elements.push_back(
        record("TLabel", QRect(6, 4, 200, 24),
               label(rich.captions[0], u"DejaVu Sans"_s, -18, fsBold, clNavy)));
    LabelProps serif = label(rich.captions[1], u"DejaVu Serif"_s, -14, fsItalic, clMaroon);
    // This label paints its own background, so the outputs have an opaque text box to show.
    serif.Transparent = false;
    serif.Color = 0xC0FFFF;
    serif.Alignment = TAlignment::taCenter;
    scene.Elements.push_back(record("TLabel", QRect(6, 32, 150, 20), serif));

    rich.photoJpeg = richPhotoJpeg();
    ImageProps photo;
    // Bytes that cannot be read as a picture leave an empty one, and the scene is still built.
    photo.Picture = TPicture::fromBytes(rich.photoJpeg).value_or(TPicture());
    photo.Stretch = true;
    rich.photo = QRect(6, 60, 96, 72);
    scene.Elements.push_back(record("TImage", rich.photo, photo));

    rich.qrs.push_back(addQr(scene, u"https://example.org/quillora"_s, 1, 2, 3, clBlack, clWhite,
                             QPoint(110, 60), 0, false));
    rich.qrs.push_back(
        addQr(scene, u"TEL:+79001234567"_s, 4, 4, 2, clBlack, clWhite, QPoint(198, 60), 80, false));
    // The background given here differs from the sheet's colour, so output that ignores
    // transparency shows a light colour other than the one recorded.
    rich.qrs.push_back(addQr(scene, u"WIFI:S:Home;T:WPA;P:secret;;"_s, 4, 2, 2, clNavy, 0xE0FFFF,
                             QPoint(283, 60), 0, true));
    addShapes(scene);
    addBevels(scene);
    return rich;
}
