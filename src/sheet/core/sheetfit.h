#pragma once
// Which elements a smaller sheet leaves out: output and printing draw the sheet only, so an
// element that reaches past an edge is cut or lost there. The editor says so when the sheet
// shrinks.
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// How many of `bounds` (sheet pixels) do not lie wholly on a sheet of `sheet`.
int countOutsideSheet(const std::vector<QRect>& bounds, const QSize& sheet);
// The status-bar text for `count` such elements: "Вне листа: 2"; empty for 0.
QString outsideStatusText(int count);
// The assistant's hint for `count` such elements; empty for 0.
QString outsideHintText(int count);
