/*
 * Both directions of the date conversion share one format string, so text written by qrDateText is
 * parsed by the same pattern.
 */
#include "qr/core/qrdates.h"

#include <QRegularExpression>

QString qrShortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return format;
}

QString qrDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, qrShortDateFormat(locale));
}

std::optional<QDate> parseQrDate(const QString& text, const QLocale& locale) {
    QDate date = locale.toDate(text, qrShortDateFormat(locale));
    // Text with a two-digit year fails the four-digit pattern, so the locale's own short format is
    // tried next.
    if (!date.isValid())
        date = locale.toDate(text, QLocale::ShortFormat);
    if (!date.isValid())
        return std::nullopt;
    return date;
}
