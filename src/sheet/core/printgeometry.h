#pragma once
// Where copies of the sheet land on a printed page, and how the print panel's page sample shows
// them. One imposition function places the copies; printing, the PDF of the imposed page and the
// page sample all take their copies from it, so the sample shows exactly what prints. Margins
// are centimetres measured from the corner of the page's printable area: the printer's
// printable area when printing, the paper's edge for a PDF (which has no unprintable edge); the
// sheet has 30 pixels per centimetre.
#include <QRect>
#include <QRectF>
#include <QSize>
#include <vector>

// The printer as the print commands see it: printable area in printer pixels, resolution in
// pixels per inch, orientation.
struct PrinterPage {
    int Pw = 0;
    int Ph = 0;
    int Dx = 0;
    int Dy = 0;
    bool Portrait = true;
};

struct PrintMarginsCm {
    double Top = 0;
    double Left = 0;
    double Right = 0;
    double Bottom = 0;
};

// How the sheet fills the page: the item index of the fill-mode radio group.
enum class FillMode { None = 0, Maximal = 1, Proportional = 2, Stretched = 3 };

// Rectangles on the printer canvas (printer pixels from the printable area's corner) into which
// the sheet is drawn, one per copy, columns outermost:
// - None: one copy at its real size at the margin corner;
// - Maximal: as many real-size copies as fit inside the margins (a copy overshooting them by up
//   to 0.1 mm and one printer pixel counts); when not even one fits, one copy as for None;
// - Proportional: one copy as large as fits inside the margins with its aspect kept;
// - Stretched: one copy filling the area inside the margins.
// Empty when the sheet has no area or the printer no resolution.
// With `bleedCm`, every copy keeps that much room around it for its bleed: the first copy lies
// that far inside the margins, copies side by side lie twice that apart (their bleeds meet but
// do not overlap, within the one pixel by which a copy's size is rounded), and a scaled copy fits
// with its bleed inside the margins.
std::vector<QRect> printSheetRects(const PrinterPage& printer, const PrintMarginsCm& margins,
                                   QSize sheetPicture, FillMode mode, double bleedCm = 0);

// The page sample: `Shape1` is the page (its long side 170 pixels, its short side in the page's
// proportion), `Shape2` the area inside the margins, `Image4` the picture laid over the page,
// with the sheet drawn into `Copies` (coordinates of that picture).
struct PreviewLayout {
    int OrientationItem = 0; // 0 portrait, 1 landscape
    QRect Shape1;
    QRect Shape2;
    QRect Image4;
    std::vector<QRectF> Copies;
};

// `sample` is the size of the group box that holds the page sample.
PreviewLayout printPreviewLayout(const PrinterPage& printer, const PrintMarginsCm& margins,
                                 QSize sheetPicture, QSize sample, FillMode mode,
                                 double bleedCm = 0);
