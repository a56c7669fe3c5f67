/*
 * Places one rectangle beside another, or below it, when the preferred spot overlaps it.
 */
#include "sheet/core/toolplacement.h"

#include <algorithm>

QRect placeClearOf(const QRect& area, const QRect& avoid, const QRect& preferred, int minimumWidth,
                   int gap) {
    if (avoid.isEmpty() || !preferred.intersects(avoid))
        return preferred;
    const int leftRoom = avoid.left() - area.left() - 2 * gap;
    // The gap is kept at both ends: with the area ending at 999, `avoid` at 499 and a gap of 10,
    // the room is 480, and a window that wide starts at 510 and ends at 989.
    const int rightRoom = area.right() - avoid.right() - 2 * gap;
    const int room = std::max(leftRoom, rightRoom);
    if (room >= minimumWidth) {
        const int width = std::min(preferred.width(), room);
        const int x = leftRoom >= rightRoom ? avoid.left() - gap - width : avoid.right() + 1 + gap;
        return {x, preferred.top(), width, preferred.height()};
    }
    const int below = avoid.bottom() + 1 + gap;
    if (below + preferred.height() <= area.bottom() + 1)
        return {preferred.left(), below, preferred.width(), preferred.height()};
    return preferred;
}
