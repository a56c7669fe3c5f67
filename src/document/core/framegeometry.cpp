/*
 * Computes selection frame rectangles from plain numbers, without touching widgets or keeping
 * state. The frame is derived from an element, moved or resized, and then turned back into the
 * element's rectangle, so both conversions must use the same margin. Moves are clamped to the
 * sheet, while some resize steps are refused outright.
 */
#include "document/core/framegeometry.h"

#include <algorithm>

QRect frameAround(const QRect& element) {
    return {element.x() - kFrameMargin, element.y() - kFrameMargin,
            element.width() + 2 * kFrameMargin, element.height() + 2 * kFrameMargin};
}

QRect elementInside(const QRect& frame) {
    return {frame.x() + kFrameMargin, frame.y() + kFrameMargin,
            std::max(frame.width() - 2 * kFrameMargin, 0),
            std::max(frame.height() - 2 * kFrameMargin, 0)};
}

QRect moveFrame(const QRect& frame, int dx, int dy, const QSize& sheet) {
    int left = frame.x() + dx;
    int top = frame.y() + dy;
    const int w = frame.width(), h = frame.height();
    // A 40 px wide frame at x = 10 moved by -60 would end at -10, so left becomes -35 and its
    // right edge stops at 5.
    if (left + w < kKeepOnSheet)
        left = kKeepOnSheet - w;
    if (top + h < kKeepOnSheet)
        top = kKeepOnSheet - h;
    if (left > sheet.width() - kKeepOnSheet)
        left = sheet.width() - kKeepOnSheet;
    if (top > sheet.height() - kKeepOnSheet)
        top = sheet.height() - kKeepOnSheet;
    return {left, top, w, h};
}

std::optional<QRect> resizeFrame(FrameHandle handle, const QRect& frame, int x, int y,
                                 const QSize& sheet) {
    int l = frame.x(), t = frame.y(), w = frame.width(), h = frame.height();
    const int sw = sheet.width(), sh = sheet.height();
    switch (handle) {
    case FrameHandle::TopLeft:
        if (l + w + x < kKeepOnSheet || t + h + y < kKeepOnSheet || l + x > sw - kKeepOnSheet ||
            t + y > sh - kKeepOnSheet)
            return std::nullopt;
        // Limiting x to the width stops the dragged edge at the opposite one. Adding x to the left
        // and taking it from the width keeps the right edge still.
        x = std::min(x, w);
        y = std::min(y, h);
        l += x, t += y, w -= x, h -= y;
        break;
    case FrameHandle::TopRight:
        // This corner is refused only when the top edge would go above the sheet.
        if (t + y < 0)
            return std::nullopt;
        x = std::max(x, -w);
        y = std::min(y, h);
        t += y, w += x, h -= y;
        break;
    case FrameHandle::BottomRight:
        w = std::max(w + x, 0);
        h = std::max(h + y, 0);
        break;
    case FrameHandle::BottomLeft:
        if (l + w + x < kKeepOnSheet || l + x > sw - kKeepOnSheet)
            return std::nullopt;
        x = std::min(x, w);
        l += x, w -= x;
        h = std::max(h + y, 0);
        break;
    }
    return QRect(l, t, w, h);
}

QPoint handlePosition(FrameHandle handle, const QRect& frame) {
    const int l = frame.x(), t = frame.y(), w = frame.width(), h = frame.height();
    switch (handle) {
    // The 7 px handle starts 6 px outside, so it overlaps the frame's corner pixel by one.
    case FrameHandle::TopLeft: return {l - 6, t - 6};
    case FrameHandle::TopRight: return {l + w - 1, t - 6};
    case FrameHandle::BottomRight: return {l + w - 1, t + h - 1};
    case FrameHandle::BottomLeft: return {l - 6, t + h - 1};
    }
    return {};
}

QRect groupBounds(const QList<QRect>& members, const QSize& sheet) {
    // The inverted start values let the first member inside the sheet set all four bounds.
    int left = sheet.width(), top = sheet.height(), right = 0, bottom = 0;
    for (const QRect& r : members) {
        left = std::min(left, r.x());
        top = std::min(top, r.y());
        right = std::max(right, r.x() + r.width());
        bottom = std::max(bottom, r.y() + r.height());
    }
    return {left, top, right - left, bottom - top};
}
