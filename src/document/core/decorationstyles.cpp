/*
 * Turns a decoration kind number into a bevel look and a size. The kind's family drives both size
 * functions, while the bevel switch works on the kind itself, so the two groupings have to agree
 * on which kinds are lines. Nothing is stored here, and the results depend on the arguments alone.
 */
#include "document/core/decorationstyles.h"

namespace {
constexpr int kLineThickness = 3;
constexpr int kBoxFromLine = 10;
constexpr int kNewSide = 70;
} // namespace

DecorationFamily decorationFamily(int kind) {
    if (kind == 95 || kind == 96)
        return DecorationFamily::HorizontalLine;
    if (kind == 97 || kind == 98)
        return DecorationFamily::VerticalLine;
    return DecorationFamily::Box;
}

BevelProps bevelForKind(int kind) {
    BevelProps b;
    switch (kind) {
    case 93:
    case 94: b.Shape = TBevelShape::bsFrame; break;
    case 95:
    case 96: b.Shape = TBevelShape::bsTopLine; break;
    case 97:
    case 98: b.Shape = TBevelShape::bsLeftLine; break;
    // Kinds 91 and 92 land here together with unknown values. The range test below keeps an
    // unknown even kind such as 100 lowered.
    default: b.Shape = TBevelShape::bsBox; break;
    }
    // Odd kinds are sunken, even kinds raised.
    b.Style = (kind >= 91 && kind <= 98 && kind % 2 == 0) ? TBevelStyle::bsRaised
                                                          : TBevelStyle::bsLowered;
    return b;
}

QSize newDecorationSize(int kind) {
    switch (decorationFamily(kind)) {
    case DecorationFamily::HorizontalLine: return {kNewSide, kLineThickness};
    case DecorationFamily::VerticalLine: return {kLineThickness, kNewSide};
    default: return {kNewSide, kNewSide};
    }
}

QSize decorationSizeAfterChange(int oldKind, int newKind, const QSize& size) {
    const DecorationFamily from = decorationFamily(oldKind);
    const DecorationFamily to = decorationFamily(newKind);
    if (from == to)
        return size;
    QSize out = size;
    switch (to) {
    case DecorationFamily::Box:
        // Equal families returned above, so a source that is not a horizontal line must be a
        // vertical one.
        if (from == DecorationFamily::HorizontalLine)
            out.setHeight(kBoxFromLine);
        else
            out.setWidth(kBoxFromLine);
        break;
    case DecorationFamily::HorizontalLine:
        if (from == DecorationFamily::VerticalLine)
            out.setWidth(size.height());
        out.setHeight(kLineThickness);
        break;
    case DecorationFamily::VerticalLine:
        // The length moves to the other axis: 95 to 97 turns 70 x 3 into 3 x 70.
        if (from == DecorationFamily::HorizontalLine)
            out.setHeight(size.width());
        out.setWidth(kLineThickness);
        break;
    }
    return out;
}
