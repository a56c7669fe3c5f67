#pragma once
// The three parameters of a QR symbol (quiet zone, module size, quality) and their ranges, the
// quality levels and their names, and why a payload gives no symbol. Qt Core only: the command
// line uses them without the GUI libraries.
#include "platform/core/controlprops.h"

#include <QString>

// Ranges of the three parameters, as the parameter panel offers them.
constexpr int kQrMarginMin = 0, kQrMarginMax = 15;  // tb1, quiet zone in modules
constexpr int kQrModuleMin = 1, kQrModuleMax = 30;  // tb2, pixels per module
constexpr int kQrQualityMin = 1, kQrQualityMax = 4; // tb3, quality 1 low .. 4 high
// Standard parameters before any settings are read.
constexpr int kQrDefaultMargin = 4, kQrDefaultModule = 3, kQrDefaultQuality = 1;

// Quality tb3 (clamped to 1..4, as a damaged file may hold anything) as the encoder's level index
// 0..3 (L, M, Q, H) and the name the parameter panel shows, e.g. "(низкое)".
int qrLevelIndex(int tb3);
QString qrQualityName(int tb3);
// Most payload bytes a symbol holds at a level index.
int qrCapacityBytes(int levelIndex);

// Why the payload of `fields` gives no symbol (empty, or too long at its quality).
QString qrUndrawableReason(const QrFields& fields);
