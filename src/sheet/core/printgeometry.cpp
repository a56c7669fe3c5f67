#include "sheet/core/printgeometry.h"

#include "sheet/core/sheetunits.h"

namespace {

// The sample's page uses 2.65 where the printed page uses 2.54: the sample is drawn on a
// slightly smaller page than the real one. Kept as the print panel has always shown it.
constexpr double kSampleCmPerInch = 2.65;
constexpr double kCmPerInch = 2.54;

bool validPrinter(const PrinterPage& p) {
    return p.Pw > 0 && p.Ph > 0 && p.Dx > 0 && p.Dy > 0;
}

// `columns` x `rows` copies of `first`, side by side, columns outermost.
std::vector<QRect> tiledRects(const QRect& first, int columns, int rows) {
    std::vector<QRect> rects;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            rects.push_back(first.translated(i * first.width(), j * first.height()));
    return rects;
}

// One copy at (0, 0, w, h) of a picture of that size: fill modes 0, 2 and 3 of the sample.
void singleCopy(PreviewLayout& l, int w, int h) {
    l.PictureSize = QSize(w, h);
    l.Copies = {QRect(0, 0, w, h)};
}

void tiledCopies(PreviewLayout& l, int w, int h) {
    const int columns = w > 0 ? truncToInt((l.Shape2.width() - 4) / static_cast<double>(w)) : 0;
    const int rows = h > 0 ? truncToInt((l.Shape2.height() - 4) / static_cast<double>(h)) : 0;
    if (columns < 1 || rows < 1) {
        singleCopy(l, w, h);
        return;
    }
    l.PictureSize = QSize(w * columns, h * rows);
    l.Copies = tiledRects(QRect(0, 0, w, h), columns, rows);
    l.Image4.setSize(l.PictureSize);
}

} // namespace

PreviewLayout printPreviewLayout(const PrinterPage& printer, const PrintMarginsCm& margins,
                                 QSize sheetPicture, QSize sample, FillMode mode) {
    PreviewLayout l;
    l.OrientationItem = printer.Portrait ? 0 : 1;
    const QSize page = printer.Portrait ? QSize(120, 170) : QSize(170, 120);
    l.Shape1 = QRect(QPoint(truncToInt((sample.width() - page.width()) / 2.0),
                            truncToInt((sample.height() - page.height()) / 2.0)),
                     page);
    if (!validPrinter(printer))
        return l;
    const double pageW = printer.Pw * kSampleCmPerInch / printer.Dx;
    const double pageH = printer.Ph * kSampleCmPerInch / printer.Dy;
    const double s = printer.Portrait ? 170.0 / pageH : 170.0 / pageW;
    const int top = roundHalfEven(margins.Top * s);
    const int left = roundHalfEven(margins.Left * s);
    l.Shape2 = QRect(l.Shape1.left() + left, l.Shape1.top() + top,
                     l.Shape1.width() - left - roundHalfEven(margins.Right * s),
                     l.Shape1.height() - top - roundHalfEven(margins.Bottom * s));
    l.Image4 = l.Shape2;
    const int w = roundHalfEven((l.Shape1.width() / PixelsPerCm) * sheetPicture.width() / pageW);
    const int h = roundHalfEven((l.Shape1.height() / PixelsPerCm) * sheetPicture.height() / pageH);
    switch (mode) {
    case FillMode::Maximal: tiledCopies(l, w, h); break;
    case FillMode::Proportional:
        singleCopy(l, w, h);
        l.Stretch = l.Proportional = true;
        break;
    case FillMode::Stretched:
        singleCopy(l, w, h);
        l.Stretch = true;
        break;
    default: singleCopy(l, w, h); break;
    }
    return l;
}

std::vector<QRect> printSheetRects(const PrinterPage& printer, const PrintMarginsCm& margins,
                                   QSize sheetPicture, FillMode mode) {
    if (!validPrinter(printer) || sheetPicture.width() <= 0 || sheetPicture.height() <= 0)
        return {};
    const double availW = printer.Pw * kCmPerInch / printer.Dx - margins.Left - margins.Right;
    const double availH = printer.Ph * kCmPerInch / printer.Dy - margins.Top - margins.Bottom;
    const double sheetW = sheetPicture.width() / PixelsPerCm;
    const double sheetH = sheetPicture.height() / PixelsPerCm;
    const int sw = roundHalfEven(printer.Dx * sheetW / kCmPerInch);
    const int sh = roundHalfEven(printer.Dy * sheetH / kCmPerInch);
    const int lp = roundHalfEven(printer.Dx / kCmPerInch * margins.Left);
    const int tp = roundHalfEven(printer.Dy / kCmPerInch * margins.Top);
    std::vector<QRect> rects;
    switch (mode) {
    case FillMode::Maximal:
        rects = tiledRects(QRect(lp, tp, sw, sh), truncToInt(availW / sheetW),
                           truncToInt(availH / sheetH));
        break;
    case FillMode::Proportional:
        rects.emplace_back(lp, tp, roundHalfEven(sw * availW / sheetW),
                           roundHalfEven(sh * availW / sheetW));
        break;
    case FillMode::Stretched:
        rects.emplace_back(lp, tp, roundHalfEven(sw * availW / sheetW),
                           roundHalfEven(sh * availH / sheetH));
        break;
    default: rects.emplace_back(lp, tp, sw, sh); break;
    }
    return rects;
}
