#pragma once
// A picture shown centred in the control, scaled up or down with its proportions kept: the
// preview of the output panel.
#include <QImage>
#include <QWidget>

class PreviewImage : public QWidget {
  public:
    explicit PreviewImage(QWidget* parent = nullptr) : QWidget(parent) {}
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // Where the picture lands inside the control.
    QRect targetRect() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage image_;
};
