#pragma once
// The rectangle that holds every element of the project, and the margin and trimming
// arithmetic built on it. All values are sheet pixels.
#include <QRect>
#include <QSize>
#include <span>

struct ContentBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;  // largest left + width
    int Bottom = 0; // largest top + height
    bool operator==(const ContentBox&) const = default;
};

// Distances between the content and the sheet's edges; negative when content lies outside.
struct SheetMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const SheetMargins&) const = default;
};

// What applying margins does: every element moves by `Shift`, the sheet takes `Size`.
struct MarginPlan {
    QPoint Shift;
    QSize Size;
    bool operator==(const MarginPlan&) const = default;
};

// `elements` are the bounds of every element control, hidden ones included. Without any
// element the box is the whole sheet (0, 0, W, H).
ContentBox computeContentBox(std::span<const QRect> elements, QSize sheet);
SheetMargins marginsOf(const ContentBox& box, QSize sheet);
// Moves the content so that its distances to the edges become `wanted` and sizes the sheet
// around it (kept within 0 .. MaxSheetPixels). Trimming is all four margins zero.
MarginPlan planMargins(const ContentBox& box, const SheetMargins& wanted);
