#pragma once
// The element controls of the sheet and the frame shapes. Each widget keeps its stored
// properties in a plain struct of qlr_core and paints through the shared painters, so what is on
// screen is what goes out. The widgets add only geometry, mouse callbacks and repaint.
#include "platform/core/controlprops.h"

#include <QWidget>
#include <functional>

// Base of the graphic controls: click and mouse callbacks in the control's own coordinates.
class TGraphicControl : public QWidget {
    Q_OBJECT
public:
    using MouseHandler = std::function<void(int x, int y)>;
    explicit TGraphicControl(QWidget* parent = nullptr);

    std::function<void(QWidget*)> OnClick;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove; // called for every move, pressed or not
    MouseHandler OnMouseUp;

    bool Visible() const { return !isHidden(); }
    ControlBounds bounds() const;
    void setBounds(const ControlBounds& b);

    // The control in plain form, and back. Element controls override both.
    virtual ControlRecord record() const;
    virtual void applyRecord(const ControlRecord& r);

  signals:
    // What the control shows has changed (its geometry and visibility have their own events).
    void contentChanged();

protected:
    // Repaints the control and tells whoever draws it elsewhere, such as the sheet's view.
    void changed();
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

class TLabel : public TGraphicControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    const LabelProps& props() const { return props_; }
    void setProps(const LabelProps& p);
    QString caption() const { return props_.Caption; }
    void setCaption(const QString& c);
    // The label sizes itself to its text, keeping its top-left corner.
    bool AutoSize = true;
    void adjustToText();

    ControlRecord record() const override;
    void applyRecord(const ControlRecord& r) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    LabelProps props_;
};

class TImage : public TGraphicControl {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    const ImageProps& props() const { return props_; }
    void setProps(const ImageProps& p);
    const TPicture& picture() const { return props_.Picture; }
    void setPicture(const TPicture& p);

    ControlRecord record() const override;
    void applyRecord(const ControlRecord& r) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    ImageProps props_;

  private:
    // A picture shown larger than its pixels were decoded for is decoded again from its bytes,
    // within what the other pictures on the sheet leave of the picture budget.
    void fitPictureToSize();
};

// What one more picture on `sheet` may decode: the picture budget less the pixels that the
// picture controls on it (`except` left out) hold, but never less than a minimum that shows it.
qint64 pictureBudgetLeft(const QWidget* sheet, const TImage* except = nullptr);

class TShape : public TGraphicControl {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);
    const ShapeProps& props() const { return props_; }
    void setProps(const ShapeProps& p);

    ControlRecord record() const override;
    void applyRecord(const ControlRecord& r) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ShapeProps props_;
};

class TBevel : public TGraphicControl {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);
    const BevelProps& props() const { return props_; }
    void setProps(const BevelProps& p);

    ControlRecord record() const override;
    void applyRecord(const ControlRecord& r) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    BevelProps props_;
};
