/*
 * Turns a product's grids into a label size, a count and flat lists; labelRects() and
 * labelFrames() both walk frames, then layouts, then labels, so the same index means the same
 * label in both.
 */
#include "sheet/core/labelproduct.h"

#include <algorithm>
#include <limits>

QSizeF LabelProduct::labelSize() const {
    return Frames.empty() ? QSizeF() : QSizeF(Frames.front().Width, Frames.front().Height);
}

// Counted wide: a crafted file's thousands of layouts would otherwise overflow to a small count
// that passes the reader's bound.
int LabelProduct::labelsPerSheet() const {
    qint64 n = 0;
    for (const LabelFrame& f : Frames)
        for (const LabelLayout& l : f.Layouts)
            n += qint64(l.Nx) * l.Ny;
    return int(std::min<qint64>(n, std::numeric_limits<int>::max()));
}

std::vector<QRectF> LabelProduct::labelRects() const {
    std::vector<QRectF> rects;
    rects.reserve(size_t(labelsPerSheet()));
    // Dx and Dy run from corner to corner, not across the gap: X0 = 18, Dx = 252 and Nx = 2 put
    // corners at x = 18 and 270.
    for (const LabelFrame& f : Frames)
        for (const LabelLayout& l : f.Layouts)
            for (int j = 0; j < l.Ny; ++j)
                for (int i = 0; i < l.Nx; ++i)
                    rects.emplace_back(l.X0 + i * l.Dx, l.Y0 + j * l.Dy, f.Width, f.Height);
    return rects;
}

std::vector<int> LabelProduct::labelFrames() const {
    std::vector<int> frames;
    for (size_t k = 0; k < Frames.size(); ++k)
        for (const LabelLayout& l : Frames[k].Layouts)
            frames.insert(frames.end(), size_t(l.Nx) * size_t(l.Ny), int(k));
    return frames;
}
