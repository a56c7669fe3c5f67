/*
 * Paints the program's pictures from gradients, paths and rectangles, with no image files.
 * drawThemeBackground() picks three colours and leaves the painting to drawGradient().
 * drawAppIcon() lays a card on a tile and asks moduleAt() for each of the 21 x 21 cells whether it
 * is dark. drawAboutBanner() combines both results. Every call paints a new image, and no state is
 * kept between calls.
 */
#include "prefs/core/artwork.h"

#include "prefs/core/preferences.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

namespace {

// Colours of a vertical gradient: at the top edge, at 55 % of the height and at the bottom edge.
struct Palette3 {
    QColor top, middle, bottom;
};

QImage drawGradient(QSize size, const Palette3& p) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0.0, p.top);
    fill.setColorAt(0.55, p.middle);
    fill.setColorAt(1.0, p.bottom);
    painter.fillRect(image.rect(), fill);
    // Two soft light bands across the picture.
    const qreal w = size.width(), h = size.height();
    // Each band is the area from a wavy upper edge down to the bottom of the picture, so the
    // second lies over the first and the lower part is lightened twice. At height 104 the edges
    // start at y = 36.4 and 62.4; the white is about 15 % and 10 % opaque.
    for (int band = 0; band < 2; ++band) {
        QPainterPath path;
        const qreal y0 = h * (0.35 + 0.25 * band);
        path.moveTo(0, y0);
        path.cubicTo(w * 0.3, y0 - h * 0.35, w * 0.6, y0 + h * 0.35, w, y0 - h * 0.1);
        path.lineTo(w, h);
        path.lineTo(0, h);
        path.closeSubpath();
        painter.fillPath(path, QColor(255, 255, 255, band == 0 ? 38 : 26));
    }
    return image;
}

// A fixed 21 x 21 module pattern: three finder patterns and some data modules.
bool moduleAt(int row, int col) {
    // `d` is the distance in rings from the centre cell (3, 3): 0 and 1 form the dark core, 2 the
    // light ring, 3 the dark border. Cell (1, 3) has d = 2 and is light.
    auto finder = [](int r, int c) {
        const int d = std::max(std::abs(r - 3), std::abs(c - 3));
        return d != 2 && d <= 3;
    };
    if (row < 7 && col < 7)
        return finder(row, col);
    if (row < 7 && col > 13)
        return finder(row, col - 14);
    if (row > 13 && col < 7)
        return finder(row - 14, col);
    // The finder squares have returned already, so this test and the next catch only the light
    // cells that separate them from the rest, such as row 7 or column 13. They must come before
    // the timing test.
    if (row < 8 && (col < 8 || col > 12))
        return false;
    if (row > 12 && col < 8)
        return false;
    if (row == 6 || col == 6)
        return (row + col) % 2 == 0; // timing patterns
    // Plain arithmetic fills the rest; no text is encoded. Cell (10, 10) gives 280 % 5 = 0 and is
    // dark, cell (9, 8) gives 223 % 5 = 3 and is light.
    return ((row * 7 + col * 11 + row * col) % 5) < 2;
}

} // namespace

QImage drawThemeBackground(int theme) {
    const QSize size(kThemeBackgroundWidth, kThemeBackgroundHeight);
    switch (theme) {
    case kThemeModernBlue:
        return drawGradient(
            size, {QColor(0x1d, 0x4e, 0x8c), QColor(0x5b, 0x97, 0xd5), QColor(0xdc, 0xea, 0xf8)});
    case kThemeModernGray:
        return drawGradient(
            size, {QColor(0x4b, 0x50, 0x57), QColor(0x9b, 0xa1, 0xa8), QColor(0xe7, 0xe9, 0xeb)});
    default: return {};
    }
}

QImage drawAppIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the area outside the rounded tile is never painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0.0, QColor(0x2a, 0x6b, 0xb8));
    tile.setColorAt(1.0, QColor(0x14, 0x3c, 0x70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(0, 0, s, s).adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03),
                            s * 0.18, s * 0.18);
    const QRectF card(s * 0.17, s * 0.17, s * 0.66, s * 0.66);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, s * 0.05, s * 0.05);
    // The 21 modules take 86 % of the card, which leaves a white margin of 7 % on each side.
    const qreal module = card.width() * 0.86 / 21.0;
    const QPointF origin = card.topLeft() + QPointF(card.width() * 0.07, card.height() * 0.07);
    // Modules on whole pixels, so neighbours meet without seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QColor(0x10, 0x20, 0x38));
    // A module's right edge is computed exactly as its neighbour's left edge, so rounding leaves
    // neither gap nor overlap. For side 88 a module is about 2.38 pixels and the first edges are
    // 19, 21 and 24: widths of 2 and 3.
    auto edge = [&](qreal start, int index) { return qRound(start + index * module); };
    for (int row = 0; row < 21; ++row)
        for (int col = 0; col < 21; ++col)
            if (moduleAt(row, col)) {
                const int left = edge(origin.x(), col), top = edge(origin.y(), row);
                painter.fillRect(QRect(left, top, edge(origin.x(), col + 1) - left,
                                       edge(origin.y(), row + 1) - top),
                                 painter.brush());
            }
    return image;
}

QImage drawAboutBanner() {
    QImage banner = drawThemeBackground(kThemeModernBlue);
    QPainter painter(&banner);
    // 104 - 16 gives an icon of 88 pixels with 8 free above and below; its left edge is at (398 -
    // 88) / 2 = 155.
    const int side = kThemeBackgroundHeight - 16;
    painter.drawImage(QPoint((banner.width() - side) / 2, 8), drawAppIcon(side));
    return banner;
}
