#pragma once
// The custom colours that the colour dialog offers besides its basic ones, as the main window's
// form lists them: "ColorA=000000" to "ColorT=A4A0A0", each an 0x00BBGGRR value in hexadecimal.
#include "platform/core/tcolor.h"

#include <array>

inline constexpr int kCustomColorCount = 20;

// The form's list, in order A to T.
const std::array<const char*, kCustomColorCount>& customColorEntries();
// The colours of the list, in the same order.
std::array<TColor, kCustomColorCount> customColors();
