#pragma once
// What a print shop needs on a page beyond the cards themselves: bleed (the artwork run on past
// the trim, so that a cut a little off leaves no white edge), crop marks at the trim corners,
// and the back side of a duplex sheet, on which every card lies behind its front. The cards are
// drawn by the scene drawing; this file holds the arithmetic of marks and sides, in the device
// pixels of the page's canvas.
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <optional>
#include <vector>

// How the sheet is turned over between its two sides: around a long edge (a book's page) or a
// short one (a wall calendar's).
enum class DuplexFlip { LongEdge, ShortEdge };

struct PressOptions {
    double BleedMm = 0;     // artwork past the trim on every side
    bool CropMarks = false; // marks at the trim corners, outside the bleed
    DuplexFlip Flip = DuplexFlip::LongEdge;

    static constexpr double MaxBleedMm = 5;

    bool operator==(const PressOptions&) const = default;
};

// Crop marks: each starts this far beyond the bleed and runs this long, on the extension of a
// trim line, drawn this wide in registration black (black in the page's RGB colours, as Qt's
// PDF engine writes no separation colours).
constexpr double kCropMarkGapMm = 1;
constexpr double kCropMarkLengthMm = 4;
constexpr double kCropMarkWidthPt = 0.25;

// What the marks take beyond the bleed on each side.
constexpr double cropMarkReachMm() {
    return kCropMarkGapMm + kCropMarkLengthMm;
}

// Why `mm` is no bleed (not a number from 0 to MaxBleedMm), for the user; empty when it is.
QString bleedProblem(double mm);
// `mm` of a sheet in its own pixels (30 per centimetre).
double mmToSheetPixels(double mm);

// The crop marks of cards trimmed at `trims` (device pixels), each with `bleed` of artwork past
// its trim: at every corner one mark on the extension of each trim line, starting `gap` beyond
// the bleed and running `length` outward. The parts of a mark that would fall on any card's bleed
// area are left out, so that on a page of cards side by side only the marks in the margins stay.
std::vector<QLineF> cropMarkLines(const std::vector<QRectF>& trims, QSizeF bleed, QSizeF gap,
                                  QSizeF length);

// Takes a place on the front of `paper` (device pixels of the canvas) to the place on the back
// that lies behind it: mirrored across the paper's vertical centre line when the sheet turns
// around its long edge, across the horizontal one around its short edge. A portrait sheet's long
// edges are its sides; a landscape sheet's are its top and bottom.
QTransform backSideTransform(const QRectF& paper, DuplexFlip flip);

// Why the back's sheet (`back`, sheet pixels) cannot go with the front (`front`); empty when
// their sizes agree within a pixel.
QString backSizeProblem(QSize front, QSize back, const QString& backName);
