/*
 * Converts font heights between pixels and points, and steps them in whole points.
 */
#include "document/core/fontsize.h"

#include <algorithm>
#include <cmath>

int fontPoints(int fontHeight) {
    if (fontHeight == 0)
        return kDefaultFontPoints;
    return std::max(1, int(std::lround(std::abs(fontHeight) * 72.0 / 96.0)));
}

int fontHeightForPoints(int points) { return -int(std::lround(points * 96.0 / 72.0)); }

int steppedFontHeight(int fontHeight, int elementHeight, int frameHeight) {
    // Element 20 and frame 30 give d = -6, so height -12 (9 points) becomes 10 points, stored as
    // -13.
    const int d = elementHeight - frameHeight + 4;
    if (d == 0)
        return fontHeight;
    const int points = fontPoints(fontHeight) + (d < 0 ? 1 : -1);
    return fontHeightForPoints(std::max(points, 1));
}
