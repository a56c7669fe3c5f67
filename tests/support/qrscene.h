#pragma once
// QR elements and sheets as plain values, drawn by the editor's own encoder, for the scan-check
// tests and benchmarks.
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrencoder.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrsymbol.h"
#include "sheet/core/sheetrender.h"

#include <QRect>

struct QrLook {
    int tb1 = 4; // quiet zone, modules
    int tb2 = 3; // pixels per module of the picture
    int tb3 = 1; // quality 1..4
    TColor fcl = clBlack;
    TColor bcl = clWhite;
    bool transparent = false;
};

// A QR element carrying `payload` at (left, top); `side` 0 keeps the picture's natural size.
inline ControlRecord qrRecord(const QString& name, const QString& payload, int left, int top,
                              int side = 0, const QrLook& look = {}) {
    QrImageProps props;
    props.Qr.tb1 = look.tb1;
    props.Qr.tb2 = look.tb2;
    props.Qr.tb3 = look.tb3;
    props.Qr.fcl = look.fcl;
    props.Qr.bcl = look.bcl;
    props.Qr.tx1 = payload;
    QrEncoderLibrary encoder;
    const QImage symbol = renderQrPicture(encoder, props.Qr).image;
    props.Image.Picture = TPicture::fromImage(symbol, QStringLiteral("TBitmap"));
    props.Image.Stretch = true;
    props.Image.Proportional = true;
    props.Image.Transparent = look.transparent;
    const int w = side ? side : symbol.width();
    const int h = side ? side : symbol.height();
    return {QStringLiteral("Tqrimage"), name, {left, top, w, h, true}, props};
}

// The fields of a business card with Cyrillic name, company and address book entries.
inline QrFields cyrillicBusinessCardFields() {
    QrFields f;
    setInitialQrFields(qrkind::BusinessCard, f);
    f.tx[0] = QStringLiteral("Иванов");
    f.tx[1] = QStringLiteral("Пётр");
    f.tx[3] = QStringLiteral("+7 900 123-45-67");
    f.tx[4] = QStringLiteral("ООО «Ромашка», Москва");
    f.tx[15] = QStringLiteral("petr@example.ru");
    return f;
}

// A filled rectangle without outline.
inline ControlRecord rectangleRecord(const QString& name, const QRect& r, TColor brush) {
    ShapeProps props;
    props.BrushColor = brush;
    props.PenStyle = TPenStyle::psClear;
    return {QStringLiteral("TShape"), name, {r.x(), r.y(), r.width(), r.height(), true}, props};
}

// An A4 portrait sheet (630 x 891 pixels at 30 per cm), white.
inline SheetScene a4Sheet() {
    SheetScene scene;
    scene.Size = QSize(630, 891);
    return scene;
}
