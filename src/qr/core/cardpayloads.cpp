// The two structured payloads: the business card as a vCard 3.0 and the calendar event as an
// iCalendar object. Typed values are escaped as both formats require for text values, so that a
// comma, semicolon or line break in a field stays part of that field. A URI value (the web site)
// is not a text value: it is written as typed, since a reader that does not unescape would
// otherwise open a broken link.
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrdates.h"

#include <QCoreApplication>
#include <QStringList>
#include <span>

namespace {

QString tx(const QrFields& f, int number) {
    return f.tx[size_t(number - 1)];
}
QString esc(const QrFields& f, int number) {
    return escapeCardText(tx(f, number));
}

// A URI value: no text escaping; line breaks, which no URI holds, are dropped so that the value
// stays on its own line.
QString uri(const QrFields& f, int number) {
    QString value = tx(f, number);
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}

QrComposition failed(QString error) {
    return {QrComposition::Failed, {}, std::move(error)};
}

QString dateError(const QString& text, const QLocale& locale) {
    return QCoreApplication::translate("QrPayloads", "«%1» — неверная дата (ожидается формат %2)")
        .arg(text, qrShortDateFormat(locale));
}

// A field holding an integer in first..last.
std::optional<int> boundedNumber(const QString& text, int first, int last) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < first || value > last)
        return std::nullopt;
    return value;
}

// "YYYYMMDDThhnn00" from a date field and its hour and minute fields; the time is written as
// typed, as local ("floating") time without a time-zone mark.
std::optional<QString> eventDateTime(const QrFields& f, int dateField, const QLocale& locale,
                                     QString& error) {
    const QString dateText = tx(f, dateField);
    const auto date = parseQrDate(dateText, locale);
    if (!date) {
        error = dateError(dateText, locale);
        return std::nullopt;
    }
    const auto hour = boundedNumber(tx(f, dateField + 1), 0, 23);
    const auto minute = boundedNumber(tx(f, dateField + 2), 0, 59);
    if (!hour || !minute) {
        error = !hour ? QCoreApplication::translate("QrPayloads", "«%1» — неверный час (0..23)")
                            .arg(tx(f, dateField + 1))
                      : QCoreApplication::translate("QrPayloads", "«%1» — неверные минуты (0..59)")
                            .arg(tx(f, dateField + 2));
        return std::nullopt;
    }
    const auto twoDigits = [](int v) {
        return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    };
    return date->toString(QStringLiteral("yyyyMMdd")) + u'T' + twoDigits(*hour) +
           twoDigits(*minute) + QStringLiteral("00");
}

// The optional vCard lines after the name lines, in their fixed order.
struct CardLine {
    int field;
    const char* prefix;
    bool uriValue = false;
};

constexpr CardLine kPhoneAndWorkLines[] = {
    {4, "TEL;TYPE=cell:"}, {5, "ORG:"}, {6, "TITLE:"}, {7, "TEL;TYPE=work:"}, {8, "TEL;TYPE=fax:"}};
constexpr CardLine kInternetLines[] = {{15, "URL:", true}, {16, "EMAIL;TYPE=INTERNET:"}};
constexpr CardLine kPersonalLines[] = {{18, "TEL;TYPE=home:"}, {19, "NOTE:"}};

void appendLines(QStringList& lines, const QrFields& f, std::span<const CardLine> table) {
    for (const CardLine& line : table)
        if (!tx(f, line.field).isEmpty())
            lines << QString::fromUtf8(line.prefix) +
                         (line.uriValue ? uri(f, line.field) : esc(f, line.field));
}

// An address line, written when its street field is filled.
void appendAddress(QStringList& lines, const QrFields& f, const char* type, int street) {
    if (tx(f, street).isEmpty())
        return;
    lines << QStringLiteral("ADR;TYPE=%1:;;").arg(QLatin1String(type)) + esc(f, street) + u';' +
                 esc(f, street + 1) + QStringLiteral(";;;") + esc(f, street + 2);
}

} // namespace

QrComposition composeBusinessCard(const QrFields& f, const QLocale& locale) {
    QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:3.0")};
    lines << QStringLiteral("FN:") + esc(f, 2) + u' ' + esc(f, 1) + u' ' + esc(f, 6);
    lines << QStringLiteral("N:") + esc(f, 1) + u';' + esc(f, 2) + u';' + esc(f, 3) + u';' +
                 esc(f, 6);
    appendLines(lines, f, kPhoneAndWorkLines);
    appendAddress(lines, f, "work", 9);
    appendAddress(lines, f, "home", 12);
    appendLines(lines, f, kInternetLines);
    if (!tx(f, 17).isEmpty()) {
        const auto birthday = parseQrDate(tx(f, 17), locale);
        if (!birthday)
            return failed(dateError(tx(f, 17), locale));
        lines << QStringLiteral("BDAY:") + birthday->toString(QStringLiteral("yyyy-MM-dd"));
    }
    appendLines(lines, f, kPersonalLines);
    lines << QStringLiteral("END:VCARD");
    return {QrComposition::Composed, lines.join(QLatin1String("\r\n")), {}};
}

QrComposition composeEvent(const QrFields& f, const QLocale& locale) {
    QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n");
    if (!tx(f, 1).isEmpty())
        text += QStringLiteral("SUMMARY:") + esc(f, 1) + QStringLiteral("\r\n");
    if (!tx(f, 2).isEmpty())
        text += QStringLiteral("DESCRIPTION:") + esc(f, 2) + QStringLiteral("\r\n");
    QString error;
    for (const auto& [dateField, name] : {std::pair{3, "DTSTART:"}, std::pair{6, "DTEND:"}}) {
        if (tx(f, dateField).isEmpty())
            continue;
        const auto when = eventDateTime(f, dateField, locale, error);
        if (!when)
            return failed(error);
        text += QLatin1String(name) + *when + QStringLiteral("\r\n");
    }
    text += QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n");
    return {QrComposition::Composed, text, {}};
}
