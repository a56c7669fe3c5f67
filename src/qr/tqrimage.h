#pragma once
// The QR element: a picture control that also keeps everything needed to draw its symbol again
// (parameters, colours, payload text and the raw editor fields). Which payload it carries is the
// kind of its tree node, not a field of its own.
#include "platform/controls.h"

class Tqrimage : public TImage {
    Q_OBJECT
  public:
    explicit Tqrimage(QWidget* parent = nullptr);

    const QrFields& fields() const { return fields_; }
    QrFields& fields() { return fields_; }
    void setFields(const QrFields& f) { fields_ = f; }
    // Whether the background colour is left out when painting.
    bool Transparent() const { return props_.Transparent; }
    void setTransparent(bool on);

    ControlRecord record() const override;
    void applyRecord(const ControlRecord& r) override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QrFields fields_;
    // The picture with its background left out, kept while picture and colour stay the same.
    mutable QImage keyed_;
    mutable qint64 keyedFor_ = 0;
    mutable TColor keyedColour_ = 0;
};
