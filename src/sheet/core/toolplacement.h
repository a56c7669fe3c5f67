#pragma once
// Where a tool window opens inside the editor's frame without covering another tool window that
// is open at the same time.
#include <QRect>

// The place for a window that prefers `preferred` (its top-left and size) inside `area`. When it
// would cover `avoid` (an empty rectangle covers nothing), it moves to the side of `avoid` with
// more room, `gap` pixels away, keeping its top and narrowing down to `minimumWidth` when the
// room is smaller than its width. Without room on either side it goes below `avoid` when that
// fits, and stays where it preferred otherwise.
QRect placeClearOf(const QRect& area, const QRect& avoid, const QRect& preferred, int minimumWidth,
                   int gap);
