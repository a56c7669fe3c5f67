#pragma once
// What a document needs to know to carry a JPEG file's bytes as they are: its size, its
// components and whether an Adobe marker says the colour values are stored inverted. Read from
// the markers before the first scan, without decoding anything.
#include <QByteArray>
#include <QSize>
#include <optional>

struct JpegHeader {
    QSize Size;
    int Components = 0; // 1 grey, 3 colour (YCbCr or RGB), 4 CMYK or YCCK
    bool Progressive = false;
    bool AdobeMarker = false; // an APP14 "Adobe" segment: four-component values are inverted
};

// The header of `bytes` when they are a JPEG that a PDF can carry as it is (baseline, extended
// or progressive Huffman coding, 8 bits per sample, 1, 3 or 4 components, a height in the frame
// header); nothing otherwise.
std::optional<JpegHeader> readJpegHeader(const QByteArray& bytes);
