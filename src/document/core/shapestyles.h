#pragma once
// The figures, fill patterns and outline styles of shape elements, looked up from the codes the
// shape menus carry: an element kind picks the figure, a pattern or outline item's image index
// picks the brush or pen style.
#include "platform/core/controlprops.h"

#include <optional>

// Figure of a shape kind (61..69); stRectangle for any other value.
TShapeType shapeTypeForKind(int kind);
// Brush style of a fill pattern item (image index 77..84); nothing outside that range.
std::optional<TBrushStyle> brushStyleForPattern(int imageIndex);
// Pen style of an outline item (image index 85..90); nothing outside that range.
std::optional<TPenStyle> penStyleForOutline(int imageIndex);
