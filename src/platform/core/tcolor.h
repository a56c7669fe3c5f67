#pragma once
// Colours as the project files and the document logic keep them: 32-bit values 0x00BBGGRR
// (low byte red). Values with the top bit set name system colours; two special values stand
// for "no colour" and "the control's default colour".
#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clSystemBase = static_cast<TColor>(0x80000000u);
constexpr TColor clBtnFace = clSystemBase | 15;
constexpr TColor clMenuBar = clSystemBase | 30;

// Plain RGB colour of an 0x00BBGGRR value (system and special values resolved by resolveColor).
QColor rgbColor(TColor c);
TColor fromQColor(const QColor& c);
// The colour to paint with: system colours come from the application palette, clDefault and
// clNone give `fallback`.
QColor resolveColor(TColor c, const QColor& fallback);

// Standard identifiers ("clRed", "clBtnFace", ...) used by the component stream.
std::optional<QString> colorIdent(TColor c);
std::optional<TColor> colorFromIdent(const QString& ident);
