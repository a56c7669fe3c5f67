#include "qr/core/scancheck.h"

#include "qr/core/qrsymbol.h"

// Only bytes() is read; this also opts out of the text() type change the header warns about.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#include <array>
#include <cmath>

namespace {

// The sheet's 30 pixels per cm.
constexpr double kSheetPixelsPerMm = 3.0;
// Clear space the symbology asks for around the modules, in modules.
constexpr int kClearRings = 4;
// Share of a ring's pixels that may be dark (anti-aliased edges, compression noise) before the
// ring no longer counts as clear.
constexpr double kDarkShareAllowed = 0.005;
// Largest difference per channel between a pixel and the modules' colour that still counts as a
// dark module (a picture read back from a compressed file is not exact).
constexpr int kDarkTolerance = 48;

// Linear light of each 8-bit sRGB channel value.
const std::array<double, 256>& linearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = relativeLuminance(i, i, i);
        return t;
    }();
    return table;
}

double luminanceOf(QRgb c) {
    const auto& t = linearTable();
    return 0.2126 * t[size_t(qRed(c))] + 0.7152 * t[size_t(qGreen(c))] +
           0.0722 * t[size_t(qBlue(c))];
}

bool isDarkModule(QRgb pixel, QRgb dark) {
    return std::abs(qRed(pixel) - qRed(dark)) <= kDarkTolerance &&
           std::abs(qGreen(pixel) - qGreen(dark)) <= kDarkTolerance &&
           std::abs(qBlue(pixel) - qBlue(dark)) <= kDarkTolerance;
}

// The part of the drawing that holds the symbol and its clear space, copied as 32-bit pixels;
// `origin` is its top-left corner in the drawing.
struct Region {
    QImage pixels;
    QPoint origin;
    QPointF centreOf(int x, int y) const { return {origin.x() + x + 0.5, origin.y() + y + 0.5}; }
};

Region regionAround(const QImage& drawing, const QRectF& modules, double module) {
    const double grow = kClearRings * module + 2;
    const QRect r = modules.adjusted(-grow, -grow, grow, grow).toAlignedRect() & drawing.rect();
    return {drawing.copy(r).convertToFormat(QImage::Format_RGB32), r.topLeft()};
}

// Mean luminance of the light modules as they show: with a transparent ground, of every pixel
// inside the modules' square that is not a dark module.
double shownLightLuminance(const Region& region, const QRectF& modules, QRgb dark) {
    double sum = 0;
    long count = 0;
    for (int y = 0; y < region.pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(region.pixels.constScanLine(y));
        for (int x = 0; x < region.pixels.width(); ++x) {
            if (!modules.contains(region.centreOf(x, y)) || isDarkModule(line[x], dark))
                continue;
            sum += luminanceOf(line[x]);
            ++count;
        }
    }
    return count ? sum / double(count) : luminanceOf(dark);
}

// Chebyshev distance in pixels from `p` to the rectangle (0 inside it).
double distanceOutside(const QRectF& r, const QPointF& p) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::max(dx, dy);
}

// How many rings of one module each, counted outward from the modules, are clear: light enough
// that a reader's threshold puts them with the background (at least half-way, in contrast, from
// the dark modules to the light ones). Pixels off the sheet or the drawing are not judged; the
// pixel right at the modules' edge is skipped, as scaling may smear a module into it.
int clearRings(const Region& region, const QRectF& modules, double module, const QRectF& sheet,
               double darkL, double lightL) {
    const double threshold = std::sqrt(contrastRatio(darkL, lightL)) * (darkL + 0.05) - 0.05;
    std::array<long, kClearRings + 1> total{}, dark{};
    for (int y = 0; y < region.pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(region.pixels.constScanLine(y));
        for (int x = 0; x < region.pixels.width(); ++x) {
            const QPointF p = region.centreOf(x, y);
            const double d = distanceOutside(modules, p);
            if (d <= 1 || !sheet.contains(p))
                continue;
            const int ring = int(std::ceil(d / module));
            if (ring > kClearRings)
                continue;
            ++total[size_t(ring)];
            dark[size_t(ring)] += luminanceOf(line[x]) < threshold;
        }
    }
    int clear = 0;
    while (clear < kClearRings &&
           dark[size_t(clear + 1)] <= kDarkShareAllowed * total[size_t(clear + 1)])
        ++clear;
    return clear;
}

ScanDecode decodeIn(const Region& region, const QRectF& modules, const QByteArray& expected) {
    ScanDecode decode = ScanDecode::None;
    for (const DecodedSymbol& symbol : decodeQrSymbols(region.pixels)) {
        if (!modules.contains(symbol.centre + QPointF(region.origin)))
            continue;
        if (symbol.bytes == expected)
            return ScanDecode::Expected;
        decode = ScanDecode::Other;
    }
    return decode;
}

} // namespace

ScanVerdict checkScan(const QImage& drawing, const ScanSubject& s) {
    if (s.sideModules <= 2 * s.quietZone || s.symbol.isEmpty()) {
        ScanFacts nothing;
        nothing.decode = ScanDecode::None;
        return judgeScan(nothing).verdict;
    }
    const double module = s.symbol.width() / s.sideModules;
    const double inset = s.quietZone * module;
    const QRectF modules = s.symbol.adjusted(inset, inset, -inset, -inset);
    const QRgb dark = rgbColor(s.dark).rgb();
    const Region region = regionAround(drawing, modules, module);

    ScanFacts facts;
    facts.darkLuminance = luminanceOf(dark);
    facts.lightLuminance = s.transparent ? shownLightLuminance(region, modules, dark)
                                         : luminanceOf(rgbColor(s.light).rgb());
    facts.moduleMm = module / s.pixelsPerMm;
    facts.insideSheet = s.sheet.adjusted(-0.5, -0.5, 0.5, 0.5).contains(modules);
    facts.coveredBy = s.coveredBy;
    ScanJudgement j = judgeScan(facts);
    if (!j.needsDecode)
        return j.verdict;
    facts.clearModules =
        clearRings(region, modules, module, s.sheet, facts.darkLuminance, facts.lightLuminance);
    facts.decode = decodeIn(region, modules, s.expected);
    return judgeScan(facts).verdict;
}

ScanVerdict checkSymbolPicture(const QImage& picture, const QrFields& fields) {
    ScanSubject s;
    s.expected = fields.tx1.toUtf8();
    s.symbol = QRectF(picture.rect());
    s.sideModules = picture.width() / std::clamp(fields.tb2, kQrModuleMin, kQrModuleMax);
    s.quietZone = std::clamp(fields.tb1, kQrMarginMin, kQrMarginMax);
    s.pixelsPerMm = kSheetPixelsPerMm;
    s.sheet = s.symbol;
    s.dark = fields.fcl;
    s.light = fields.bcl;
    return checkScan(picture, s);
}

std::vector<DecodedSymbol> decodeQrSymbols(const QImage& image) {
    if (image.isNull())
        return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(),
                                ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    std::vector<DecodedSymbol> found;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        const auto& bytes = result.bytes();
        QPointF centre;
        for (const auto& corner : result.position())
            centre += QPointF(corner.x, corner.y) / 4.0;
        found.push_back(
            {QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
             centre});
    }
    return found;
}
