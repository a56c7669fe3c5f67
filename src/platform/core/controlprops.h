#pragma once
// Stored properties of the element controls as plain values. The widgets of src/platform keep
// one of these each, the component stream reads and writes them, and the painters draw them,
// so the sheet on screen, the output pictures and the printer share one description.
#include "platform/core/tcolor.h"
#include "platform/core/tpicture.h"

#include <QString>
#include <array>
#include <cstdint>
#include <variant>

// Geometry and visibility that every control stores.
struct ControlBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool operator==(const ControlBounds&) const = default;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct FontProps {
    TColor Color = clDefault;
    int Height = 0; // negative: character height in pixels; 0: the default size (9 points)
    QString Name = QStringLiteral("default");
    std::uint8_t Style = 0; // TFontStyle bits
    bool operator==(const FontProps&) const = default;
};

// Pixel height of 9 points at 96 dpi, the size a new text element starts with.
constexpr int kDefaultFontHeight = -12;

struct LabelProps {
    TAlignment Alignment = TAlignment::taLeftJustify;
    QString Caption;
    TColor Color = clDefault;
    FontProps Font;
    bool Transparent = true;
    bool operator==(const LabelProps&) const = default;
};

struct ImageProps {
    TPicture Picture;
    bool Proportional = false;
    bool Stretch = false;
    bool Transparent = false;
    // Not stored: the picture covers the whole frame, keeping its proportions, centred and cut
    // at the frame's edges (a merge's per-row photos).
    bool Cover = false;
};

enum class TShapeType {
    stRectangle,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle,
    stSquaredDiamond,
    stDiamond,
    stTriangle
};

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal,
                         bsCross, bsDiagCross };

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

struct ShapeProps {
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    TColor PenColor = clBlack;
    TPenStyle PenStyle = TPenStyle::psSolid;
    int PenWidth = 1;
    TShapeType Shape = TShapeType::stRectangle;
    bool operator==(const ShapeProps&) const = default;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine,
                         bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };

struct BevelProps {
    TBevelShape Shape = TBevelShape::bsBox;
    TBevelStyle Style = TBevelStyle::bsLowered;
    bool operator==(const BevelProps&) const = default;
};

// The 26 stored fields a QR element adds to its picture.
struct QrFields {
    int tb1 = 0; // quiet zone in modules
    int tb2 = 0; // module size in pixels
    int tb3 = 0; // error-correction quality 1..4
    QString tx1; // composed payload
    TColor fcl = 0;
    TColor bcl = 0;
    std::array<QString, 20> tx; // tx01 .. tx20
    bool operator==(const QrFields&) const = default;
};

// A QR element is a picture with the QR fields added.
struct QrImageProps {
    ImageProps Image;
    QrFields Qr;
};

using ElementProps = std::variant<LabelProps, ImageProps, ShapeProps, BevelProps, QrImageProps>;

// One element control in plain form: what the component stream holds for it. The widgets make
// one of these for writing and are rebuilt from one when a project, checkpoint or clipboard
// stream is read. `ClassName` is "TLabel", "TImage", "TShape", "TBevel" or "Tqrimage".
struct ControlRecord {
    QString ClassName;
    QString Name;
    ControlBounds Bounds;
    ElementProps Props;
};
