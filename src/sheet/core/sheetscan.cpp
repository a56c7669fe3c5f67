#include "sheet/core/sheetscan.h"

#include "platform/core/painters.h"
#include "platform/core/parallel.h"
#include "qr/core/qrsymbol.h"
#include "qr/core/scancheck.h"
#include "sheet/core/sheetunits.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

QRectF textRectOf(const ControlRecord& control, const LabelProps& label) {
    return QRectF(labelTextRect(label, boundsOf(control)));
}

// Gap between two rectangles along one axis (0 where they overlap on it).
double gapBetween(double firstA, double lastA, double firstB, double lastB) {
    return std::max({firstB - lastA, firstA - lastB, 0.0});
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

// The sheet drawn at `scale`, only the device pixels `region`. Elements that do not reach into
// the region draw nothing there and are left out.
QImage drawRegion(const SheetScene& scene, double scale, const QRect& region) {
    if (region.isEmpty())
        return {};
    const QRectF onSheet(QPointF(region.topLeft()) / scale, QSizeF(region.size()) / scale);
    SheetScene drawn;
    drawn.Size = scene.Size;
    drawn.Color = scene.Color;
    drawn.Background = scene.Background;
    drawn.BackgroundShown = scene.BackgroundShown;
    for (size_t i = 0; i < scene.Elements.size(); ++i)
        if (QRectF(boundsOf(scene.Elements[i])).adjusted(-2, -2, 2, 2).intersects(onSheet))
            drawn.Elements.push_back(scene.Elements[i]);
    QImage image(region.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The whole sheet at `scale`, shifted so that the region's corner is the image's.
    drawSheet(p, drawn, QRectF(-QPointF(region.topLeft()), QSizeF(scene.Size) * scale));
    return image;
}

// The nearest text that shows in the clear space of QR element `index`, for the scan check.
void withNearText(ScanSubject& subject, const SheetScene& scene, std::span<const QString> names,
                  size_t index) {
    for (const TextNearSymbol& near : textsNearSymbol(scene, index))
        if (near.shownClearModules < subject.textClearModules) {
            subject.textClearModules = near.shownClearModules;
            subject.nearText = nameOf(scene, names, near.text);
        }
}

bool isCheckedQr(const ControlRecord& control) {
    return control.Bounds.Visible && qrOf(control);
}

// Draws the surroundings of QR element `index` as they stand, above and below it, and checks it.
// A reader gains nothing from more than about 6 device pixels per module (the decoder is given at
// most that many), so a symbol whose modules come out larger at the output's resolution is drawn
// at the scale that gives it 6, with everything around it in the same proportions: a big symbol
// or a 300 dpi check then costs no more than a small one at 76 dpi.
ScanVerdict scanAt(const SheetScene& scene, std::span<const QString> names, size_t index,
                   double outputScale) {
    constexpr double kMostModulePixels = 6;
    const ControlRecord& control = scene.Elements[index];
    const SymbolPlace place = placeOf(control, *qrOf(control));
    const double modulePixels = place.rect.width() / std::max(place.sideModules, 1) * outputScale;
    const double scale = modulePixels > kMostModulePixels
                             ? outputScale * kMostModulePixels / modulePixels
                             : outputScale;
    const QRect region = roomAround(scene, index, scale);
    ScanSubject subject = subjectOf(scene, index, scale, region.topLeft());
    subject.coveredBy = coveringElement(scene, names, index);
    withNearText(subject, scene, names, index);
    return checkScan(drawRegion(scene, scale, region), subject);
}

// One verdict of a symbol from its checks for print and for pictures: it passes when it reads
// in both; a reason found in one only names that output.
ScanVerdict forBothOutputs(const ScanVerdict& print, const ScanVerdict& picture) {
    const auto named = [](const ScanVerdict& only, const ScanTarget& target) {
        ScanVerdict out = only;
        out.reason +=
            QStringLiteral(" (%1)").arg(QCoreApplication::translate("ScanRules", target.name));
        return out;
    };
    if (print.readable && !picture.readable)
        return named(picture, kPictureTarget);
    if (!print.readable && picture.readable)
        return named(print, kPrintTarget);
    return print;
}

} // namespace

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
        scans[k].verdict = scanAt(drawn, names, scans[k].element, scale);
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
        withNearText(subject, scene, names, i);
        scans.push_back({i, checkScan(picture, subject)});
    }
    return scans;
}

std::vector<ElementScan> scanSheetForOutputs(const SheetScene& scene,
                                             std::span<const QString> names) {
    std::vector<ElementScan> print = scanSheet(scene, kPrintTarget.scale, names);
    const std::vector<ElementScan> picture = scanSheet(scene, kPictureTarget.scale, names);
    for (size_t i = 0; i < print.size(); ++i)
        print[i].verdict = forBothOutputs(print[i].verdict, picture[i].verdict);
    return print;
}

ScanVerdict scanElementForOutputs(const SheetScene& scene, size_t index,
                                  std::span<const QString> names) {
    if (index >= scene.Elements.size() || !qrOf(scene.Elements[index]))
        return {};
    const auto at = [&](const ScanTarget& target) {
        const SheetScene drawn = withPicturesDecodedFor(scene, target.scale, false);
        prepareSceneForWorkers(drawn);
        return scanAt(drawn, names, index, target.scale);
    };
    return forBothOutputs(at(kPrintTarget), at(kPictureTarget));
}

std::vector<TextNearSymbol> textsNearSymbol(const SheetScene& scene, size_t index) {
    constexpr int kClearModules = 4;
    std::vector<TextNearSymbol> near;
    if (index >= scene.Elements.size() || !isCheckedQr(scene.Elements[index]))
        return near;
    const ControlRecord& control = scene.Elements[index];
    const QrImageProps& qr = *qrOf(control);
    const SymbolPlace place = placeOf(control, qr);
    if (place.rect.isEmpty() || place.sideModules <= 2 * place.quietZone)
        return near;
    const QRectF modules = place.modules();
    const double module = place.rect.width() / place.sideModules;
    for (size_t j = 0; j < scene.Elements.size(); ++j) {
        const ControlRecord& other = scene.Elements[j];
        const auto* label = std::get_if<LabelProps>(&other.Props);
        if (!label || !other.Bounds.Visible || label->Caption.trimmed().isEmpty())
            continue;
        const QRectF text = textRectOf(other, *label);
        const double gap =
            std::max(gapBetween(modules.left(), modules.right(), text.left(), text.right()),
                     gapBetween(modules.top(), modules.bottom(), text.top(), text.bottom()));
        const int clear = std::min(int(std::floor(gap / module)), kClearModules);
        if (clear >= kClearModules)
            continue;
        // Under an opaque symbol only what reaches beyond its picture shows, and that lies at
        // least the symbol's own quiet zone away from the modules.
        int shown = clear;
        if (j < index && !qr.Image.Transparent)
            shown = place.rect.contains(text)
                        ? kClearModules
                        : std::min(std::max(clear, place.quietZone), kClearModules);
        near.push_back({j, index, clear, shown});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.clearModules < b.clearModules; });
    return near;
}

bool textLeavesSheet(const SheetScene& scene, size_t index) {
    if (index >= scene.Elements.size() || !scene.Elements[index].Bounds.Visible)
        return false;
    const ControlRecord& control = scene.Elements[index];
    const auto* label = std::get_if<LabelProps>(&control.Props);
    if (!label || label->Caption.trimmed().isEmpty())
        return false;
    // A pixel of a glyph's bearing past the edge is not yet text off the sheet.
    const QRectF sheet = QRectF(QPointF(0, 0), QSizeF(scene.Size)).adjusted(-1, -1, 1, 1);
    return !sheet.contains(textRectOf(control, *label));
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
