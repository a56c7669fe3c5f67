#include "qr/core/qrpaint.h"

#include "platform/core/painters.h"
#include "qr/core/qrsymbol.h"

#include <QPainterPath>
#include <algorithm>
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

void paintCellsSnapped(QPainter& p, const QImage& cells, const QRectF& target,
                       std::optional<QRgb> leaveOut) {
    const QImage rgb = cells.convertToFormat(QImage::Format_RGB32);
    const QRectF device = p.deviceTransform().mapRect(target);
    const int columns = rgb.width(), rows = rgb.height();
    if (columns == 0 || rows == 0 || device.isEmpty())
        return;
    std::vector<int> xs(size_t(columns) + 1), ys(size_t(rows) + 1);
    for (int i = 0; i <= columns; ++i)
        xs[size_t(i)] = qRound(device.left() + i * device.width() / columns);
    for (int i = 0; i <= rows; ++i)
        ys[size_t(i)] = qRound(device.top() + i * device.height() / rows);
    // The runs of equal cells in each row, gathered per colour and filled with one drawRects
    // call each: one fill per colour leaves no seams between neighbouring cells on renderers that
    // smooth edges, and a PDF stores each run as one short "re" instead of a five-point path.
    std::map<QRgb, std::vector<QRect>> runs;
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < columns;) {
            const QRgb colour = line[x] & RGB_MASK;
            int end = x + 1;
            while (end < columns && (line[end] & RGB_MASK) == colour)
                ++end;
            if (!leaveOut || colour != (*leaveOut & RGB_MASK))
                runs[colour].emplace_back(xs[size_t(x)], ys[size_t(y)],
                                          xs[size_t(end)] - xs[size_t(x)],
                                          ys[size_t(y) + 1] - ys[size_t(y)]);
            x = end;
        }
    }
    p.save();
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const auto& [colour, rects] : runs) {
        p.setBrush(QColor::fromRgb(colour));
        p.drawRects(rects.data(), int(rects.size()));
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
