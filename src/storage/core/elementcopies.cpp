#include "storage/core/elementcopies.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <tuple>

namespace storage {

namespace {

struct NumberedName {
    QString stem;
    qint64 number = 1; // a name without a number is the first of its stem
};

NumberedName splitNumber(const QString& name) {
    // Up to nine digits: a longer run is part of the name, not a counter that could overflow.
    static const QRegularExpression numbered(QStringLiteral("^(.*)_([0-9]{1,9})$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = numbered.match(name);
    if (!m.hasMatch())
        return {name, 1};
    return {m.captured(1), m.captured(2).toLongLong()};
}

} // namespace

QString copyName(const QString& original, const QSet<QString>& taken) {
    if (!taken.contains(original))
        return original; // nothing else bears it: a cut element pasted back keeps its name
    const QString stem = splitNumber(original).stem;
    qint64 highest = splitNumber(original).number;
    for (const QString& name : taken) {
        if (!name.startsWith(stem))
            continue;
        if (const NumberedName n = splitNumber(name); n.stem == stem)
            highest = std::max(highest, n.number);
    }
    QString name;
    do
        name = stem + QLatin1Char('_') + QString::number(++highest);
    while (taken.contains(name));
    return name;
}

QPoint pasteOffset(const std::vector<QRect>& pasted, const std::vector<QRect>& present) {
    using Key = std::tuple<int, int, int, int>;
    std::set<Key> places;
    for (const QRect& r : present)
        places.emplace(r.x(), r.y(), r.width(), r.height());
    const auto covers = [&](QPoint offset) {
        return std::any_of(pasted.begin(), pasted.end(), [&](const QRect& r) {
            const QRect moved = r.translated(offset);
            return places.count({moved.x(), moved.y(), moved.width(), moved.height()}) > 0;
        });
    };
    // A step is blocked only by a pair of a pasted and a present element, so the walk ends.
    QPoint offset(0, 0);
    while (covers(offset))
        offset += QPoint(kCopyOffset, kCopyOffset);
    return offset;
}

} // namespace storage
