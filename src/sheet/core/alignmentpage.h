#pragma once
// The alignment test page: the label outlines alone and a ruler grid from the paper's corner,
// both through the printer's correction, so that a print held against a sheet of stock (or
// measured with a ruler) shows how far the printer is still off.
#include "sheet/core/labelimposition.h"

// Draws the page: a line every 10 mm numbered in centimetres, a short tick every millimetre along
// the top and left edges, then the outlines of `page` (already corrected by imposePage).
void drawAlignmentPage(QPainter& p, const ImposedPage& page, const PrinterPage& printer,
                       QPointF paperCorner, QSizeF paperMm, const PrinterCorrection& correction);
