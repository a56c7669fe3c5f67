#pragma once
// Reads a QR symbol back with ZXing, an independent decoder: the raw bytes it carries.
#ifdef QLR_HAVE_ZXING
#include "qr/core/scancheck.h"

#include <QByteArray>
#include <QImage>
#include <optional>

inline std::optional<QByteArray> decodeQrBytes(const QImage& image) {
    const std::vector<DecodedSymbol> found = decodeQrSymbols(image);
    if (found.empty())
        return std::nullopt;
    return found.front().bytes;
}
#endif
