#pragma once
// Arithmetic of the selection frame, kept apart from the mouse handlers so that each rule is
// one function with its limits stated once. Rectangles are in sheet pixels; `sheet` is the
// sheet's size.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

enum class FrameHandle { TopLeft, TopRight, BottomRight, BottomLeft };

// Side of a handle circle and the frame's margin around its element.
constexpr int kHandleSize = 7;
constexpr int kFrameMargin = 2;
// How much of a moved frame always stays on the sheet.
constexpr int kKeepOnSheet = 5;

// The frame around an element: 2 px outside it on every side.
QRect frameAround(const QRect& element);
// The element inside a frame: 2 px inside on every side, never negative in size.
QRect elementInside(const QRect& frame);

// Moves the frame by (dx, dy), keeping at least 5 px of it on the sheet.
QRect moveFrame(const QRect& frame, int dx, int dy, const QSize& sheet);

// One step of a handle drag: the handle's top-left corner goes to (x, y), given inside the
// handle. Returns nothing when the step is refused. The step is clamped so that the frame's
// width and height never go below zero.
std::optional<QRect> resizeFrame(FrameHandle handle, const QRect& frame, int x, int y,
                                 const QSize& sheet);

// Top-left corner of a handle for a frame.
QPoint handlePosition(FrameHandle handle, const QRect& frame);

// Bounds of a group: the union of its members' rectangles, as left, top, right, bottom packed
// into a QRect (x, y, right - left, bottom - top). With no members the bounds stay inverted:
// left = sheet width, top = sheet height, right = bottom = 0.
QRect groupBounds(const QList<QRect>& members, const QSize& sheet);
