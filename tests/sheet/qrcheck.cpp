/*
 * Judges QR symbols in a rasterised page in two independent ways: by decoding them, and by
 * measuring their pixels. Measuring checks the colours inside the symbol first, then the widths of
 * the dark and light runs across one finder pattern. Failures come back as assertion results that
 * name the payload, so a caller can see which symbol is wrong.
 */
#include "qrcheck.h"

#include "qr/core/zxingdecode.h"

namespace {

// Lengths of the runs of equal colour along row `y` from x0 to x1 (exclusive).
std::vector<int> runsAlong(const QImage& raster, int y, int x0, int x1) {
    std::vector<int> runs;
    QRgb last = 0;
    for (int x = x0; x < x1; ++x) {
        const QRgb c = raster.pixel(x, y) & RGB_MASK;
        // The first pixel must open a run whatever its colour: masked black equals the starting
        // value of `last`, and without the empty check the count below would have no run to add
        // to.
        if (runs.empty() || c != last)
            runs.push_back(0);
        ++runs.back();
        last = c;
    }
    return runs;
}

} // namespace

::testing::AssertionResult symbolDecodes(const QImage& raster, const QRect& region,
                                         const QByteArray& payload) {
#ifdef QLR_HAVE_ZXING
    const auto decoded = decodeQrBytes(raster.copy(region));
    if (!decoded)
        return ::testing::AssertionFailure() << "no symbol found for " << payload.constData();
    if (*decoded != payload)
        return ::testing::AssertionFailure()
               << "decoded " << decoded->constData() << " instead of " << payload.constData();
    return ::testing::AssertionSuccess();
#else
    // A build that cannot decode fails the check, so unread symbols do not pass unnoticed.
    return ::testing::AssertionFailure() << "built without ZXing";
#endif
}

::testing::AssertionResult symbolIsCrisp(const QImage& raster, const QRectF& symbol,
                                         const RichQr& qr) {
    const int margin = qr.margin;
    const double unit = symbol.width() / qr.modules;
    // The rectangle is first widened to whole pixels, then drawn in by one on each side, because
    // edge pixels may show the surroundings. The intersection keeps the reads within the image.
    const QRect inside = symbol.toAlignedRect().adjusted(1, 1, -1, -1) & raster.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (const QRgb c = raster.pixel(x, y) & RGB_MASK; c != qr.dark && c != qr.light)
                return ::testing::AssertionFailure()
                       << std::hex << "colour " << (raster.pixel(x, y) & RGB_MASK) << " at "
                       << std::dec << x << "," << y << " in " << qr.payload.constData();
    // Along the middle row of the top-left finder pattern, from inside the quiet zone: dark 1,
    // light 1, dark 3, light 1, dark 1 modules, each its nominal size within one pixel.
    const int y = int(symbol.top() + (margin + 3.5) * unit);
    const int x0 = int(symbol.left() + 0.5 * unit);
    // The scan ends beyond the seven modules of the finder, so its last dark run is closed by the
    // light separator and not cut short.
    const std::vector<int> runs = runsAlong(raster, y, x0, int(x0 + (margin + 8) * unit));
    const int expected[] = {1, 1, 3, 1, 1};
    if (runs.size() < 6)
        return ::testing::AssertionFailure()
               << "finder pattern not found in " << qr.payload.constData();
    // Run 0 is the rest of the quiet zone and is skipped, which needs a margin of at least one
    // module. The tolerance is one pixel per module: at 3 pixels a module the middle bar is
    // nominally 9, and 6 to 12 pass.
    for (int i = 0; i < 5; ++i) {
        const double nominal = expected[i] * unit;
        if (std::abs(runs[size_t(i) + 1] - nominal) > expected[i])
            return ::testing::AssertionFailure()
                   << "run " << i << " of " << qr.payload.constData() << " is "
                   << runs[size_t(i) + 1] << " pixels, nominal " << nominal;
    }
    return ::testing::AssertionSuccess();
}
