#pragma once
// Scan checks of the QR elements of a sheet where they stand: each symbol is read back from the
// sheet drawn as it is put out, at the output's resolution, so what lies under it, what covers
// it, the sheet's edge and the sheet's colours all count.
#include "qr/core/scanrules.h"
#include "sheet/core/sheetrender.h"

#include <QImage>
#include <QString>
#include <span>
#include <vector>

// An output's resolution, in device pixels per sheet pixel, and its name in reasons.
struct ScanTarget {
    double scale;
    const char* name;
};
// Pictures (clipboard, files, HTML) keep the sheet's 30 pixels per cm, about 76 dpi.
constexpr ScanTarget kPictureTarget{1.0, QT_TRANSLATE_NOOP("ScanRules", "рисунок 76 dpi")};
// Printing and PDF draw at 300 dpi.
constexpr ScanTarget kPrintTarget{300.0 / 76.2, QT_TRANSLATE_NOOP("ScanRules", "печать 300 dpi")};

struct ElementScan {
    size_t element = 0; // index in the scene's elements
    ScanVerdict verdict;
};

// The element check: QR element `index` drawn at `scale` over what lies under it (the sheet's
// colour and background, the elements below it) and nothing above it.
ScanVerdict scanElementAsPlaced(const SheetScene& scene, size_t index, double scale);

// The sheet check: every visible QR element, read from the whole sheet drawn at `scale`, the
// elements above it included. `names` (parallel to the scene's elements, or empty) name the
// element that covers a symbol; hidden elements are not checked.
std::vector<ElementScan> scanSheet(const SheetScene& scene, double scale,
                                   std::span<const QString> names = {});

// The same, read from `picture`: the whole sheet already drawn (the output picture, a file read
// back). Its scale is its width over the sheet's.
std::vector<ElementScan> scanSheetPicture(const SheetScene& scene, const QImage& picture,
                                          std::span<const QString> names = {});

// The sheet check for both kinds of output, pictures and print: a symbol passes when it reads
// in both; a reason found in one only names that output.
std::vector<ElementScan> scanSheetForOutputs(const SheetScene& scene,
                                             std::span<const QString> names = {});

// Makes what the pictures of `scene` keep lazily (their transparent variants) now, on the
// calling thread, so that copies of the scene can be drawn on worker threads that only read.
void prepareSceneForWorkers(const SheetScene& scene);

// Whether every check of `scans` passed.
bool allReadable(const std::vector<ElementScan>& scans);
