#include "sheet/core/rulers.h"

#include "sheet/core/sheetunits.h"

#include <QString>
#include <array>
#include <cmath>

namespace {

constexpr QRgb kRulerBack = 0xFFF4F4F0;
constexpr QRgb kRulerInk = 0xFF303030;

// Digits 0-9 in a 3 x 5 cell, one row per element, bit 2 the leftmost column.
constexpr std::array<std::array<unsigned char, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};
constexpr int kDigitScale = 2; // each font pixel is 2 x 2 picture pixels
constexpr int kDigitAdvance = 4 * kDigitScale;

// Plots in ruler coordinates: `along` runs with the ruler, `across` from the edge that faces
// the sheet. Horizontal rulers face the sheet with their bottom, vertical ones with their right.
class RulerCanvas {
  public:
    RulerCanvas(bool horizontal, int length)
        : horizontal_(horizontal),
          image_(horizontal ? QSize(length, RulerBreadth) : QSize(RulerBreadth, length),
                 QImage::Format_RGB32) {
        image_.fill(kRulerBack);
    }
    void plot(int along, int across) {
        const int edge = RulerBreadth - 1 - across;
        const int x = horizontal_ ? along : edge;
        const int y = horizontal_ ? edge : along;
        if (image_.rect().contains(x, y))
            image_.setPixel(x, y, kRulerInk);
    }
    void mark(int along, int length) {
        for (int a = 0; a < length; ++a)
            plot(along, a);
    }
    // A number whose first digit starts `along` + 2, its digits upright and read left to right
    // on the horizontal ruler, bottom to top on the vertical one.
    void number(int along, int value) {
        const QString text = QString::number(value);
        for (int i = 0; i < text.size(); ++i)
            digit(along + 2 + i * kDigitAdvance, text.at(i).digitValue());
    }
    QImage take() { return std::move(image_); }

  private:
    void digit(int along, int d) {
        // Row r (top to bottom) and column c (left to right) of the upright glyph. The glyph's
        // top faces away from the sheet on the horizontal ruler; on the vertical ruler it is
        // turned a quarter to the right, so it reads top to bottom with its top toward the sheet.
        constexpr int far = RulerBreadth - 2;
        constexpr int near = far - 5 * kDigitScale + 1;
        for (int r = 0; r < 5 * kDigitScale; ++r)
            for (int c = 0; c < 3 * kDigitScale; ++c)
                if (kDigits[d][r / kDigitScale] & (4 >> (c / kDigitScale)))
                    plot(along + c, horizontal_ ? far - r : near + r);
    }
    bool horizontal_;
    QImage image_;
};

QImage drawRuler(bool horizontal, double scale) {
    const int length = rulerLength(scale);
    RulerCanvas canvas(horizontal, length);
    const int mm = static_cast<int>(PixelsPerCm) / 10;
    const int cmPixels = static_cast<int>(PixelsPerCm);
    const bool mmMarks = mm * scale >= 3;
    const int numberEvery = rulerNumberEvery(scale);
    for (int sheetPos = 0;; sheetPos += mm) {
        const int pos = int(std::lround(sheetPos * scale));
        if (pos >= length)
            break;
        const bool cm = sheetPos % cmPixels == 0;
        const bool halfCm = sheetPos % (5 * mm) == 0;
        if (!cm && !halfCm && !mmMarks)
            continue;
        canvas.mark(pos, cm ? RulerCmMark : halfCm ? RulerHalfCmMark : RulerMmMark);
        if (cm && (sheetPos / cmPixels) % numberEvery == 0)
            canvas.number(pos, sheetPos / cmPixels);
    }
    return canvas.take();
}

} // namespace

int rulerLength(double scale) {
    return int(std::lround(RulerLength * scale));
}

int rulerNumberEvery(double scale) {
    // Room for the widest number of the ruler (three digits) and its lead-in on both sides.
    const double room = 3 * kDigitAdvance + 4;
    for (int every : {1, 2, 5, 10})
        if (every * PixelsPerCm * scale >= room)
            return every;
    return 20;
}

QImage horizontalRuler(double scale) {
    return drawRuler(true, scale);
}
QImage verticalRuler(double scale) {
    return drawRuler(false, scale);
}
