#pragma once
// The eight decoration kinds (91..98): the bevel shape and style of each, the size a new one
// takes, and how an existing decoration is resized when it changes between the families
// (platform or frame, horizontal line, vertical line).
#include "platform/core/controlprops.h"

#include <QSize>

enum class DecorationFamily { Box, HorizontalLine, VerticalLine };

DecorationFamily decorationFamily(int kind);
// Shape and style of a decoration kind; a lowered box for any other value.
BevelProps bevelForKind(int kind);
// 70 x 70; horizontal lines 70 x 3, vertical lines 3 x 70.
QSize newDecorationSize(int kind);
// The size after a change from `oldKind` to `newKind`: a line keeps its length and becomes
// 3 px thick, a line that becomes a box gets 10 px across, a change within a family keeps it.
QSize decorationSizeAfterChange(int oldKind, int newKind, const QSize& size);
