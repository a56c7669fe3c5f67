#include "qr/qrdateedit.h"

#include "qr/core/qrdates.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace {
// The empty field is the minimum date shown as a blank text.
const QDate kEmpty(1000, 1, 1);
} // namespace

QrDateEdit::QrDateEdit(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(qrShortDateFormat(QLocale()));
    setMinimumDate(kEmpty);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kEmpty);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        kept_.clear();
        emit fieldChanged();
    });
}

QString QrDateEdit::fieldText() const {
    if (isEmptyField())
        return kept_;
    return qrDateText(date(), QLocale());
}

void QrDateEdit::setFieldText(const QString& text) {
    const QSignalBlocker block(this);
    const auto parsed = text.isEmpty() ? std::nullopt : parseQrDate(text, QLocale());
    setDate(parsed ? *parsed : kEmpty);
    kept_ = parsed ? QString() : text;
    setToolTip(kept_.isEmpty() ? QString() : kept_);
}

void QrDateEdit::mousePressEvent(QMouseEvent* e) {
    // An empty field opens its calendar on today rather than on the blank minimum date.
    if (isEmptyField() && kept_.isEmpty())
        setDate(QDate::currentDate());
    QDateEdit::mousePressEvent(e);
}

void QrDateEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) {
        kept_.clear();
        setToolTip(QString());
        if (isEmptyField())
            emit fieldChanged();
        else
            setDate(kEmpty);
        return;
    }
    QDateEdit::keyPressEvent(e);
}
