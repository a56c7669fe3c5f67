#include "sheet/core/sheetscan.h"

#include "platform/core/painters.h"
#include "platform/core/parallel.h"
#include "qr/core/qrsymbol.h"
#include "qr/core/scancheck.h"
#include "sheet/core/sheetunits.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace {

// Room drawn around a symbol for the clear-space rings and the decoder, in modules.
constexpr int kRoomModules = 5;

const QrImageProps* qrOf(const ControlRecord& control) {
    return std::get_if<QrImageProps>(&control.Props);
}

QRect boundsOf(const ControlRecord& control) {
    const ControlBounds& b = control.Bounds;
    return {b.Left, b.Top, b.Width, b.Height};
}

// The symbol's picture on the sheet, in sheet pixels, and how many modules it spans.
struct SymbolPlace {
    QRectF rect;
    int sideModules = 0;
    int quietZone = 0;
    // The modules without the symbol's own quiet zone.
    QRectF modules() const {
        const double inset = quietZone * rect.width() / std::max(sideModules, 1);
        return rect.adjusted(inset, inset, -inset, -inset);
    }
};

SymbolPlace placeOf(const ControlRecord& control, const QrImageProps& qr) {
    const int moduleSize = std::clamp(qr.Qr.tb2, kQrModuleMin, kQrModuleMax);
    return {QRectF(imageTargetRect(qr.Image, boundsOf(control))),
            qr.Image.Picture.width() / moduleSize,
            std::clamp(qr.Qr.tb1, kQrMarginMin, kQrMarginMax)};
}

QString nameOf(const SheetScene& scene, std::span<const QString> names, size_t i) {
    return i < names.size() && !names[i].isEmpty() ? names[i] : scene.Elements[i].Name;
}

// The first visible element above QR element `index` whose rectangle reaches over its modules.
QString coveringElement(const SheetScene& scene, std::span<const QString> names, size_t index) {
    const ControlRecord& control = scene.Elements[index];
    const QRectF modules = placeOf(control, *qrOf(control)).modules();
    for (size_t j = index + 1; j < scene.Elements.size(); ++j) {
        const ControlRecord& above = scene.Elements[j];
        if (above.Bounds.Visible && QRectF(boundsOf(above)).intersects(modules))
            return nameOf(scene, names, j);
    }
    return {};
}

// The subject in a drawing of the sheet at `scale` whose top-left device pixel is `origin`.
ScanSubject subjectOf(const SheetScene& scene, size_t index, double scale, const QPointF& origin) {
    const ControlRecord& control = scene.Elements[index];
    const QrImageProps& qr = *qrOf(control);
    const SymbolPlace place = placeOf(control, qr);
    const auto toDevice = [&](const QRectF& r) {
        return QRectF(r.topLeft() * scale - origin, r.size() * scale);
    };
    ScanSubject s;
    s.expected = qr.Qr.tx1.toUtf8();
    s.symbol = toDevice(place.rect);
    s.sideModules = place.sideModules;
    s.quietZone = place.quietZone;
    s.pixelsPerMm = PixelsPerCm / 10.0 * scale;
    s.sheet = toDevice(QRectF(QPointF(0, 0), QSizeF(scene.Size)));
    s.dark = qr.Qr.fcl;
    s.light = qr.Qr.bcl;
    s.transparent = qr.Image.Transparent;
    return s;
}

// The part of the sheet around the symbol, in device pixels of a drawing at `scale`.
QRect roomAround(const SheetScene& scene, size_t index, double scale) {
    const ControlRecord& control = scene.Elements[index];
    const SymbolPlace place = placeOf(control, *qrOf(control));
    const double room = kRoomModules * place.rect.width() / std::max(place.sideModules, 1) + 2;
    const QRectF device(place.rect.topLeft() * scale, place.rect.size() * scale);
    const QRect sheet(QPoint(0, 0), (QSizeF(scene.Size) * scale).toSize());
    return device.adjusted(-room * scale, -room * scale, room * scale, room * scale)
               .toAlignedRect() &
           sheet;
}

// The sheet drawn at `scale` with the first `count` elements, only the device pixels `region`.
// Elements that do not reach into the region draw nothing there and are left out.
QImage drawRegion(const SheetScene& scene, size_t count, double scale, const QRect& region) {
    if (region.isEmpty())
        return {};
    const QRectF onSheet(QPointF(region.topLeft()) / scale, QSizeF(region.size()) / scale);
    SheetScene drawn;
    drawn.Size = scene.Size;
    drawn.Color = scene.Color;
    drawn.Background = scene.Background;
    drawn.BackgroundShown = scene.BackgroundShown;
    for (size_t i = 0; i < std::min(count, scene.Elements.size()); ++i)
        if (QRectF(boundsOf(scene.Elements[i])).adjusted(-2, -2, 2, 2).intersects(onSheet))
            drawn.Elements.push_back(scene.Elements[i]);
    QImage image(region.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The whole sheet at `scale`, shifted so that the region's corner is the image's.
    drawSheet(p, drawn, QRectF(-QPointF(region.topLeft()), QSizeF(scene.Size) * scale));
    return image;
}

bool isCheckedQr(const ControlRecord& control) {
    return control.Bounds.Visible && qrOf(control);
}

// Draws the surroundings of QR element `index` with the first `drawnCount` elements and checks it.
// A reader gains nothing from more than about 6 device pixels per module (the decoder is given at
// most that many), so a symbol whose modules come out larger at the output's resolution is drawn
// at the scale that gives it 6, with everything around it in the same proportions: a big symbol
// or a 300 dpi check then costs no more than a small one at 76 dpi.
ScanVerdict scanAt(const SheetScene& scene, std::span<const QString> names, size_t index,
                   double outputScale, size_t drawnCount) {
    constexpr double kMostModulePixels = 6;
    const ControlRecord& control = scene.Elements[index];
    const SymbolPlace place = placeOf(control, *qrOf(control));
    const double modulePixels = place.rect.width() / std::max(place.sideModules, 1) * outputScale;
    const double scale = modulePixels > kMostModulePixels
                             ? outputScale * kMostModulePixels / modulePixels
                             : outputScale;
    const QRect region = roomAround(scene, index, scale);
    ScanSubject subject = subjectOf(scene, index, scale, region.topLeft());
    if (drawnCount > index + 1)
        subject.coveredBy = coveringElement(scene, names, index);
    return checkScan(drawRegion(scene, drawnCount, scale, region), subject);
}

} // namespace

ScanVerdict scanElementAsPlaced(const SheetScene& scene, size_t index, double scale) {
    if (index >= scene.Elements.size() || !qrOf(scene.Elements[index]))
        return {};
    return scanAt(scene, {}, index, scale, index + 1);
}

std::vector<ElementScan> scanSheet(const SheetScene& scene, double scale,
                                   std::span<const QString> names) {
    std::vector<ElementScan> scans;
    for (size_t i = 0; i < scene.Elements.size(); ++i)
        if (isCheckedQr(scene.Elements[i]))
            scans.push_back({i, {}});
    // Each symbol is drawn and read on its own, so they are checked side by side, over pictures
    // decoded once for all of them.
    const SheetScene drawn = withPicturesDecodedFor(scene, scale, false);
    prepareSceneForWorkers(drawn);
    forEachInParallel(scans.size(), [&](size_t k) {
        scans[k].verdict = scanAt(drawn, names, scans[k].element, scale, drawn.Elements.size());
    });
    return scans;
}

std::vector<ElementScan> scanSheetPicture(const SheetScene& scene, const QImage& picture,
                                          std::span<const QString> names) {
    std::vector<ElementScan> scans;
    if (scene.Size.isEmpty())
        return scans;
    const double scale = double(picture.width()) / scene.Size.width();
    for (size_t i = 0; i < scene.Elements.size(); ++i) {
        if (!isCheckedQr(scene.Elements[i]))
            continue;
        ScanSubject subject = subjectOf(scene, i, scale, QPointF(0, 0));
        subject.coveredBy = coveringElement(scene, names, i);
        scans.push_back({i, checkScan(picture, subject)});
    }
    return scans;
}

std::vector<ElementScan> scanSheetForOutputs(const SheetScene& scene,
                                             std::span<const QString> names) {
    std::vector<ElementScan> print = scanSheet(scene, kPrintTarget.scale, names);
    const std::vector<ElementScan> picture = scanSheet(scene, kPictureTarget.scale, names);
    for (size_t i = 0; i < print.size(); ++i) {
        ScanVerdict& v = print[i].verdict;
        const ScanVerdict& other = picture[i].verdict;
        const auto named = [](const ScanVerdict& only, const ScanTarget& target) {
            ScanVerdict out = only;
            out.reason +=
                QStringLiteral(" (%1)").arg(QCoreApplication::translate("ScanRules", target.name));
            return out;
        };
        if (v.readable && !other.readable)
            v = named(other, kPictureTarget);
        else if (!v.readable && other.readable)
            v = named(v, kPrintTarget);
    }
    return print;
}

void prepareSceneForWorkers(const SheetScene& scene) {
    if (scene.BackgroundShown)
        scene.Background.transparentImage();
    for (const ControlRecord& control : scene.Elements)
        if (const auto* image = std::get_if<ImageProps>(&control.Props);
            image && image->Transparent)
            image->Picture.transparentImage();
}

bool allReadable(const std::vector<ElementScan>& scans) {
    return std::all_of(scans.begin(), scans.end(),
                       [](const ElementScan& s) { return s.verdict.readable; });
}
