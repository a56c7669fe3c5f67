#include "qr/core/scancheck.h"

#include "qr/core/qrsymbol.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The sheet's 30 pixels per cm.
constexpr double kSheetPixelsPerMm = 3.0;
// Clear space the symbology asks for around the modules, in modules.
constexpr int kClearRings = 4;
// Share of a ring's pixels that may be dark (anti-aliased edges, compression noise) before the
// ring no longer counts as clear.
constexpr double kDarkShareAllowed = 0.005;
// Pixels per module the decoder is given at most (twice this and more are reduced to it).
constexpr double kReaderModulePixels = 5.0;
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

// Distance in pixels of each pixel centre along one axis from the span [first, last] of the
// modules (0 inside it), or -1 where the centre lies off the sheet [sheetFirst, sheetLast].
std::vector<double> axisDistances(int count, int origin, double first, double last,
                                  double sheetFirst, double sheetLast) {
    std::vector<double> d(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const double c = origin + i + 0.5;
        d[size_t(i)] = c < sheetFirst || c > sheetLast ? -1 : std::max({first - c, 0.0, c - last});
    }
    return d;
}

// How many rings of one module each, counted outward from the modules, are clear: light enough
// that a reader's threshold puts them with the background (at least half-way, in contrast, from
// the dark modules to the light ones). Pixels off the sheet or the drawing are not judged; the
// pixel right at the modules' edge is skipped, as scaling may smear a module into it.
int clearRings(const Region& region, const QRectF& modules, double module, const QRectF& sheet,
               double darkL, double lightL) {
    const double threshold = std::sqrt(contrastRatio(darkL, lightL)) * (darkL + 0.05) - 0.05;
    const QImage& px = region.pixels;
    const std::vector<double> dx = axisDistances(px.width(), region.origin.x(), modules.left(),
                                                 modules.right(), sheet.left(), sheet.right());
    const std::vector<double> dy = axisDistances(px.height(), region.origin.y(), modules.top(),
                                                 modules.bottom(), sheet.top(), sheet.bottom());
    // Across the modules only the columns beside them can be in a ring.
    std::vector<int> besideColumns;
    for (int x = 0; x < px.width(); ++x)
        if (dx[size_t(x)] > 1)
            besideColumns.push_back(x);
    std::array<long, kClearRings + 1> total{}, dark{};
    const auto judge = [&](const QRgb* line, int x, double rowDistance) {
        const double d = std::max(dx[size_t(x)], rowDistance);
        if (d <= 1 || dx[size_t(x)] < 0)
            return;
        const int ring = int(std::ceil(d / module));
        if (ring > kClearRings)
            return;
        ++total[size_t(ring)];
        dark[size_t(ring)] += luminanceOf(line[x]) < threshold;
    };
    for (int y = 0; y < px.height(); ++y) {
        const double rowDistance = dy[size_t(y)];
        if (rowDistance < 0 || rowDistance > kClearRings * module)
            continue;
        const auto* line = reinterpret_cast<const QRgb*>(px.constScanLine(y));
        if (rowDistance <= 1) {
            for (int x : besideColumns)
                judge(line, x, rowDistance);
        } else {
            for (int x = 0; x < px.width(); ++x)
                judge(line, x, rowDistance);
        }
    }
    int clear = 0;
    while (clear < kClearRings &&
           dark[size_t(clear + 1)] <= kDarkShareAllowed * total[size_t(clear + 1)])
        ++clear;
    return clear;
}

// How one reader reads the symbol in `image`, a copy of the region reduced by `factor`.
ScanDecode decodeBy(QrReader reader, const QImage& image, double factor, const Region& region,
                    const QRectF& modules, const QByteArray& expected) {
    ScanDecode decode = ScanDecode::None;
    for (const DecodedSymbol& symbol : decodeQrSymbols(image, reader)) {
        if (!modules.contains(symbol.centre / factor + QPointF(region.origin)))
            continue;
        if (symbol.bytes == expected)
            return ScanDecode::Expected;
        decode = ScanDecode::Other;
    }
    return decode;
}

// Reads the region as a camera would, with every reader: a symbol drawn with large modules is
// first reduced to about kReaderModulePixels per module (averaging the pixels), which the
// decoders read best and fastest. The symbol reads when every reader finds the expected bytes;
// when only some do, the first reader that does not is named.
void decodeIn(const Region& region, const QRectF& modules, double module,
              const QByteArray& expected, ScanFacts& facts) {
    const double factor = module > 2 * kReaderModulePixels ? kReaderModulePixels / module : 1.0;
    const QImage forReader =
        factor < 1 ? region.pixels.scaled((QSizeF(region.pixels.size()) * factor).toSize(),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   : region.pixels;
    bool anyExpected = false, anyOther = false;
    std::optional<std::pair<QrReader, ScanDecode>> firstFailure;
    for (QrReader reader : qrReaders()) {
        const ScanDecode d = decodeBy(reader, forReader, factor, region, modules, expected);
        anyExpected |= d == ScanDecode::Expected;
        anyOther |= d == ScanDecode::Other;
        if (d != ScanDecode::Expected && !firstFailure)
            firstFailure = {reader, d};
    }
    facts.failedReader.clear();
    if (!firstFailure) {
        facts.decode = ScanDecode::Expected;
    } else if (anyExpected) {
        facts.decode = firstFailure->second;
        facts.failedReader = qrReaderName(firstFailure->first);
    } else {
        facts.decode = anyOther ? ScanDecode::Other : ScanDecode::None;
    }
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
    // Text counts whatever share of a ring it darkens (readers take letters for modules), and
    // is named when it is what limits the clear space.
    if (!s.nearText.isEmpty() && s.textClearModules <= facts.clearModules) {
        facts.clearModules = std::max(s.textClearModules, 0);
        facts.nearText = s.nearText;
    }
    decodeIn(region, modules, module, s.expected, facts);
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
