#pragma once
// Reads a QR symbol back with ZXing, an independent decoder: the raw bytes it carries.
#ifdef QLR_HAVE_ZXING
#include <QByteArray>
#include <QImage>
#include <ZXing/ReadBarcode.h>
#include <optional>

inline std::optional<QByteArray> decodeQrBytes(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(),
                                ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    const auto& bytes = result.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}
#endif
