#include "sheet/core/printgeometry.h"

#include "sheet/core/sheetunits.h"

#include <algorithm>

namespace {

constexpr double kCmPerInch = 2.54;
// A copy still counts as fitting when it overshoots the area inside the margins by at most
// this much (0.1 mm): a paper size rounded to whole points (A4 is 595 pt, 20.99 cm, wide) must
// not lose a column of cards that fit exactly in the nominal paper.
constexpr double kFitToleranceCm = 0.01;
// The long side of the sample's page, in pixels of the print panel.
constexpr int kSampleLongSide = 170;

bool validPrinter(const PrinterPage& p) {
    return p.Pw > 0 && p.Ph > 0 && p.Dx > 0 && p.Dy > 0;
}

// A size in centimetres as whole printer pixels.
QSize printerSize(const PrinterPage& p, double widthCm, double heightCm) {
    return {roundHalfEven(p.Dx * widthCm / kCmPerInch),
            roundHalfEven(p.Dy * heightCm / kCmPerInch)};
}

// `columns` x `rows` copies of `first`, side by side, columns outermost.
std::vector<QRect> tiledRects(const QRect& first, int columns, int rows) {
    std::vector<QRect> rects;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            rects.push_back(first.translated(i * first.width(), j * first.height()));
    return rects;
}

} // namespace

std::vector<QRect> printSheetRects(const PrinterPage& printer, const PrintMarginsCm& margins,
                                   QSize sheetPicture, FillMode mode, double bleedCm) {
    if (!validPrinter(printer) || sheetPicture.width() <= 0 || sheetPicture.height() <= 0)
        return {};
    bleedCm = std::max(bleedCm, 0.0);
    // The room of the bleeds is taken from the margins' inside; copies keep it between them.
    const double availW =
        printer.Pw * kCmPerInch / printer.Dx - margins.Left - margins.Right - 2 * bleedCm;
    const double availH =
        printer.Ph * kCmPerInch / printer.Dy - margins.Top - margins.Bottom - 2 * bleedCm;
    // A copy still fits when it overshoots by up to 0.1 mm and one printer pixel more: the
    // printable area is the paper rounded to whole printer pixels, so two A6 copies fill an A4
    // page that is 1/1200 inch narrower than 21 cm.
    const double slackW = kCmPerInch / printer.Dx + kFitToleranceCm;
    const double slackH = kCmPerInch / printer.Dy + kFitToleranceCm;
    const double sheetW = sheetPicture.width() / PixelsPerCm;
    const double sheetH = sheetPicture.height() / PixelsPerCm;
    const QRect realSize(QPoint(roundHalfEven(printer.Dx / kCmPerInch * (margins.Left + bleedCm)),
                                roundHalfEven(printer.Dy / kCmPerInch * (margins.Top + bleedCm))),
                         printerSize(printer, sheetW, sheetH));
    switch (mode) {
    case FillMode::Maximal: {
        // n copies take n sheets and n - 1 gutters of two bleeds.
        const double gutter = 2 * bleedCm;
        const int columns =
            std::max(truncToInt((availW + gutter + slackW) / (sheetW + gutter)), 0);
        const int rows = std::max(truncToInt((availH + gutter + slackH) / (sheetH + gutter)), 0);
        if (columns < 1 || rows < 1)
            return {realSize};
        if (bleedCm == 0)
            return tiledRects(realSize, columns, rows);
        // Each copy at its own place counted from the margins, so that the block of copies keeps
        // its size however many there are; copies stay their whole-pixel size.
        std::vector<QRect> rects;
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j)
                rects.push_back(QRect(
                    QPoint(roundHalfEven(printer.Dx / kCmPerInch *
                                         (margins.Left + bleedCm + i * (sheetW + gutter))),
                           roundHalfEven(printer.Dy / kCmPerInch *
                                         (margins.Top + bleedCm + j * (sheetH + gutter)))),
                    realSize.size()));
        return rects;
    }
    case FillMode::Proportional: {
        // The larger factor that keeps the copy inside the margins both ways.
        const double factor = std::max(std::min(availW / sheetW, availH / sheetH), 0.0);
        return {QRect(realSize.topLeft(), printerSize(printer, sheetW * factor, sheetH * factor))};
    }
    case FillMode::Stretched:
        return {QRect(realSize.topLeft(),
                      printerSize(printer, std::max(availW, 0.0), std::max(availH, 0.0)))};
    default: return {realSize};
    }
}

PreviewLayout printPreviewLayout(const PrinterPage& printer, const PrintMarginsCm& margins,
                                 QSize sheetPicture, QSize sample, FillMode mode,
                                 double bleedCm) {
    PreviewLayout l;
    l.OrientationItem = printer.Portrait ? 0 : 1;
    QSize page = printer.Portrait ? QSize(120, kSampleLongSide) : QSize(kSampleLongSide, 120);
    double s = 0; // sample pixels per centimetre
    if (validPrinter(printer)) {
        const double pageW = printer.Pw * kCmPerInch / printer.Dx;
        const double pageH = printer.Ph * kCmPerInch / printer.Dy;
        s = kSampleLongSide / std::max(pageW, pageH);
        page = QSize(std::max(roundHalfEven(pageW * s), 1), std::max(roundHalfEven(pageH * s), 1));
    }
    l.Shape1 = QRect(QPoint(truncToInt((sample.width() - page.width()) / 2.0),
                            truncToInt((sample.height() - page.height()) / 2.0)),
                     page);
    const int top = roundHalfEven(margins.Top * s);
    const int left = roundHalfEven(margins.Left * s);
    l.Shape2 = QRect(l.Shape1.left() + left, l.Shape1.top() + top,
                     l.Shape1.width() - left - roundHalfEven(margins.Right * s),
                     l.Shape1.height() - top - roundHalfEven(margins.Bottom * s));
    l.Image4 = l.Shape1;
    // The printed copies, from printer pixels to the sample's pixels.
    for (const QRect& r : printSheetRects(printer, margins, sheetPicture, mode, bleedCm)) {
        const double kx = s * kCmPerInch / printer.Dx;
        const double ky = s * kCmPerInch / printer.Dy;
        l.Copies.emplace_back(r.x() * kx, r.y() * ky, r.width() * kx, r.height() * ky);
    }
    return l;
}
