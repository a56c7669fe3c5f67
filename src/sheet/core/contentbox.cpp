/*
 * Finds the box around all elements and turns it into margins or into the shift and sheet size
 * that give wanted margins.
 */
#include "sheet/core/contentbox.h"

#include "sheet/core/sheetunits.h"

#include <algorithm>

ContentBox computeContentBox(std::span<const QRect> elements, QSize sheet) {
    if (elements.empty())
        return {0, 0, sheet.width(), sheet.height()};
    const QRect& first = elements.front();
    // Right and Bottom are one past the last pixel, unlike QRect::right(), so Right minus Left is
    // the width.
    ContentBox box{first.x(), first.y(), first.x() + first.width(), first.y() + first.height()};
    for (const QRect& r : elements.subspan(1)) {
        box.Left = std::min(box.Left, r.x());
        box.Top = std::min(box.Top, r.y());
        box.Right = std::max(box.Right, r.x() + r.width());
        box.Bottom = std::max(box.Bottom, r.y() + r.height());
    }
    return box;
}

SheetMargins marginsOf(const ContentBox& box, QSize sheet) {
    return {box.Left, box.Top, sheet.width() - box.Right, sheet.height() - box.Bottom};
}

MarginPlan planMargins(const ContentBox& box, const SheetMargins& wanted) {
    // 64-bit sums: huge margins must clamp, not overflow.
    const long long w = static_cast<long long>(box.Right) - box.Left + wanted.Left + wanted.Right;
    const long long h = static_cast<long long>(box.Bottom) - box.Top + wanted.Top + wanted.Bottom;
    const auto side = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, 0, MaxSheetPixels));
    };
    // Example: content from 10 to 110 with wanted side margins of 5 shifts by -5 and gets a width
    // of 100 + 5 + 5 = 110.
    return {QPoint(wanted.Left - box.Left, wanted.Top - box.Top), QSize(side(w), side(h))};
}
