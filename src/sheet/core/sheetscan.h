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
// The same check of QR element `index` alone (the editor's live verdict of the selected
// element): drawn as it stands on the sheet, with what lies under it and what covers it, so it
// says what the sheet check says of it. Safe on a worker thread once the scene was prepared
// (prepareSceneForWorkers).
ScanVerdict scanElementForOutputs(const SheetScene& scene, size_t index,
                                  std::span<const QString> names = {});

// A text that comes into the clear space of 4 modules a QR symbol needs around its modules.
struct TextNearSymbol {
    size_t text = 0;   // index of the text element in the scene
    size_t symbol = 0; // index of the QR element
    // Whole modules of clear space between the text and the modules (0: it reaches them).
    int clearModules = 0;
    // The same of what shows of the text: under an opaque symbol only what reaches beyond its
    // picture does (4 when none of that is in the clear space).
    int shownClearModules = 0;
};
// The visible texts that come within 4 modules of the modules of visible QR element `index`,
// nearest first. The scan check counts the nearest that shows in its clear-space rule.
std::vector<TextNearSymbol> textsNearSymbol(const SheetScene& scene, size_t index);
// Whether the text of visible text element `index` reaches beyond the sheet's edge.
bool textLeavesSheet(const SheetScene& scene, size_t index);

// Makes what the pictures of `scene` keep lazily (their transparent variants) now, on the
// calling thread, so that copies of the scene can be drawn on worker threads that only read.
void prepareSceneForWorkers(const SheetScene& scene);

// Whether every check of `scans` passed.
bool allReadable(const std::vector<ElementScan>& scans);
