#include "qr/core/qrencoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <qrencode.h>

namespace {

constexpr QRecLevel kLevels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};

// Releases a libqrencode symbol when it goes out of scope.
struct QRcodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

QByteArray writePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return {};
    return bytes;
}

// Sets pixels [from, to) of a 1-bit row, the first pixel in the top bit of each byte.
void setPixelSpan(uchar* line, int from, int to) {
    const int firstByte = from >> 3;
    const int lastByte = (to - 1) >> 3;
    const auto head = uchar(0xFFu >> (from & 7));
    const auto tail = uchar(0xFF00u >> (((to - 1) & 7) + 1));
    if (firstByte == lastByte) {
        line[firstByte] |= head & tail;
        return;
    }
    line[firstByte] |= head;
    std::memset(line + firstByte + 1, 0xFF, size_t(lastByte - firstByte - 1));
    line[lastByte] |= tail;
}

} // namespace

std::optional<QrModules> encodeQrModules(const QByteArray& bytes, int level) {
    if (bytes.isEmpty() || level < 0 || level > 3)
        return std::nullopt;
    std::unique_ptr<QRcode, QRcodeDeleter> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
                          0, kLevels[level]));
    if (!code)
        return std::nullopt;
    QrModules modules;
    modules.width = code->width;
    const size_t count = size_t(code->width) * size_t(code->width);
    modules.dark.resize(count);
    for (size_t i = 0; i < count; ++i)
        modules.dark[i] = (code->data[i] & 1) != 0;
    return modules;
}

QImage drawQrModules(const QrModules& modules, int margin, int moduleSize, TColor foreground,
                     TColor background) {
    // One bit per pixel, index 0 the background and 1 the foreground: a tenth of the PNG work
    // of an 8-bit picture, which matters on every keystroke.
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
        for (int x = 0; x < modules.width;) {
            if (!modules.isDark(x, y)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < modules.width && modules.isDark(end, y))
                ++end;
            setPixelSpan(first, (x + margin) * moduleSize, (end + margin) * moduleSize);
            x = end;
        }
        // The other pixel rows of this module row repeat the first one.
        for (int r = 1; r < moduleSize; ++r)
            std::memcpy(first + size_t(r) * stride, first, stride);
    }
    return image;
}

QImage QrEncoderLibrary::drawSymbol(const char* text, int margin, int moduleSize, int level) const {
    if (!text || margin < 0 || moduleSize < 1)
        return {};
    const auto modules = encodeQrModules(QByteArray(text), level);
    if (!modules)
        return {};
    const qint64 side = (qint64(modules->width) + 2 * qint64(margin)) * moduleSize;
    if (side > kQrMaxPictureSide)
        return {};
    return drawQrModules(*modules, margin, moduleSize, foreground_, background_);
}

void QrEncoderLibrary::GetPNGA(const char* text, int margin, int moduleSize, int level, int& size,
                               const unsigned char*& buffer) {
    size = 0;
    buffer = nullptr;
    const QImage symbol = drawSymbol(text, margin, moduleSize, level);
    if (symbol.isNull())
        return;
    QByteArray png = writePng(symbol);
    if (png.isEmpty())
        return;
    auto held = std::make_unique<QByteArray>(std::move(png));
    size = int(held->size());
    buffer = reinterpret_cast<const unsigned char*>(held->constData());
    buffers_.push_back(std::move(held));
}

void QrEncoderLibrary::DestroyBuffer(const unsigned char* buffer) {
    const auto it = std::find_if(buffers_.begin(), buffers_.end(), [buffer](const auto& held) {
        return reinterpret_cast<const unsigned char*>(held->constData()) == buffer;
    });
    if (it != buffers_.end())
        buffers_.erase(it);
}

bool QrEncodeToStream(QrEncoderLibrary& encoder, QIODevice& stream, const QString& text, int margin,
                      int moduleSize, int level) {
    const QByteArray utf8 = text.toUtf8();
    int size = 0;
    const unsigned char* buffer = nullptr;
    encoder.GetPNGA(utf8.constData(), margin, moduleSize, level, size, buffer);
    if (size <= 0)
        return false;
    stream.write(reinterpret_cast<const char*>(buffer), size);
    encoder.DestroyBuffer(buffer);
    return true;
}
