/*
 * Translates menu codes into figure, brush and pen styles through three tables that share one
 * bounds-checked lookup. A code's position in its table is its only link to a style, so reordering
 * entries or inserting one in the middle changes what existing codes mean.
 */
#include "document/core/shapestyles.h"

#include <array>

namespace {

// Indexed by kind - 61.
constexpr std::array kFigures = {
    TShapeType::stEllipse,   TShapeType::stCircle,    TShapeType::stSquare,
    TShapeType::stRectangle, TShapeType::stRoundRect, TShapeType::stSquaredDiamond,
    TShapeType::stDiamond,   TShapeType::stTriangle,  TShapeType::stRoundSquare};

// Indexed by image index - 77.
constexpr std::array kPatterns = {TBrushStyle::bsSolid,      TBrushStyle::bsBDiagonal,
                                  TBrushStyle::bsClear,      TBrushStyle::bsCross,
                                  TBrushStyle::bsDiagCross,  TBrushStyle::bsFDiagonal,
                                  TBrushStyle::bsHorizontal, TBrushStyle::bsVertical};

// Indexed by image index - 85.
constexpr std::array kOutlines = {TPenStyle::psClear,      TPenStyle::psDash, TPenStyle::psDashDot,
                                  TPenStyle::psDashDotDot, TPenStyle::psDot,  TPenStyle::psSolid};

template <class Table>
auto lookup(const Table& table, int first, int code) -> std::optional<typename Table::value_type> {
    // With first = 77, code 79 gives index 2, which is bsClear; 76 gives -1 and is rejected before
    // the cast to an unsigned index.
    const int i = code - first;
    if (i < 0 || i >= int(table.size()))
        return std::nullopt;
    return table[std::size_t(i)];
}

} // namespace

TShapeType shapeTypeForKind(int kind) {
    return lookup(kFigures, 61, kind).value_or(TShapeType::stRectangle);
}

// An empty result means no such pattern, which differs from bsClear, a real style.
std::optional<TBrushStyle> brushStyleForPattern(int imageIndex) {
    return lookup(kPatterns, 77, imageIndex);
}

std::optional<TPenStyle> penStyleForOutline(int imageIndex) {
    return lookup(kOutlines, 85, imageIndex);
}
