#pragma once
// A date field of the QR editors. It shows a chosen date in the user's short date format and
// gives that text back; it can also be empty. A text that is not a date (a field read from a
// project written under another date format) is kept as it is until the user picks a date, so
// that editing another field never silently drops it.
#include <QDateEdit>

class QrDateEdit : public QDateEdit {
    Q_OBJECT
  public:
    explicit QrDateEdit(QWidget* parent = nullptr);

    // The field's text: empty, a date in the short date format, or the kept foreign text.
    QString fieldText() const;
    // Shows `text` without reporting a change.
    void setFieldText(const QString& text);
    bool isEmptyField() const { return date() == minimumDate(); }

  signals:
    // The user chose a date or cleared the field.
    void fieldChanged();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QString kept_;
};
