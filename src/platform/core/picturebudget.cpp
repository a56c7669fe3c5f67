/*
 * Scales picture sizes down to a pixel budget, keeping proportions as far as whole pixels allow.
 * The other functions end in fitToPixels, after capping the size at the native one or splitting
 * the budget by pixel count.
 */
#include "platform/core/picturebudget.h"

#include <algorithm>
#include <cmath>

qint64 pixelCount(const QSize& size) {
    return size.isEmpty() ? 0 : qint64(size.width()) * size.height();
}

QSize fitToPixels(const QSize& size, qint64 budget) {
    const QSize s = size.expandedTo(QSize(1, 1));
    const qint64 pixels = pixelCount(s);
    if (pixels <= budget)
        return s;
    budget = std::max<qint64>(budget, 1);
    // The root spreads the cut over both sides: 400 x 100 at budget 10000 gives 0.5, so 200 x 50.
    const double f = std::sqrt(double(budget) / double(pixels));
    // Rounded down (a hair above exact products, which floating point may land just below),
    // then trimmed where a side kept at 1 pixel leaves the other too long.
    int w = std::max(1, int(std::floor(s.width() * f + 1e-6)));
    int h = std::max(1, int(std::floor(s.height() * f + 1e-6)));
    // 1000 x 1 at budget 10 comes here as 100 x 1 and leaves as 10 x 1.
    while (qint64(w) * h > budget) {
        if (w >= h)
            w = std::max(1, int(budget / h));
        else
            h = std::max(1, int(budget / w));
    }
    return QSize(w, h);
}

QSize decodeSize(const QSize& native, const QSize& shown, qint64 budget) {
    const QSize wanted = shown.isValid() ? shown.boundedTo(native) : native;
    return fitToPixels(wanted, budget);
}

std::vector<QSize> shareBudget(const std::vector<QSize>& wanted, qint64 budget) {
    qint64 total = 0;
    for (const QSize& s : wanted)
        total += pixelCount(s.expandedTo(QSize(1, 1)));
    std::vector<QSize> out;
    out.reserve(wanted.size());
    const double f = total > budget ? double(budget) / double(total) : 1.0;
    for (const QSize& s : wanted) {
        const QSize one = s.expandedTo(QSize(1, 1));
        out.push_back(fitToPixels(one, qint64(double(pixelCount(one)) * f)));
    }
    return out;
}
