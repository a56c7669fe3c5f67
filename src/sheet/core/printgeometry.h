#pragma once
// Where the sheet picture lands on a printed page and in the page sample of the print panel.
// Margins are centimetres measured from the edge of the printer's printable area; the sheet
// picture has 30 pixels per centimetre.
#include <QRect>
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

// The page sample: `Shape1` is the page, `Shape2` the area inside the margins, `Image4` the
// control that shows `Picture` (a picture of `PictureSize` with the sheet drawn into `Copies`),
// displayed with the `Stretch` and `Proportional` settings.
struct PreviewLayout {
    int OrientationItem = 0; // 0 portrait, 1 landscape
    QRect Shape1;
    QRect Shape2;
    QRect Image4;
    QSize PictureSize;
    std::vector<QRect> Copies;
    bool Stretch = false;
    bool Proportional = false;
};

// `sample` is the size of the group box that holds the page sample.
PreviewLayout printPreviewLayout(const PrinterPage& printer, const PrintMarginsCm& margins,
                                 QSize sheetPicture, QSize sample, FillMode mode);

// Rectangles on the printer canvas into which the sheet picture is drawn, one per copy,
// columns outermost. Empty when nothing fits or the sheet has no area.
std::vector<QRect> printSheetRects(const PrinterPage& printer, const PrintMarginsCm& margins,
                                   QSize sheetPicture, FillMode mode);
