#include "qr/core/qrreaders.h"

// zbar's C++ wrappers come before ZXing, whose names they would otherwise collide with.
#include <zbar.h>
// Only bytes() is read; this also opts out of the text() type change the header warns about.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#include <memory>

namespace {

using namespace zbar;

std::vector<DecodedSymbol> readWithZXing(const QImage& image) {
    // 32-bit pixels go to the decoder as they are: it takes the luminance itself, much faster
    // than a conversion to grey through the colour-space machinery.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const ZXing::ImageFormat layout = QSysInfo::ByteOrder == QSysInfo::LittleEndian
                                          ? ZXing::ImageFormat::BGRX
                                          : ZXing::ImageFormat::XRGB;
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), layout,
                                int(rgb.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    // Callers hand the symbol at a size the decoder reads well, upright: no smaller copies of the
    // image and no turned 1-D scans.
    hints.setTryDownscale(false);
    hints.setTryRotate(false);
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

struct ZbarScannerFree {
    void operator()(zbar_image_scanner_t* s) const { zbar_image_scanner_destroy(s); }
};
struct ZbarImageFree {
    void operator()(zbar_image_t* i) const { zbar_image_destroy(i); }
};

std::vector<DecodedSymbol> readWithZbar(const QImage& image) {
    // zbar takes 8-bit grey rows without padding.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width(), height = rgb.height();
    QByteArray grey(qsizetype(width) * height, Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* out = reinterpret_cast<uchar*>(grey.data()) + qsizetype(y) * width;
        for (int x = 0; x < width; ++x)
            out[x] = uchar(qGray(line[x]));
    }
    const std::unique_ptr<zbar_image_scanner_t, ZbarScannerFree> scanner(
        zbar_image_scanner_create());
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // The bytes as stored: no conversion to text by a guessed character set.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    const std::unique_ptr<zbar_image_t, ZbarImageFree> frame(zbar_image_create());
    zbar_image_set_format(frame.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(frame.get(), unsigned(width), unsigned(height));
    zbar_image_set_data(frame.get(), grey.constData(), ulong(grey.size()), nullptr);
    std::vector<DecodedSymbol> found;
    if (zbar_scan_image(scanner.get(), frame.get()) <= 0)
        return found;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(frame.get()); s;
         s = zbar_symbol_next(s)) {
        if (zbar_symbol_get_type(s) != ZBAR_QRCODE)
            continue;
        QPointF centre;
        const unsigned corners = zbar_symbol_get_loc_size(s);
        for (unsigned i = 0; i < corners; ++i)
            centre += QPointF(zbar_symbol_get_loc_x(s, i), zbar_symbol_get_loc_y(s, i)) / corners;
        found.push_back(
            {QByteArray(zbar_symbol_get_data(s), int(zbar_symbol_get_data_length(s))), centre});
    }
    return found;
}

} // namespace

std::span<const QrReader> qrReaders() {
    static constexpr QrReader kReaders[] = {QrReader::ZXing, QrReader::Zbar};
    return kReaders;
}

QString qrReaderName(QrReader reader) {
    return reader == QrReader::ZXing ? QStringLiteral("ZXing") : QStringLiteral("zbar");
}

std::vector<DecodedSymbol> decodeQrSymbols(const QImage& image, QrReader reader) {
    if (image.isNull())
        return {};
    return reader == QrReader::ZXing ? readWithZXing(image) : readWithZbar(image);
}
