#pragma once
// The QR encoder as the editor calls it: four library-style functions with a C-like contract,
// built on libqrencode (8-bit mode over the given bytes) and libpng.
//
// The encoder keeps the two colours between calls, like the library it stands in for, so it is an
// object (one per editor) rather than global state. Buffers handed out by GetPNGA belong to the
// encoder and stay valid until DestroyBuffer releases them or the encoder is destroyed.
//
// The PNG side (qrencoder.cpp) needs Qt Core only, so that the command line writes symbols
// without loading the GUI libraries; the 1-bit pictures (drawQrModules, drawSymbol) are in
// qrbitmap.cpp.
#include "platform/core/tcolor.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A symbol as a matrix of modules: `width` modules per side, row by row, true for dark.
struct QrModules {
    int width = 0;
    std::vector<bool> dark;
    bool isDark(int x, int y) const { return dark[size_t(y) * size_t(width) + size_t(x)]; }
};

// Largest picture side the encoder draws, in pixels; larger requests yield no picture.
constexpr int kQrMaxPictureSide = 8192;

// Encodes `bytes` in 8-bit mode at error-correction level 0..3 (L, M, Q, H), smallest version
// that holds them. Nothing for empty input, a bad level or data too long for any version.
std::optional<QrModules> encodeQrModules(const QByteArray& bytes, int level);

// The modules of the symbol GetPNGA draws for these arguments; nothing where it gives no picture
// (null or empty text, text too long at `level`, level outside 0..3, margin below 0, module size
// below 1, or a picture larger than kQrMaxPictureSide).
std::optional<QrModules> encodeQrSymbol(const char* text, int margin, int moduleSize, int level);

// Sets the pixels of one row of module row `y` in `line` (1 bit per pixel, the first pixel in
// the top bit, zeroed beforehand): the row every pixel row of that module row repeats.
void drawQrModuleRow(const QrModules& modules, int y, int margin, int moduleSize, uchar* line);

// Draws `modules` with `margin` light modules around, `moduleSize` pixels per module, in the two
// colours: (width + 2 * margin) * moduleSize pixels per side, a two-colour 1-bit picture.
QImage drawQrModules(const QrModules& modules, int margin, int moduleSize, TColor foreground,
                     TColor background);

class QrEncoderLibrary {
  public:
    // Colour of the light modules and the quiet zone of the following encodings (0x00BBGGRR).
    void SetBackgroundColor(TColor color) { background_ = color; }
    // Colour of the dark modules of the following encodings.
    void SetForegroundColor(TColor color) { foreground_ = color; }

    // Encodes the zero-terminated `text` (UTF-8 bytes; never null) and returns in `buffer` a
    // complete PNG file of `size` bytes: the picture of drawSymbol as Qt's PNG writer writes
    // it without a screen (1-bit, two-colour palette, 100 dpi). `size` 0 means no picture
    // (see encodeQrSymbol); `buffer` is then null and must not be released.
    void GetPNGA(const char* text, int margin, int moduleSize, int level, int& size,
                 const unsigned char*& buffer);
    // Releases a buffer returned by GetPNGA; unknown pointers are ignored.
    void DestroyBuffer(const unsigned char* buffer);

    // The picture GetPNGA makes its PNG file from, without the file: the symbol of `text` in
    // the colours set last, as drawQrModules draws it. Null where GetPNGA gives no picture.
    // Decoding GetPNGA's bytes gives these pixels, colour table and resolution exactly.
    QImage drawSymbol(const char* text, int margin, int moduleSize, int level) const;

    // Buffers handed out and not yet released.
    size_t outstandingBuffers() const { return buffers_.size(); }

  private:
    TColor background_ = clWhite;
    TColor foreground_ = clBlack;
    std::vector<std::unique_ptr<QByteArray>> buffers_;
};

// Encodes `text` through `encoder` and appends the PNG bytes to `stream`; returns whether a
// picture was produced. The buffer is released after copying.
bool QrEncodeToStream(QrEncoderLibrary& encoder, QIODevice& stream, const QString& text, int margin,
                      int moduleSize, int level);
