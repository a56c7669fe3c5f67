/*
 * Walks the marker segments from the start of the data to the first scan, stepping over each by
 * its stored length and filling the header on the way. A broken structure or an unsupported frame
 * ends the walk at once, so the caller gets a complete header or nothing.
 */
#include "platform/core/jpegheader.h"

namespace {

int be16(const QByteArray& b, qsizetype at) {
    // The casts keep bytes above 0x7F from turning negative: 0x01, 0xE0 gives 480. The caller
    // ensures that at + 1 is inside the data.
    return (uchar(b[at]) << 8) | uchar(b[at + 1]);
}

} // namespace

std::optional<JpegHeader> readJpegHeader(const QByteArray& bytes) {
    if (bytes.size() < 4 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8)
        return std::nullopt;
    JpegHeader header;
    bool frame = false;
    bool scan = false;
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (uchar(bytes[at]) != 0xFF)
            return std::nullopt;
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9)
            return std::nullopt; // ended before any scan
        const int length = be16(bytes, at + 2);
        // The length counts its own two bytes but not the marker, so less than 2 is malformed.
        if (length < 2 || at + 2 + length > bytes.size())
            return std::nullopt;
        const qsizetype body = at + 4;
        if (marker == 0xDA) { // the first scan: every header segment has been seen
            scan = true;
            break;
        }
        if (marker == 0xEE && length >= 14 && bytes.mid(body, 5) == "Adobe")
            header.AdobeMarker = true;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // Frame headers: only Huffman baseline, extended and progressive frames are carried.
            if (frame || (marker != 0xC0 && marker != 0xC1 && marker != 0xC2) || length < 8)
                return std::nullopt;
            frame = true;
            const int precision = uchar(bytes[body]);
            header.Size = QSize(be16(bytes, body + 3), be16(bytes, body + 1));
            header.Components = uchar(bytes[body + 5]);
            header.Progressive = marker == 0xC2;
            // Three components need a length of at least 17. A height of 0 makes the size empty
            // and is refused.
            if (precision != 8 || header.Size.isEmpty() ||
                (header.Components != 1 && header.Components != 3 && header.Components != 4) ||
                length < 8 + 3 * header.Components)
                return std::nullopt;
        }
        at += 2 + length;
    }
    if (!frame || !scan)
        return std::nullopt;
    return header;
}
