#pragma once
// Names and places of pasted and duplicated elements. A copy is named like its original with the
// next number of that name that no node holds yet, so messages that name elements can tell a
// copy from its original; a paste that would lie exactly over what is on the sheet is moved
// right and down until it is seen.
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <vector>

namespace storage {

// The original's name while no node in `taken` bears it; otherwise "QR: Визитка_5" →
// "QR: Визитка_6", the next number above every "QR: Визитка_N" in `taken`. A name without a
// number counts as number 1 of itself ("Логотип" → "Логотип_2").
QString copyName(const QString& original, const QSet<QString>& taken);

// Step of the paste offset in pixels, the same as a duplicate's.
constexpr int kCopyOffset = 10;

// The offset for pasted elements at `pasted`: (0, 0) when none of them lies exactly where an
// element of `present` does, else the first multiple of kCopyOffset right and down at which none
// does. A cut element pasted back returns to its place; copies pasted again make a staircase.
QPoint pasteOffset(const std::vector<QRect>& pasted, const std::vector<QRect>& present);

} // namespace storage
