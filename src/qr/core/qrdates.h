#pragma once
// Dates of the QR editors: the date fields show a chosen date in the user's short date format,
// and the payload builder reads the same text back.
#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

// The locale's short date format with the year always written with four digits, so that a date
// shown in a field reads back as the same date whatever century it is in.
QString qrShortDateFormat(const QLocale& locale);
// The text a date field shows for `date`.
QString qrDateText(const QDate& date, const QLocale& locale);
// Reads a date field's text; nothing when it is not a valid date in that format.
std::optional<QDate> parseQrDate(const QString& text, const QLocale& locale);
