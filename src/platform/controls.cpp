/*
 * Draws the elements of a sheet and turns mouse events into callbacks. A setter stores the new
 * properties, lets a label or picture adjust itself to them, then calls changed(), which queues a
 * repaint and emits contentChanged. record() takes name and bounds from the base and adds the
 * element's class name and properties; applyRecord() restores the bounds first, then the
 * properties through the setter. Pictures share one pixel budget, counted over the siblings on the
 * same parent.
 */
#include "platform/controls.h"

#include "platform/core/painters.h"
#include "platform/core/picturebudget.h"

#include <QMouseEvent>
#include <QPainter>

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
}

// Call it once the new state is in place: update() only queues the repaint, while slots connected
// directly to contentChanged run at once and read the control as it is then.
void TGraphicControl::changed() {
    update();
    emit contentChanged();
}

// Visible() reads the control's own hidden flag, so a control shown on a parent that is itself
// hidden is still recorded as visible.
ControlBounds TGraphicControl::bounds() const {
    return {x(), y(), width(), height(), Visible()};
}

void TGraphicControl::setBounds(const ControlBounds& b) {
    setGeometry(b.Left, b.Top, std::max(b.Width, 0), std::max(b.Height, 0));
    setVisible(b.Visible);
}

ControlRecord TGraphicControl::record() const {
    return {QString::fromLatin1(metaObject()->className()), objectName(), bounds(), {}};
}

void TGraphicControl::applyRecord(const ControlRecord& r) {
    setBounds(r.Bounds);
}

void TGraphicControl::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    const QPoint p = e->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(p.x(), p.y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(p.x(), p.y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    const QPoint p = e->position().toPoint();
    // The handlers may free this control (a click that ends a placement, a selection that
    // rebuilds the sheet), so nothing of `this` is touched after them.
    auto up = OnMouseUp;
    auto click = OnClick;
    // Qt sends the release to the widget that took the press even after the pointer has left it,
    // so a drag off a 100-pixel-wide control to x = 120 calls OnMouseUp but not OnClick.
    const bool inside = rect().contains(p);
    QWidget* self = this;
    if (up)
        up(p.x(), p.y());
    if (click && inside)
        click(self);
}

// --- TLabel

TLabel::TLabel(QWidget* parent) : TGraphicControl(parent) {}

void TLabel::setProps(const LabelProps& p) {
    props_ = p;
    adjustToText();
    changed();
}

void TLabel::setCaption(const QString& c) {
    props_.Caption = c;
    adjustToText();
    changed();
}

void TLabel::adjustToText() {
    if (AutoSize)
        resize(labelTextSize(props_));
}

ControlRecord TLabel::record() const {
    ControlRecord r = TGraphicControl::record();
    r.ClassName = QStringLiteral("TLabel");
    r.Props = props_;
    return r;
}

// With AutoSize on, setProps() resizes the label to its text, so only the position in the stored
// bounds survives; with it off the stored size stays.
void TLabel::applyRecord(const ControlRecord& r) {
    setBounds(r.Bounds);
    if (const auto* p = std::get_if<LabelProps>(&r.Props))
        setProps(*p);
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintLabel(p, props_, rect());
}

// --- TImage

TImage::TImage(QWidget* parent) : TGraphicControl(parent) {}

void TImage::setProps(const ImageProps& p) {
    props_ = p;
    fitPictureToSize();
    changed();
}

void TImage::setPicture(const TPicture& p) {
    props_.Picture = p;
    fitPictureToSize();
    changed();
}

void TImage::resizeEvent(QResizeEvent*) {
    fitPictureToSize();
}

void TImage::fitPictureToSize() {
    const QSize shown = shownPictureSize(props_, size());
    if (!props_.Picture.needsDecodeFor(shown))
        return;
    // Decoded a quarter larger than shown, so a size dragged larger decodes a few times rather
    // than at every step. A picture that cannot be decoded larger keeps its pixels.
    const QSize ahead(shown.width() + shown.width() / 4, shown.height() + shown.height() / 4);
    // For a picture shown at 200 x 100, `ahead` is 250 x 125. This control is left out of the
    // budget count because the pixels it holds now are the ones to be replaced.
    if (auto larger = props_.Picture.decodedFor(ahead, pictureBudgetLeft(parentWidget(), this)))
        props_.Picture = std::move(*larger);
}

// Only direct children of the sheet count, and a null sheet counts as one without pictures. Once
// the others have used up the budget the result stays at the minimum, so the total can go over it.
qint64 pictureBudgetLeft(const QWidget* sheet, const TImage* except) {
    qint64 used = 0;
    if (sheet)
        for (const TImage* image : sheet->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
            if (image != except)
                used += image->picture().decodedPixels();
    return std::max(kPicturePixelBudget - used, kPictureMinimumPixels);
}

ControlRecord TImage::record() const {
    ControlRecord r = TGraphicControl::record();
    r.ClassName = QStringLiteral("TImage");
    r.Props = props_;
    return r;
}

void TImage::applyRecord(const ControlRecord& r) {
    setBounds(r.Bounds);
    if (const auto* p = std::get_if<ImageProps>(&r.Props))
        setProps(*p);
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintImage(p, props_, rect());
}

// --- TShape

TShape::TShape(QWidget* parent) : TGraphicControl(parent) {}

void TShape::setProps(const ShapeProps& p) {
    props_ = p;
    changed();
}

ControlRecord TShape::record() const {
    ControlRecord r = TGraphicControl::record();
    r.ClassName = QStringLiteral("TShape");
    r.Props = props_;
    return r;
}

// Properties of another kind leave the shape's own as they were, and no contentChanged is sent;
// the bounds are applied either way.
void TShape::applyRecord(const ControlRecord& r) {
    setBounds(r.Bounds);
    if (const auto* p = std::get_if<ShapeProps>(&r.Props))
        setProps(*p);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintShape(p, props_, rect());
}

// --- TBevel

TBevel::TBevel(QWidget* parent) : TGraphicControl(parent) {}

void TBevel::setProps(const BevelProps& p) {
    props_ = p;
    changed();
}

ControlRecord TBevel::record() const {
    ControlRecord r = TGraphicControl::record();
    r.ClassName = QStringLiteral("TBevel");
    r.Props = props_;
    return r;
}

void TBevel::applyRecord(const ControlRecord& r) {
    setBounds(r.Bounds);
    if (const auto* p = std::get_if<BevelProps>(&r.Props))
        setProps(*p);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBevel(p, props_, rect());
}
