/*
 * Works out press geometry for a printed sheet: crop marks around the cards, the mirroring of a
 * back side, and checks that a bleed or a back's size is usable. For the marks, each trim
 * rectangle is first grown into its bleed area, then every candidate mark is cut against all those
 * areas, so no mark is printed over artwork. The checks return an empty string for acceptable
 * input and a translated message otherwise. Nothing is kept between calls.
 */
#include "sheet/core/pressmarks.h"

#include "sheet/core/sheetunits.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// An interval along a mark's own axis, with from not above to.
struct Span {
    double from;
    double to;
};

// `span` without the parts inside `cut`.
std::vector<Span> withoutSpan(const std::vector<Span>& spans, Span cut) {
    std::vector<Span> out;
    for (const Span& s : spans) {
        // A cut that merely touches an end removes nothing. Otherwise up to two pieces survive: 0
        // to 10 cut by 4 to 6 leaves 0 to 4 and 6 to 10.
        if (cut.to <= s.from || cut.from >= s.to) {
            out.push_back(s);
            continue;
        }
        if (s.from < cut.from)
            out.push_back({s.from, cut.from});
        if (cut.to < s.to)
            out.push_back({cut.to, s.to});
    }
    return out;
}

// The parts of an axis-parallel mark outside every bleed area (closed rectangles, so that a
// mark on a bleed area's edge counts as inside it).
void addVisibleParts(std::vector<QLineF>& out, const QLineF& mark,
                     const std::vector<QRectF>& bleeds) {
    const bool horizontal = mark.y1() == mark.y2();
    // Marks pointing left or up run towards smaller coordinates, so the ends are sorted before
    // cutting.
    std::vector<Span> spans{horizontal ? Span{std::min(mark.x1(), mark.x2()),
                                              std::max(mark.x1(), mark.x2())}
                                       : Span{std::min(mark.y1(), mark.y2()),
                                              std::max(mark.y1(), mark.y2())}};
    for (const QRectF& b : bleeds) {
        const double across = horizontal ? mark.y1() : mark.x1();
        const double lo = horizontal ? b.top() : b.left();
        const double hi = horizontal ? b.bottom() : b.right();
        if (across < lo || across > hi)
            continue;
        spans = horizontal ? withoutSpan(spans, {b.left(), b.right()})
                           : withoutSpan(spans, {b.top(), b.bottom()});
    }
    for (const Span& s : spans)
        if (s.to > s.from)
            out.push_back(horizontal ? QLineF(s.from, mark.y1(), s.to, mark.y1())
                                     : QLineF(mark.x1(), s.from, mark.x1(), s.to));
}

} // namespace

QString bleedProblem(double mm) {
    // The finite test rejects NaN and infinity; both limits are themselves allowed.
    if (std::isfinite(mm) && mm >= 0 && mm <= PressOptions::MaxBleedMm)
        return {};
    return QCoreApplication::translate("PressMarks",
                                       "Вылет под обрез %1 мм: допустимо от 0 до %2 мм.")
        .arg(QLocale().toString(mm))
        .arg(PressOptions::MaxBleedMm);
}

double mmToSheetPixels(double mm) {
    // Multiplying by the double first keeps the fraction even if the constant is an integer.
    return mm * PixelsPerCm / 10;
}

std::vector<QLineF> cropMarkLines(const std::vector<QRectF>& trims, QSizeF bleed, QSizeF gap,
                                  QSizeF length) {
    std::vector<QRectF> bleeds;
    bleeds.reserve(trims.size());
    for (const QRectF& t : trims)
        bleeds.push_back(t.adjusted(-bleed.width(), -bleed.height(), bleed.width(), bleed.height()));
    // Marks start beyond the card's own bleed plus the gap. With bleed 3, gap 2 and length 5, a
    // right edge at 100 gives a mark from 105 to 110; a neighbour trimmed at 110 has bleed from
    // 107, which shortens it to 105 to 107.
    const double nearX = bleed.width() + gap.width();
    const double nearY = bleed.height() + gap.height();
    std::vector<QLineF> lines;
    for (const QRectF& t : trims) {
        for (const double x : {t.left(), t.right()}) {
            const double out = x == t.left() ? -1 : 1; // outward along x
            for (const double y : {t.top(), t.bottom()}) {
                const double down = y == t.top() ? -1 : 1; // outward along y
                // On the horizontal trim line, beyond the side; on the vertical one, beyond the
                // top or bottom.
                addVisibleParts(lines,
                                QLineF(x + out * nearX, y, x + out * (nearX + length.width()), y),
                                bleeds);
                addVisibleParts(lines,
                                QLineF(x, y + down * nearY, x, y + down * (nearY + length.height())),
                                bleeds);
            }
        }
    }
    return lines;
}

QTransform backSideTransform(const QRectF& paper, DuplexFlip flip) {
    // Square paper counts as upright, its left and right sides being the long ones.
    const bool sidesAreLong = paper.height() >= paper.width();
    // Turned around a vertical edge, left and right swap; around a horizontal one, top and bottom.
    const bool aroundVertical = (flip == DuplexFlip::LongEdge) == sidesAreLong;
    // Mirroring about the centre maps the paper onto itself: for x from 0 to 210, 10 becomes 200.
    const QPointF c = paper.center();
    return aroundVertical ? QTransform(-1, 0, 0, 1, 2 * c.x(), 0)
                          : QTransform(1, 0, 0, -1, 0, 2 * c.y());
}

QString backSizeProblem(QSize front, QSize back, const QString& backName) {
    // One unit of difference per side is tolerated; width and height are compared separately, so a
    // back turned by 90 degrees is refused unless nearly square.
    if (std::abs(front.width() - back.width()) <= 1 && std::abs(front.height() - back.height()) <= 1)
        return {};
    const QLocale locale;
    return QCoreApplication::translate("PressMarks",
                                       "Оборот «%1» размером %2×%3 см не совпадает с лицом "
                                       "%4×%5 см: выберите оборот того же размера.")
        .arg(backName, cmText(back.width(), locale), cmText(back.height(), locale),
             cmText(front.width(), locale), cmText(front.height(), locale));
}
