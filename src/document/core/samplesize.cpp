/*
 * Fits an element's size into the sample box with one scale factor for both sides.
 */
#include "document/core/samplesize.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kThinnest = 3;
}

QSize sampleSize(const QSize& element, const QSize& box) {
    const int w = std::max(element.width(), 0);
    const int h = std::max(element.height(), 0);
    if (w == 0 || h == 0 || (w <= box.width() && h <= box.height()))
        return {std::min(w, box.width()), std::min(h, box.height())};
    const double f = std::min(double(box.width()) / w, double(box.height()) / h);
    // A 300 x 3 line in a 100 x 50 box has f = 1/3, giving 100 x 3 instead of 100 x 1.
    auto side = [f](int s) { return std::max(int(std::lround(s * f)), std::min(s, kThinnest)); };
    return {side(w), side(h)};
}
