#pragma once
// How many picture pixels the editor keeps decoded, and at which size a picture is decoded.
// A picture is decoded at the size at which it is shown, never above its own size; the pictures
// of a project together stay within kPicturePixelBudget. Outputs (a picture file, a printed page)
// hold at most kOutputPixelBudget pixels in one picture at a time. These bounds keep a small
// crafted file from making the editor allocate gigabytes.
#include <QSize>
#include <QtGlobal>
#include <vector>

// Decoded pixels of all pictures of one project (128 MB as 32-bit pixels).
inline constexpr qint64 kPicturePixelBudget = 32'000'000;
// What a picture may still take when the others have used the budget up, so it still shows.
inline constexpr qint64 kPictureMinimumPixels = 1'000'000;
// Pixels of one output picture, and of one picture decoded for an output (320 MB).
inline constexpr qint64 kOutputPixelBudget = 80'000'000;
// Pictures whose own size is larger are refused before decoding (16384 x 16384).
inline constexpr qint64 kPictureSizeLimit = 268'435'456;
// Pixels of their own size that the pictures of one stream (a project, a checkpoint, the element
// clipboard) may have together. A decoder goes through every pixel of a picture whatever size
// it decodes it at, so this bounds the time reading takes: a few seconds at most.
inline constexpr qint64 kPictureWorkPixels = 640'000'000;
// Memory the picture one decoder allocates may take (a picture read at full size, or at the
// size a JPEG decoder scales to); beyond it the picture is refused.
inline constexpr int kDecodeAllocationMegabytes = 256;

// Width times height; 0 for an empty size.
qint64 pixelCount(const QSize& size);
// `size` scaled by one factor in both directions so that it holds at most `budget` pixels;
// unchanged when it already does. Never smaller than 1 x 1.
QSize fitToPixels(const QSize& size, qint64 budget);
// The size at which a picture of `native` size shown at `shown` is decoded: each side at most
// the native one and at least 1, then fitted to `budget`. An invalid `shown` asks for the native
// size.
QSize decodeSize(const QSize& native, const QSize& shown, qint64 budget);
// Shares `budget` among pictures that want `wanted` sizes: when together they want more, each
// is scaled down by the same factor.
std::vector<QSize> shareBudget(const std::vector<QSize>& wanted, qint64 budget);
