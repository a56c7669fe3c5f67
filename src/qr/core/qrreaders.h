#pragma once
// The independent QR decoders that read symbols back: ZXing-C++ and zbar. They find symbols in
// different ways (zbar from the finder patterns' run ratios along scan lines, ZXing from a
// binarised picture), so a symbol both read is one that common phone readers read as well.
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <span>
#include <vector>

enum class QrReader { ZXing, Zbar };

// Every reader, in the order their results are reported.
std::span<const QrReader> qrReaders();
// The reader's name as reasons show it.
QString qrReaderName(QrReader reader);

// A symbol a reader found: its bytes as stored (no character-set guessing) and the centre of
// its corners.
struct DecodedSymbol {
    QByteArray bytes;
    QPointF centre;
};

// Every QR symbol `reader` finds in `image`, which holds the symbols upright and at a size the
// readers read well (a few pixels per module).
std::vector<DecodedSymbol> decodeQrSymbols(const QImage& image, QrReader reader = QrReader::ZXing);
