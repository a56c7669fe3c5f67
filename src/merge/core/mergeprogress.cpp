/*
 * Turns the running counts of a merge into one status line that rewrites itself in place. Pace and
 * time left are worked out afresh from the totals at each call. ProgressLine remembers just when
 * it last wrote and how wide that text was.
 */
#include "merge/core/mergeprogress.h"

#include <QCoreApplication>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

double rowsPerSecond(const MergeProgress& p) {
    return p.elapsedMs > 0 ? double(p.rows) * 1000.0 / double(p.elapsedMs) : 0.0;
}

std::optional<qint64> secondsLeft(const MergeProgress& p) {
    if (p.elapsedMs <= 0 || p.bytesRead <= 0 || p.bytesTotal <= 0)
        return std::nullopt;
    // A position past the total counts as nothing left, not as a negative time.
    const qint64 remaining = std::max<qint64>(0, p.bytesTotal - p.bytesRead);
    // The pace is taken in bytes: 1000 of 4000 bytes in 2000 ms leave 3000 bytes, so 6 s. Rounding
    // up shows 0 only when nothing remains.
    return qint64(
        std::ceil(double(p.elapsedMs) * double(remaining) / double(p.bytesRead) / 1000.0));
}

namespace {

QString clockText(qint64 seconds) {
    // 3725 s gives 1, 2 and 5, shown as 1:02:05.
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    const QString ss = u"%1"_s.arg(s, 2, 10, QLatin1Char('0'));
    return h ? u"%1:%2:%3"_s.arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(ss)
             : u"%1:%2"_s.arg(m).arg(ss);
}

} // namespace

QString progressText(const MergeProgress& p) {
    const double rate = rowsPerSecond(p);
    QString text =
        QCoreApplication::translate("MergeProgress", "строк: %1, %2 строк/с")
            .arg(p.rows)
            .arg(rate >= 10 ? QString::number(qRound64(rate)) : QString::number(rate, 'f', 1));
    if (const auto left = secondsLeft(p))
        text += QCoreApplication::translate("MergeProgress", ", осталось %1").arg(clockText(*left));
    return text;
}

QString ProgressLine::over(const QString& text) {
    QString line = u"\r"_s + text;
    // A carriage return erases nothing, so a 30-character text after one of 34 needs 4 spaces to
    // cover the old tail.
    if (text.size() < shownWidth_)
        line += QString(shownWidth_ - text.size(), u' ');
    shownWidth_ = text.size();
    return line;
}

std::optional<QString> ProgressLine::update(const MergeProgress& p) {
    // A negative lastMs_ means no line was written yet. Calls at 500, 600 and 750 ms write, skip
    // and write.
    if (p.elapsedMs < kFirstMs || (lastMs_ >= 0 && p.elapsedMs - lastMs_ < kEveryMs))
        return std::nullopt;
    lastMs_ = p.elapsedMs;
    return over(progressText(p));
}

QString ProgressLine::finish(const MergeProgress& p) {
    if (lastMs_ < 0)
        return {};
    QString line = over(progressText(p)) + u"\n"_s;
    lastMs_ = -1;
    shownWidth_ = 0;
    return line;
}

QString ProgressLine::clear() {
    if (shownWidth_ == 0)
        return {};
    const QString line = u"\r"_s + QString(shownWidth_, u' ') + u"\r"_s;
    // lastMs_ stays, so finish() still writes the last counts after a clear.
    shownWidth_ = 0;
    return line;
}
