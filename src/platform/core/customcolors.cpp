/*
 * Keeps the palette as text entries and parses the whole list anew on each call for colour values.
 */
#include "platform/core/customcolors.h"

#include <QByteArray>

const std::array<const char*, kCustomColorCount>& customColorEntries() {
    // The sixteen colours of the classic palette, then money green, sky blue, cream and medium
    // grey.
    static constexpr std::array<const char*, kCustomColorCount> entries = {
        "ColorA=000000", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
        "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
        "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
        "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0"};
    return entries;
}

std::array<TColor, kCustomColorCount> customColors() {
    std::array<TColor, kCustomColorCount> colours{};
    for (int i = 0; i < kCustomColorCount; ++i) {
        const QByteArray entry(customColorEntries()[size_t(i)]);
        // The digits already stand in TColor's byte order, so nothing is swapped: "ColorJ=0000FF"
        // gives 0x0000FF, pure red. Without a '=' indexOf gives -1, and mid(0) would parse the
        // whole entry.
        colours[size_t(i)] = TColor(entry.mid(entry.indexOf('=') + 1).toUInt(nullptr, 16));
    }
    return colours;
}
