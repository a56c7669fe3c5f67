#pragma once
// Small hostile files built in memory: PNG and MNG streams written chunk by chunk (so a test can
// damage a row filter or claim a huge size), project files holding arbitrary picture bytes
// under any class name, and project files whose one value unpacks to hundreds of megabytes. Each
// is a few kilobytes (or megabytes) however large what it describes.
#include "storage/core/cipher.h"
#include "storage/core/componentstream.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"

#include <QByteArray>
#include <QSize>
#include <QtEndian>
#include <array>
#include <vector>
#include <zlib.h>

namespace crafted {

inline quint32 crc32(const QByteArray& bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline QByteArray be32(quint32 v) {
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

inline QByteArray chunk(const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + body + be32(crc32(body));
}

// A zlib stream of `raw` (qCompress puts a 4-byte length in front of it).
inline QByteArray zlib(const QByteArray& raw) {
    return qCompress(raw, 9).mid(4);
}

// A PNG of `size` with the given bit depth and colour type (0 grey, 2 RGB, 3 palette) whose
// compressed rows are `idat`. Palette pictures get a two-entry palette.
inline QByteArray pngOf(QSize size, int bitDepth, int colourType, const QByteArray& idat) {
    QByteArray ihdr = be32(quint32(size.width())) + be32(quint32(size.height()));
    ihdr += char(bitDepth);
    ihdr += char(colourType);
    ihdr += QByteArray(3, '\0'); // deflate, adaptive filters, not interlaced
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    out += chunk("IHDR", ihdr);
    if (colourType == 3)
        out += chunk("PLTE", QByteArray("\x20\x60\xc0\xff\xff\xff", 6));
    out += chunk("IDAT", idat);
    out += chunk("IEND", {});
    return out;
}

// The same with the filtered rows `raw` compressed here.
inline QByteArray png(QSize size, int bitDepth, int colourType, const QByteArray& raw) {
    return pngOf(size, bitDepth, colourType, zlib(raw));
}

// A zlib stream of `count` zero bytes, made without holding them: about a thousandth of their
// size.
inline QByteArray zlibOfZeros(qint64 count) {
    static const char zeros[1 << 16] = {};
    z_stream z{};
    deflateInit(&z, 9);
    QByteArray out;
    char buffer[1 << 16];
    do {
        const qint64 take = std::min<qint64>(count, sizeof zeros);
        count -= take;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros));
        z.avail_in = uInt(take);
        const int flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    } while (count > 0);
    deflateEnd(&z);
    return out;
}

enum class Pixels { OneBitPalette, Rgb };

// A picture of one colour (palette entry 0, or black): a few kilobytes for a 12000 x 12000
// picture of 1-bit pixels, a few hundred for 24-bit ones, which decode to 576 MB.
inline QByteArray uniformPng(QSize size, Pixels pixels = Pixels::OneBitPalette) {
    const bool rgb = pixels == Pixels::Rgb;
    const qint64 rowBytes = 1 + (rgb ? 3 * qint64(size.width()) : (size.width() + 7) / 8);
    return pngOf(size, rgb ? 8 : 1, rgb ? 2 : 3, zlibOfZeros(rowBytes * size.height()));
}

// An 8-bit RGB picture whose row `badRow` carries filter type 7, which does not exist: a decoder
// fails there, after it has set up the whole picture.
inline QByteArray pngWithBadFilter(QSize size, int badRow) {
    const int rowBytes = 1 + 3 * size.width();
    QByteArray raw(qsizetype(rowBytes) * size.height(), char(0x80));
    for (int y = 0; y < size.height(); ++y)
        raw[qsizetype(y) * rowBytes] = char(y == badRow ? 7 : 0);
    return png(size, 8, 2, raw);
}

// An MNG stream announcing a frame of `size`, holding one 1 x 1 PNG picture.
inline QByteArray mng(QSize size) {
    QByteArray mhdr = be32(quint32(size.width())) + be32(quint32(size.height()));
    mhdr += be32(1) + be32(0) + be32(0) + be32(0) + be32(0); // ticks, layers, frames, time, profile
    const QByteArray one = png(QSize(1, 1), 8, 2, QByteArray(4, '\0'));
    QByteArray out("\x8aMNG\r\n\x1a\n", 8);
    out += chunk("MHDR", mhdr);
    out += one.mid(8, one.size() - 8 - 12); // IHDR and IDAT of the PNG, without its signature
    out += chunk("IEND", {});
    out += chunk("MEND", {});
    return out;
}

struct Picture {
    QByteArray className; // as stored, e.g. "TPortableNetworkGraphic"
    QByteArray bytes;
    QSize bounds; // the control's width and height; the picture is stretched into it
};

inline QByteArray pictureData(const Picture& p) {
    QByteArray data;
    storage::ByteWriter out(data);
    out.shortBytes(p.className);
    out.i32(std::int32_t(p.bytes.size()));
    out.bytes(p.bytes);
    return data;
}

// The component record (Int64 size + stream) of a TImage holding `p`, or of an empty one.
inline QByteArray imageRecord(const QString& name, const Picture* p) {
    using storage::TValue;
    storage::ComponentStream s{"TImage", name, {}};
    s.properties = {{"Left", TValue::ofInteger(0)},
                    {"Height", TValue::ofInteger(p ? p->bounds.height() : 10)},
                    {"Top", TValue::ofInteger(0)},
                    {"Width", TValue::ofInteger(p ? p->bounds.width() : 10)}};
    if (p) {
        s.properties.push_back({"Picture.Data", TValue::ofBinary(pictureData(*p))});
        s.properties.push_back({"Stretch", TValue::ofBoolean(true)});
    }
    const QByteArray stream = storage::writeComponentStream(s);
    QByteArray out;
    storage::ByteWriter w(out);
    w.i64(stream.size());
    w.bytes(stream);
    return out;
}

// A project stream: a sheet of `sheet` pixels, one picture element per entry of `pictures`.
inline QByteArray projectStream(QSize sheet, const std::vector<Picture>& pictures) {
    QByteArray out;
    storage::ByteWriter w(out);
    w.string(QStringLiteral("Quillora_QR"));
    w.string(QStringLiteral("Проект"));
    w.bytes(imageRecord(QStringLiteral("Image7"), nullptr));
    w.i32(std::int32_t(1 + pictures.size()));
    w.i32(0);
    w.i32(0);
    w.string(QStringLiteral("Проект"));
    for (size_t i = 0; i < pictures.size(); ++i) {
        w.i32(1);
        w.i32(3);
        w.string(QStringLiteral("Изображение_%1").arg(i + 1));
        w.bytes(imageRecord(QStringLiteral("ID%1").arg(i), &pictures[i]));
    }
    w.i32(25 + sheet.width());
    w.i32(25 + sheet.height());
    w.i32(0xFFFFFF);
    w.u8(0);
    w.bytes(imageRecord(QStringLiteral("Image1"), nullptr));
    return out;
}

// The same stream as a project file under the default key.
inline QByteArray projectFile(QSize sheet, const std::vector<Picture>& pictures) {
    return storage::encodeProjectFile(projectStream(sheet, pictures), DefaultProjectKey(), 1);
}

// The run-length code of `count` copies of `x` (cipher.h): x, x, then the count of the rest in
// bytes of at most 254 each, 255 meaning "254 and more follows" after a first 255 of 255.
inline QByteArray packedRun(char x, qint64 count) {
    QByteArray out(1, x);
    if (count < 2)
        return out;
    out += x;
    qint64 rest = count - 1;
    if (rest <= 254)
        return out + char(rest);
    out += char(255);
    rest -= 255;
    const qint64 full = rest + 1 > 254 ? (rest + 1 - 254 + 253) / 254 : 0;
    out += QByteArray(qsizetype(full), char(255));
    rest -= 254 * full;
    return out + char(rest + 1);
}

// A project file under the default key whose stream is `before`, `count` copies of `fill` and
// `after`, written without ever holding the copies: about count / 254 bytes.
inline QByteArray projectFileAround(QByteArray before, char fill, qint64 count, QByteArray after) {
    while (!before.isEmpty() && before.back() == fill) { // a run must start after its neighbour
        before.chop(1);
        ++count;
    }
    storage::appendTrailer(after, 1);
    QByteArray file = storage::packRuns(before) + packedRun(fill, count) + storage::packRuns(after);
    storage::applyKeyTable(file.data(), file.size(), storage::makeKeyTable(DefaultProjectKey()));
    return file;
}

// The one element of a project whose last value is long.
enum class LongValue {
    Caption,      // the text "Текст_1" whose caption is `count` letters 'a'
    PictureBytes, // the picture "Изображение_1" of class TBitmap holding `count` zero bytes
};

inline QByteArray projectFileWithLongValue(LongValue which, qint64 count) {
    const bool caption = which == LongValue::Caption;
    QByteArray head; // the element's component stream up to the long value
    storage::ByteWriter h(head);
    h.bytes("TPF0", 4);
    h.shortBytes(caption ? "TLabel" : "TImage");
    h.shortBytes("ID1");
    const std::pair<const char*, int> bounds[] = {
        {"Left", 10}, {"Height", 20}, {"Top", 10}, {"Width", 200}};
    for (const auto& [name, value] : bounds) {
        h.shortBytes(name);
        storage::writeValue(h, storage::TValue::ofInteger(value));
    }
    if (caption) {
        h.shortBytes("Caption");
        h.u8(std::uint8_t(storage::ValueType::LString));
        h.i32(std::int32_t(count));
    } else {
        h.shortBytes("Picture.Data");
        h.u8(std::uint8_t(storage::ValueType::Binary));
        h.i32(std::int32_t(1 + 7 + 4 + count));
        h.shortBytes("TBitmap");
        h.i32(std::int32_t(count));
    }
    const QByteArray tail(2, '\0'); // the ends of the property and child lists
    QByteArray before;
    storage::ByteWriter b(before);
    b.string(QStringLiteral("Quillora_QR"));
    b.string(QStringLiteral("Проект"));
    b.bytes(imageRecord(QStringLiteral("Image7"), nullptr));
    b.i32(2);
    b.i32(0);
    b.i32(0);
    b.string(QStringLiteral("Проект"));
    b.i32(1);
    b.i32(caption ? 2 : 3);
    b.string(caption ? QStringLiteral("Текст_1") : QStringLiteral("Изображение_1"));
    b.i64(head.size() + count + tail.size());
    b.bytes(head);
    QByteArray after = tail;
    storage::ByteWriter a(after);
    a.i32(25 + 400);
    a.i32(25 + 300);
    a.i32(0xFFFFFF);
    a.u8(0);
    a.bytes(imageRecord(QStringLiteral("Image1"), nullptr));
    return projectFileAround(before, caption ? 'a' : '\0', count, after);
}

} // namespace crafted
