#pragma once
// Free painters of the element controls. Each draws one control's stored properties into
// `r` (the control's rectangle in the painter's coordinates), so the same code paints the
// widget on screen, the sheet picture, the printed page and the headless export.
//
// On the sheet's own pixels (see paintsSheetPixels) they draw exactly the pixels the editor
// shows. At any other scale they draw the same geometry for the device: text as glyphs,
// figures and hatches as paths, pictures from their bytes at the resolution they are drawn at.
#include "platform/core/controlprops.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>

// Whether `p` draws one device pixel per sheet pixel: its device transform is a translation by
// whole pixels (the editor's controls, the 76-dpi sheet picture).
bool paintsSheetPixels(const QPainter& p);
// Whether `p` writes a document (PDF, SVG) rather than pixels.
bool drawsDocument(const QPainter& p);

QFont fontFromProps(const FontProps& font);
// Size a label takes when it sizes itself to its text.
QSize labelTextSize(const LabelProps& label);

void paintLabel(QPainter& p, const LabelProps& label, const QRect& r);
// Where the label's text lies when it is painted into `r`; text is not clipped to `r`, so this
// may reach beyond it.
QRect labelTextRect(const LabelProps& label, const QRect& r);
// Where a picture lands inside `r` given stretch and proportional (or covering `r`, centred);
// laid out from the picture's own size, whatever size its pixels are decoded at.
QRect imageTargetRect(const ImageProps& image, const QRect& r);
// The size a picture is shown at in a control of `bounds`: what its pixels are decoded for.
QSize shownPictureSize(const ImageProps& image, const QSize& bounds);
// The pixels a picture of `native` size is decoded at for an output that draws it `deviceSize`
// device pixels large: a document (PDF, SVG), which can be enlarged after the fact, keeps the
// picture's own pixels within a limit; a raster device gets what it shows.
QSize pictureOutputSize(const QSize& deviceSize, const QSize& native, bool document);
void paintImage(QPainter& p, const ImageProps& image, const QRect& r);
void paintShape(QPainter& p, const ShapeProps& shape, const QRect& r);
void paintBevel(QPainter& p, const BevelProps& bevel, const QRect& r);
