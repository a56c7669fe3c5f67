#pragma once
// The scan check of one symbol: measures it in a drawing (colours, module size, the clear space
// around it, the sheet's edge) and reads it back with two independent decoders (qrreaders.h),
// then judges the measurements by the rule table of scanrules.h.
#include "platform/core/controlprops.h"
#include "qr/core/qrreaders.h"
#include "qr/core/scanrules.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <vector>

// A symbol where it stands in a drawing, in the drawing's device pixels.
struct ScanSubject {
    QByteArray expected;      // the payload bytes the symbol should carry
    QRectF symbol;            // the symbol's picture, its own quiet zone included
    int sideModules = 0;      // modules per side of that picture, quiet zone included
    int quietZone = 0;        // of those, the quiet-zone modules on each side
    double pixelsPerMm = 3;   // device pixels of the drawing per millimetre of print
    QRectF sheet;             // the sheet; modules outside it are cut off
    TColor dark = clBlack;    // colour of the dark modules
    TColor light = clWhite;   // colour of the light modules and the quiet zone
    bool transparent = false; // the light parts show what lies under the symbol
    QString coveredBy;        // a visible element drawn over the modules, if any
    int textClearModules = 4; // clear modules left by the nearest text around the modules
    QString nearText;         // that text, when it leaves fewer than 4
};

// Measures and judges `subject` in `drawing`. Decodes only when the rules that need no reader
// pass; the symbol reads when every reader finds the expected bytes in it. A subject without
// modules (no picture) does not decode.
ScanVerdict checkScan(const QImage& drawing, const ScanSubject& subject);

// A symbol picture of the encoder on its own, as a new element shows it: at its natural size on
// the sheet (30 pixels per cm), with nothing around it.
ScanVerdict checkSymbolPicture(const QImage& picture, const QrFields& fields);
