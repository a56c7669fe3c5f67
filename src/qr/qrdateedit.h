#pragma once
// A date field of the QR editors. It takes no typed input: a date is chosen in its calendar
// pop-up with the buttons "OK" and "Cancel", and the field shows it in the user's short date
// format. The field starts empty and stays empty until a date is confirmed with "OK"; "Cancel",
// Escape or a click outside the pop-up change nothing. Delete or Backspace empties the field.
// A text that is not a date (a field read from a project written under another date format) is
// kept as it is until the user picks a date, so that editing another field never drops it.
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;

class QrDateEdit : public QWidget {
    Q_OBJECT
  public:
    explicit QrDateEdit(QWidget* parent = nullptr);

    // The field's text: empty, a date in the short date format, or the kept foreign text.
    QString fieldText() const;
    // Shows `text` without reporting a change.
    void setFieldText(const QString& text);
    bool isEmptyField() const { return !date_.isValid(); }
    QDate date() const { return date_; }
    // Takes `date` as the user's choice: shows it and reports the change.
    void setDate(const QDate& date);

    // Opens the calendar pop-up below the field, on the field's date or on today's date. The
    // pop-up and its parts are made when it first opens; until then they are null.
    void openCalendar();
    QFrame* calendarPopup() const { return popup_; }
    QCalendarWidget* calendar() const { return calendar_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

  signals:
    // The user chose a date or emptied the field.
    void fieldChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildPopup();
    void accept();
    void clear();
    void showText();

    QLineEdit* text_ = nullptr;
    QToolButton* button_ = nullptr;
    QFrame* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QDate date_;
    QString kept_;
};
