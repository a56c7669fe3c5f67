#include "qr/core/qrencoder.h"

#include <algorithm>
#include <cstring>
#include <png.h>
#include <qrencode.h>

namespace {

constexpr QRecLevel kLevels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};

// Resolution written into the PNG files: what Qt gives a picture made without a screen
// (100 dpi), so the files are the same as Qt's PNG writer made them.
constexpr png_uint_32 kDotsPerMeter = 3937;

// Releases a libqrencode symbol when it goes out of scope.
struct QRcodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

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

png_color pngColor(TColor c) {
    const auto v = static_cast<std::uint32_t>(c);
    return {png_byte(v & 0xFF), png_byte((v >> 8) & 0xFF), png_byte((v >> 16) & 0xFF)};
}

void appendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void noFlush(png_structp) {}

// The rows of the symbol, each pixel row of a module row written from one drawn row. `blank`
// and `row` hold a pixel row each; `blank` is all background.
void writeSymbolRows(png_structp png, const QrModules& modules, int margin, int moduleSize,
                     uchar* blank, uchar* row, size_t rowBytes) {
    for (int r = 0; r < margin * moduleSize; ++r)
        png_write_row(png, blank);
    for (int y = 0; y < modules.width; ++y) {
        std::memset(row, 0, rowBytes);
        drawQrModuleRow(modules, y, margin, moduleSize, row);
        for (int r = 0; r < moduleSize; ++r)
            png_write_row(png, row);
    }
    for (int r = 0; r < margin * moduleSize; ++r)
        png_write_row(png, blank);
}

// The symbol as a PNG file: 1 bit per pixel, palette index 0 the background and 1 the
// foreground, written with the choices Qt's PNG writer makes for such a picture (chunks,
// compression, resolution), so the bytes are the same. Empty when libpng fails.
QByteArray writeQrPng(const QrModules& modules, int margin, int moduleSize, TColor foreground,
                      TColor background) {
    const auto side = png_uint_32((modules.width + 2 * margin) * moduleSize);
    const size_t rowBytes = (side + 7) / 8;
    // Everything with a destructor exists before libpng may jump back to the setjmp below.
    std::vector<uchar> blank(rowBytes, 0), row(rowBytes, 0);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &bytes, appendToBuffer, noFlush);
    png_set_IHDR(png, info, side, side, 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[] = {pngColor(background), pngColor(foreground)};
    png_set_PLTE(png, info, palette, 2);
    png_set_pHYs(png, info, kDotsPerMeter, kDotsPerMeter, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    writeSymbolRows(png, modules, margin, moduleSize, blank.data(), row.data(), rowBytes);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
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

std::optional<QrModules> encodeQrSymbol(const char* text, int margin, int moduleSize, int level) {
    if (!text || margin < 0 || moduleSize < 1)
        return std::nullopt;
    auto modules = encodeQrModules(QByteArray(text), level);
    if (!modules)
        return std::nullopt;
    const qint64 side = (qint64(modules->width) + 2 * qint64(margin)) * moduleSize;
    if (side > kQrMaxPictureSide)
        return std::nullopt;
    return modules;
}

void drawQrModuleRow(const QrModules& modules, int y, int margin, int moduleSize, uchar* line) {
    for (int x = 0; x < modules.width;) {
        if (!modules.isDark(x, y)) {
            ++x;
            continue;
        }
        int end = x + 1;
        while (end < modules.width && modules.isDark(end, y))
            ++end;
        setPixelSpan(line, (x + margin) * moduleSize, (end + margin) * moduleSize);
        x = end;
    }
}

void QrEncoderLibrary::GetPNGA(const char* text, int margin, int moduleSize, int level, int& size,
                               const unsigned char*& buffer) {
    size = 0;
    buffer = nullptr;
    const auto modules = encodeQrSymbol(text, margin, moduleSize, level);
    if (!modules)
        return;
    QByteArray png = writeQrPng(*modules, margin, moduleSize, foreground_, background_);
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
