#include "qr/core/qrpaint.h"

#include "platform/core/painters.h"
#include "qr/core/qrsymbol.h"

#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

QImage qrTransparentImage(const QImage& image, TColor background) {
    const QRgb key = rgbColor(background).rgb() & RGB_MASK;
    if (!image.colorTable().isEmpty()) {
        // Indexed pictures (the rendered symbols): only the colour table changes.
        QImage out = image;
        QList<QRgb> table = out.colorTable();
        for (QRgb& entry : table)
            if ((entry & RGB_MASK) == key)
                entry = qRgba(0, 0, 0, 0);
        out.setColorTable(table);
        return out;
    }
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return out;
}

namespace {

// Whether `cells` (one pixel per module) drawn `module` pixels per cell is the stored picture:
// same size, and the centre pixel of every module has the cell's colour.
bool sameSymbol(const QImage& cells, int module, const QImage& stored) {
    if (stored.size() != cells.size() * module)
        return false;
    for (int y = 0; y < cells.height(); ++y)
        for (int x = 0; x < cells.width(); ++x)
            if ((stored.pixel(x * module + module / 2, y * module + module / 2) ^
                 cells.pixel(x, y)) &
                RGB_MASK)
                return false;
    return true;
}

} // namespace

QImage qrCells(const QrImageProps& qr) {
    const QImage& stored = qr.Image.Picture.image();
    const QrFields& f = qr.Qr;
    if (const auto modules = encodeQrModules(f.tx1.toUtf8(), qrLevelIndex(f.tb3))) {
        const QImage cells =
            drawQrModules(*modules, std::clamp(f.tb1, kQrMarginMin, kQrMarginMax), 1, f.fcl, f.bcl);
        if (sameSymbol(cells, std::clamp(f.tb2, kQrModuleMin, kQrModuleMax), stored))
            return cells;
    }
    return stored;
}

namespace {

// The colour of most cells.
QRgb commonColour(const QImage& rgb) {
    std::map<QRgb, qsizetype> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] & RGB_MASK];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Edges of `count` parts of [from, from + length) on whole device pixels. On a device of pixels
// each edge is rounded, so parts differ by one pixel at most. In a document every part is the
// same whole number of units, centred on the span: a printer whose resolution is a multiple of
// the document's draws every module alike, with edges on its own pixels.
std::vector<int> snappedEdges(double from, double length, int count, bool uniform) {
    std::vector<int> edges(size_t(count) + 1);
    if (uniform) {
        const int part = std::max(qRound(length / count), 1);
        const int start = qRound(from + (length - double(part) * count) / 2);
        for (int i = 0; i <= count; ++i)
            edges[size_t(i)] = start + i * part;
    } else {
        for (int i = 0; i <= count; ++i)
            edges[size_t(i)] = qRound(from + i * length / count);
    }
    return edges;
}

// Where the grid of whole units of the document `p` writes lies, in its device coordinates
// (modulo one unit). A PDF's coordinates start at the bottom-left corner of its page, and
// renderers and printers count their pixels from there; Qt writes the page in whole points
// (A4's 841.89 as 842) and measures the painter's coordinates from the page's top, so the
// page's height, 3508.33 units at 300 per inch, puts every whole unit counted from the top a
// third of a unit off the grid counted from the bottom. Elsewhere the grid starts at the top.
QPointF documentGrid(const QPainter& p) {
    const auto* paged = dynamic_cast<const QPagedPaintDevice*>(p.device());
    if (!paged || !p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Pdf)
        return {};
    const double height =
        paged->pageLayout().fullRectPoints().height() * p.device()->logicalDpiY() / 72.0;
    return {0, height - std::floor(height)};
}

// A rectangle between snapped edges, pulled in by a hair: rasterisers that paint every pixel a
// shape touches (the PDF rule) then paint exactly the pixels between the edges, as the ones
// that paint the pixels whose centres are inside do.
QRectF hairInside(int left, int top, int right, int bottom) {
    constexpr double kHair = 0.01;
    return QRectF(QPointF(left + kHair, top + kHair), QPointF(right - kHair, bottom - kHair));
}

} // namespace

void paintCellsSnapped(QPainter& p, const QImage& cells, const QRectF& target,
                       std::optional<QRgb> leaveOut) {
    const QImage rgb = cells.convertToFormat(QImage::Format_RGB32);
    const QRectF device = p.deviceTransform().mapRect(target);
    const int columns = rgb.width(), rows = rgb.height();
    if (columns == 0 || rows == 0 || device.isEmpty())
        return;
    const bool uniform = drawsDocument(p);
    // Edges are snapped in coordinates whose whole numbers are the document's grid.
    const QPointF grid = uniform ? documentGrid(p) : QPointF();
    const std::vector<int> xs =
        snappedEdges(device.left() - grid.x(), device.width(), columns, uniform);
    const std::vector<int> ys =
        snappedEdges(device.top() - grid.y(), device.height(), rows, uniform);
    const QRgb none = leaveOut ? (*leaveOut & RGB_MASK) : 0;
    // The most common colour goes under the whole symbol as one rectangle; the others on top,
    // one path per colour of the runs of equal cells in each row. One fill per colour leaves no
    // seams between neighbouring cells on renderers that smooth edges.
    const QRgb ground = commonColour(rgb);
    std::map<QRgb, std::vector<QRectF>> runs;
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < columns;) {
            const QRgb colour = line[x] & RGB_MASK;
            int end = x + 1;
            while (end < columns && (line[end] & RGB_MASK) == colour)
                ++end;
            if (colour != ground && !(leaveOut && colour == none))
                runs[colour].push_back(
                    hairInside(xs[size_t(x)], ys[size_t(y)], xs[size_t(end)], ys[size_t(y) + 1]));
            x = end;
        }
    }
    p.save();
    // From here on the coordinates are the device's pixels: the world transform undoes whatever
    // the painter applies after it (a widget's offset in its window, the screen's pixel ratio).
    const QTransform afterWorld = p.worldTransform().inverted() * p.deviceTransform();
    p.setWorldTransform(afterWorld.inverted());
    p.translate(grid);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!(leaveOut && ground == none))
        p.fillRect(hairInside(xs.front(), ys.front(), xs.back(), ys.back()),
                   QColor::fromRgb(ground));
    // Qt's PDF engine writes the rectangles of one drawRects call as "re" operators of one path
    // with one fill, a third of the bytes of the same rectangles as a general path (the page's
    // stream is compressed, so its size is the time it takes). Other devices get one path.
    const bool pdf = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf;
    p.setPen(Qt::NoPen);
    for (const auto& [colour, rects] : runs) {
        p.setBrush(QColor::fromRgb(colour));
        if (pdf) {
            p.drawRects(rects.data(), int(rects.size()));
            continue;
        }
        QPainterPath path;
        for (const QRectF& r : rects)
            path.addRect(r);
        p.drawPath(path);
    }
    p.restore();
}

void paintQrImage(QPainter& p, const QrImageProps& qr, const QRect& r) {
    if (!qr.Image.Picture.isEmpty() && !paintsSheetPixels(p)) {
        const std::optional<QRgb> leaveOut =
            qr.Image.Transparent ? std::optional<QRgb>(rgbColor(qr.Qr.bcl).rgb()) : std::nullopt;
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        paintCellsSnapped(p, qrCells(qr), QRectF(imageTargetRect(qr.Image, r)), leaveOut);
        p.restore();
        return;
    }
    if (!qr.Image.Transparent || qr.Image.Picture.isEmpty()) {
        paintImage(p, qr.Image, r);
        return;
    }
    ImageProps keyed = qr.Image;
    keyed.Transparent = false;
    keyed.Picture = TPicture::fromImage(qrTransparentImage(qr.Image.Picture.image(), qr.Qr.bcl));
    paintImage(p, keyed, r);
}
