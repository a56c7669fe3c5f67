/*
 * Shows a picture control whose background colour can be left out, and carries its state to and
 * from a ControlRecord. Painting goes straight to paintImage unless transparency is on, in which
 * case a keyed copy is made once and reused on later repaints.
 */
#include "qr/tqrimage.h"

#include "platform/core/painters.h"
#include "qr/core/qrpaint.h"

#include <QPainter>

Tqrimage::Tqrimage(QWidget* parent) : TImage(parent) {}

void Tqrimage::setTransparent(bool on) {
    props_.Transparent = on;
    changed();
}

ControlRecord Tqrimage::record() const {
    ControlRecord r = TGraphicControl::record();
    r.ClassName = QStringLiteral("Tqrimage");
    r.Props = QrImageProps{props_, fields_};
    return r;
}

void Tqrimage::applyRecord(const ControlRecord& r) {
    setBounds(r.Bounds);
    if (const auto* qr = std::get_if<QrImageProps>(&r.Props)) {
        fields_ = qr->Qr;
        setProps(qr->Image);
    } else if (const auto* image = std::get_if<ImageProps>(&r.Props)) {
        // A plain image record replaces the picture alone; fields_ stays as it was.
        setProps(*image);
    }
}

void Tqrimage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!props_.Transparent || props_.Picture.isEmpty()) {
        paintImage(p, props_, rect());
        return;
    }
    const QImage& image = props_.Picture.image();
    // cacheKey changes with the picture's content, so a new picture or a new bcl rebuilds the
    // copy.
    if (keyed_.isNull() || keyedFor_ != image.cacheKey() || keyedColour_ != fields_.bcl) {
        keyed_ = qrTransparentImage(image, fields_.bcl);
        keyedFor_ = image.cacheKey();
        keyedColour_ = fields_.bcl;
    }
    ImageProps keyed = props_;
    keyed.Transparent = false;
    keyed.Picture = TPicture::fromImage(keyed_);
    paintImage(p, keyed, rect());
}
