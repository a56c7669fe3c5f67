// The symbol as a 1-bit picture: what the editor shows and stores, and what GetPNGA's file
// decodes to.
#include "qr/core/qrencoder.h"

#include <cstring>

QImage drawQrModules(const QrModules& modules, int margin, int moduleSize, TColor foreground,
                     TColor background) {
    // One bit per pixel, index 0 the background and 1 the foreground: a tenth of the work of an
    // 8-bit picture, which matters on every keystroke.
    const int side = (modules.width + 2 * margin) * moduleSize;
    QImage image(side, side, QImage::Format_Mono);
    image.setColorTable({rgbColor(background).rgb(), rgbColor(foreground).rgb()});
    // Every byte zeroed, also the bytes that pad each row to whole words, which fill() leaves
    // as they were: they reach the bytes of a stored bitmap, which must be the same each time.
    uchar* const bits = image.bits();
    const size_t stride = size_t(image.bytesPerLine());
    std::memset(bits, 0, size_t(image.sizeInBytes()));
    for (int y = 0; y < modules.width; ++y) {
        uchar* first = bits + size_t((y + margin) * moduleSize) * stride;
        drawQrModuleRow(modules, y, margin, moduleSize, first);
        // The other pixel rows of this module row repeat the first one.
        for (int r = 1; r < moduleSize; ++r)
            std::memcpy(first + size_t(r) * stride, first, stride);
    }
    return image;
}

QImage QrEncoderLibrary::drawSymbol(const char* text, int margin, int moduleSize, int level) const {
    const auto modules = encodeQrSymbol(text, margin, moduleSize, level);
    if (!modules)
        return {};
    return drawQrModules(*modules, margin, moduleSize, foreground_, background_);
}
