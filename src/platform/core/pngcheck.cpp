#include "platform/core/pngcheck.h"

#include <csetjmp>
#include <cstring>
#include <png.h>
#include <vector>

namespace {

struct Source {
    const QByteArray& bytes;
    qsizetype at = 0;
};

// libpng's errors end in a jump back to the setjmp of the read; the message is kept.
void keepError(png_structp png, png_const_charp message) {
    *static_cast<QString*>(png_get_error_ptr(png)) = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void readFromBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > size_t(source->bytes.size() - source->at))
        png_error(png, "the data end early");
    std::memcpy(data, source->bytes.constData() + source->at, length);
    source->at += qsizetype(length);
}

// Every row of every pass into one row buffer, then the chunks after the picture data.
void readRows(png_structp png, png_infop info, std::vector<png_byte>& row) {
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    const png_uint_32 height = png_get_image_height(png, info);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, row.data(), nullptr);
    png_read_end(png, nullptr);
}

} // namespace

bool hasPngSignature(const QByteArray& bytes) {
    return bytes.size() >= 8 &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8) == 0;
}

std::optional<QString> pngProblem(const QByteArray& bytes, PngCheck check) {
    // Everything with a destructor exists before libpng may jump back to the setjmp below.
    QString why;
    Source source{bytes};
    std::vector<png_byte> row;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, keepError, ignoreWarning);
    if (!png)
        return QStringLiteral("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return why.isEmpty() ? QStringLiteral("out of memory") : why;
    }
    png_set_read_fn(png, &source, readFromBytes);
    png_read_info(png, info);
    if (check == PngCheck::Whole)
        readRows(png, info, row);
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
}
