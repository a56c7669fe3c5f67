/*
 * Builds ready-made records in memory: each control builder returns a class name, a control name,
 * a placement and a filled property struct, and project() nests them into one whole stream.
 * Pictures are encoded on the spot by picture(), so no image files are needed, and PNG, JPEG and
 * BMP all occur in the stream.
 */
#pragma once
// Controls and projects with non-default properties for the storage tests.
#include "storage/core/classcodec.h"
#include "storage/core/projectstream.h"

#include <QBuffer>
#include <QImageWriter>

namespace sample {

// Encodes a one-colour image in memory and parses the bytes back. The result is dereferenced at
// once, so the format has to be one that Qt can write and fromBytes accepts.
inline TPicture picture(const char* format, QColor color, QSize size = QSize(6, 4)) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter(&buf, format).write(img);
    return *TPicture::fromBytes(bytes);
}

inline ControlRecord label() {
    LabelProps p;
    p.Alignment = TAlignment::taCenter;
    p.Caption = QStringLiteral("Визитка «Ромашка»\nвторая строка");
    // Three different bytes, so swapped colour channels show.
    p.Color = 0x123456;
    p.Font.Color = clNavy;
    p.Font.Height = -20;
    p.Font.Name = QStringLiteral("DejaVu Serif");
    p.Font.Style = fsBold | fsStrikeOut;
    p.Transparent = false;
    return {"TLabel", "Label7", {10, 20, 200, 30, true}, p};
}

inline ControlRecord image() {
    ImageProps p;
    p.Picture = picture("jpeg", Qt::green);
    p.Proportional = true;
    p.Stretch = true;
    p.Transparent = true;
    // A negative coordinate and a false flag, unlike the other records.
    return {"TImage", "Image12", {-5, 300, 64, 48, false}, p};
}

inline ControlRecord qr() {
    QrImageProps p;
    p.Image.Picture = picture("png", Qt::black, QSize(21, 21));
    p.Image.Stretch = true;
    p.Qr.tb1 = 4;
    p.Qr.tb2 = 3;
    p.Qr.tb3 = 2;
    p.Qr.tx1 = QStringLiteral("TEL:+7 900 000-00-00");
    p.Qr.fcl = clBlack;
    p.Qr.bcl = 0x00EEDDCC;
    p.Qr.tx[0] = QStringLiteral("+7 900 000-00-00");
    p.Qr.tx[19] = QString(300, QChar(u'я')); // a long string
    return {"Tqrimage", "qr3", {40, 40, 120, 120, true}, p};
}

inline ControlRecord shape() {
    ShapeProps p;
    p.BrushColor = clRed;
    p.BrushStyle = TBrushStyle::bsDiagCross;
    p.PenColor = 0x00808081;
    p.PenStyle = TPenStyle::psDashDot;
    // Above 255: a width cut to one byte would come back as 44.
    p.PenWidth = 300;
    p.Shape = TShapeType::stTriangle;
    return {"TShape", "Shape4", {1, 2, 3, 4, true}, p};
}

inline ControlRecord bevel() {
    BevelProps p;
    p.Shape = TBevelShape::bsRightLine;
    p.Style = TBevelStyle::bsRaised;
    // Both coordinates exceed 65535: cut to 16 bits, 100000 would come back as 34464.
    return {"TBevel", "Bevel9", {100000, 70000, 2, 90, true}, p};
}

inline ControlRecord imageControl(const char* name, const TPicture& pic) {
    ImageProps p;
    p.Picture = pic;
    p.Proportional = true;
    p.Stretch = true;
    return {"TImage", name, {0, 0, 150, 100, true}, p};
}

// Project node, a text, a group holding a QR code and a nested group with a shape, then a
// picture and a decoration at the top level.
inline storage::ProjectStream project() {
    storage::ProjectStream p;
    p.title = QStringLiteral("Quillora_QR");
    p.startText = QStringLiteral("Проект");
    p.thumbnail = imageControl("Image7", picture("png", Qt::white, QSize(15, 10)));
    // The first number is the depth, and a node belongs to the nearest one above it that is one
    // level shallower: the shape at 3 sits in the group at 2, and the picture at 1 closes both
    // groups. Project and group nodes carry no control, hence nullopt.
    p.elements = {{0, 0, QStringLiteral("Проект"), std::nullopt},
                  {1, 2, QStringLiteral("Текст_1"), label()},
                  {1, 169, QStringLiteral("Группа"), std::nullopt},
                  {2, 133, QStringLiteral("QR: Телефон_3"), qr()},
                  {2, 169, QStringLiteral("Внутренняя"), std::nullopt},
                  {3, 65, QStringLiteral("Эллипс"), shape()},
                  {1, 3, QStringLiteral("Рисунок"), image()},
                  {1, 95, QStringLiteral("Рамка"), bevel()}};
    p.rightEdge = 270;
    p.bottomEdge = 150;
    p.sheetColor = 0x00F0E0D0;
    p.backgroundShown = true;
    p.background = imageControl("Image1", picture("bmp", Qt::yellow));
    return p;
}

} // namespace sample
