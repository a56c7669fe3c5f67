#include "merge/core/xlsxvalues.h"

#include <QDate>
#include <QTime>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

NumberShape builtinNumberShape(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return NumberShape::Date;
    if (id == 22)
        return NumberShape::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return NumberShape::Time;
    return NumberShape::Plain;
}

NumberShape numberShapeOfFormat(QStringView code) {
    // Only the first section (positive numbers) decides.
    bool date = false, time = false, quoted = false, bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (quoted) {
            quoted = c != u'"';
            continue;
        }
        if (bracket) {
            // "[h]", "[mm]", "[ss]" are elapsed times; "[Red]", "[$-419]" are not.
            if (c == u'h' || c == u's' ||
                (c == u'm' && i + 1 < code.size() && code[i + 1].toLower() == u'm'))
                time = true;
            bracket = c != u']';
            continue;
        }
        if (c == u'"')
            quoted = true;
        else if (c == u'[')
            bracket = true;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i; // the next character is literal or a fill
        else if (c == u';')
            break;
        else if (c == u'y' || c == u'd')
            date = true;
        else if (c == u'h' || c == u's')
            time = true;
        else if (c == u'm' && !time)
            date = date || !code.sliced(i).contains(u':'); // "mm" after "h" are minutes
    }
    if (date && time)
        return NumberShape::DateTime;
    return date ? NumberShape::Date : time ? NumberShape::Time : NumberShape::Plain;
}

QString shownNumber(const QString& text, NumberShape shape, bool date1904) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return text;
    // Serial dates end with year 9999; anything beyond is shown as the number it is.
    if (shape == NumberShape::Plain || value < 0 || value > 2958465.0)
        return QString::number(value, 'g', 15);
    double days = std::floor(value);
    qint64 seconds = std::llround((value - days) * 86400.0);
    if (seconds >= 86400)
        days += 1, seconds -= 86400;
    // The 1900 date system counts a 29 February 1900 that never was: serials before it are one
    // day later than the days since 30 December 1899 say.
    const QDate base = date1904    ? QDate(1904, 1, 1)
                       : days < 60 ? QDate(1899, 12, 31)
                                   : QDate(1899, 12, 30);
    const QDate date = base.addDays(qint64(days));
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    const QString timeText = time.toString(time.second() ? u"hh:mm:ss"_s : u"hh:mm"_s);
    switch (shape) {
    case NumberShape::Date: return date.toString(Qt::ISODate);
    case NumberShape::DateTime: return date.toString(Qt::ISODate) + u' ' + timeText;
    case NumberShape::Time: return timeText;
    case NumberShape::Plain: break;
    }
    return QString::number(value, 'g', 15);
}
