#pragma once
// Font sizes of text elements. The stored font height is in pixels (negative: character height)
// at 96 dots per inch; the user steps the size in points.
constexpr int kDefaultFontPoints = 9;

int fontPoints(int fontHeight);
int fontHeightForPoints(int points);
// One step of the frame drag: a frame higher than the element plus 4 px grows the font by one
// point, a lower one shrinks it by one (never below 1 point); an equal one keeps it.
int steppedFontHeight(int fontHeight, int elementHeight, int frameHeight);
