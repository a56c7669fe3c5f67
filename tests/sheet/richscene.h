#pragma once
// A sheet with something of every kind, for the output tests: text in two fonts (both from
// fonts-dejavu-core), every shape kind with every brush and pen style, bevels, a JPEG photo, and
// QR symbols of three kinds at levels L and H, one of them scaled by its frame.
#include "sheet/core/sheetrender.h"

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QStringList>
#include <vector>

// One QR element of the scene: where its symbol lies on the sheet and what it carries.
struct RichQr {
    QRect symbol; // the symbol's picture on the sheet, quiet zone included (sheet pixels)
    int modules;  // modules per side, quiet zone included
    int margin;   // quiet zone in modules
    QByteArray payload;
    QRgb dark;  // colour of the dark modules
    QRgb light; // colour seen where the light modules are (the sheet's when transparent)
};

struct RichScene {
    SheetScene scene;
    std::vector<RichQr> qrs;
    QRect photo;          // where the photo lies on the sheet
    QByteArray photoJpeg; // the photo's file bytes
    QStringList captions;
};

// The JPEG photo kept beside the tests (tests/sheet/data/photo.jpg).
QByteArray richPhotoJpeg();
RichScene richScene();
// Path of a file in tests/sheet/data.
QString sheetTestData(const QString& name);
