#include "qr/qrdateedit.h"

#include "prefs/core/language.h"
#include "qr/core/qrdates.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QrDateEdit::QrDateEdit(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("DateText"));
    text_->setReadOnly(true);
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                           12);
    text_->installEventFilter(this);
    setFocusProxy(text_);
    row->addWidget(text_, 1);
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("DateButton"));
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(button_);
    connect(button_, &QToolButton::clicked, this, &QrDateEdit::openCalendar);
}

void QrDateEdit::buildPopup() {
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setObjectName(QStringLiteral("CalendarPopup"));
    popup_->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* col = new QVBoxLayout(popup_);
    col->setContentsMargins(4, 4, 4, 4);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setObjectName(QStringLiteral("Calendar"));
    calendar_->setGridVisible(true);
    // Month and day names in the interface language; the dates themselves are not affected.
    calendar_->setLocale(interfaceLocale());
    col->addWidget(calendar_);
    // Qt's standard buttons: their captions come from Qt's translation of the interface language.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, popup_);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("CalendarOk"));
    ok_->setDefault(true);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    cancel_->setObjectName(QStringLiteral("CalendarCancel"));
    col->addWidget(buttons);
    connect(ok_, &QPushButton::clicked, this, &QrDateEdit::accept);
    connect(cancel_, &QPushButton::clicked, popup_, &QWidget::hide);
    // A double click or Enter on a day chooses it, as "OK" does.
    connect(calendar_, &QCalendarWidget::activated, this, &QrDateEdit::accept);
}

QString QrDateEdit::fieldText() const {
    if (isEmptyField())
        return kept_;
    return qrDateText(date_, QLocale());
}

void QrDateEdit::setFieldText(const QString& text) {
    const auto parsed = text.isEmpty() ? std::nullopt : parseQrDate(text, QLocale());
    date_ = parsed ? *parsed : QDate();
    kept_ = parsed ? QString() : text;
    showText();
}

void QrDateEdit::setDate(const QDate& date) {
    date_ = date;
    kept_.clear();
    showText();
    emit fieldChanged();
}

void QrDateEdit::openCalendar() {
    if (!popup_)
        buildPopup(); // on first use: a calendar costs more to build than the rest of the field
    // Only the pop-up shows today's date; the field stays as it is until "OK".
    calendar_->setSelectedDate(date_.isValid() ? date_ : QDate::currentDate());
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->show();
    calendar_->setFocus();
}

void QrDateEdit::accept() {
    popup_->hide();
    setDate(calendar_->selectedDate());
}

void QrDateEdit::clear() {
    if (isEmptyField() && kept_.isEmpty())
        return;
    date_ = QDate();
    kept_.clear();
    showText();
    emit fieldChanged();
}

void QrDateEdit::showText() {
    text_->setText(fieldText());
    setToolTip(isEmptyField() ? kept_ : QString());
}

bool QrDateEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched != text_)
        return false;
    if (e->type() == QEvent::MouseButtonPress) {
        openCalendar();
        return true;
    }
    if (e->type() == QEvent::ShortcutOverride) {
        // Delete and Backspace empty the field instead of reaching the window's Delete command.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            e->accept();
            return true;
        }
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    switch (key->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace: clear(); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
    case Qt::Key_Down: openCalendar(); return true;
    default: return false; // no typed input: the read-only text ignores the rest
    }
}
