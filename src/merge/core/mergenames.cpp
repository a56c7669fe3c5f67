#include "merge/core/mergenames.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kMaxNameBytes = 255;
constexpr QStringView kForbidden = u"/\\:*?\"<>|";

bool isReservedDeviceName(const QString& part) {
    const QString base = part.section(u'.', 0, 0).toUpper();
    static const QStringList fixed{u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    if (fixed.contains(base))
        return true;
    return base.size() == 4 && (base.startsWith(u"COM"_s) || base.startsWith(u"LPT"_s)) &&
           base[3] >= u'1' && base[3] <= u'9';
}

// The extension (from the last dot, when it is not the first character) of a file name.
qsizetype extensionStart(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? dot : name.size();
}

// Shortens the part before the extension until the whole name fits in kMaxNameBytes bytes.
QString fitLength(QString part) {
    qsizetype ext = extensionStart(part);
    if (part.size() - ext > 16) // a long "extension" is part of the name
        ext = part.size();
    while (part.toUtf8().size() > kMaxNameBytes && ext > 1) {
        const qsizetype cut = ext >= 2 && part[ext - 1].isLowSurrogate() ? 2 : 1;
        part.remove(ext - cut, cut);
        ext -= cut;
    }
    return part;
}

} // namespace

NamePattern splitNamePattern(const QString& pattern) {
    const QStringList parts = pattern.split(u'/');
    qsizetype first = 0;
    while (first < parts.size() && !hasFieldSyntax(parts[first]))
        ++first;
    if (first == parts.size()) // no fields: the last part is the file
        first = parts.size() - 1;
    QString root = parts.mid(0, first).join(u'/');
    if (first == 0)
        root = u"."_s;
    else if (root.isEmpty())
        root = u"/"_s;
    return {root, parts.mid(first).join(u'/')};
}

QString safeNameValue(const QString& value) {
    QString out = value.trimmed();
    for (QChar& c : out)
        if (kForbidden.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'_';
    return out;
}

QString safePathPart(const QString& part) {
    QString out = part;
    while (!out.isEmpty() && (out.back() == u'.' || out.back() == u' '))
        out.chop(1);
    if (out.isEmpty() || out.front() == u'.' || isReservedDeviceName(out))
        out.prepend(u'_');
    return fitLength(out);
}

QString rowFileName(const QString& relativePattern, const FieldColumns& columns,
                    const MergeRow& row) {
    QStringList parts = relativePattern.split(u'/');
    for (QString& part : parts)
        if (hasFieldSyntax(part))
            part = safePathPart(substituteFields(part, columns, row, safeNameValue));
    return parts.join(u'/');
}

QString numberedFileName(const QString& path, int n) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const qsizetype ext = extensionStart(name);
    return folder + name.left(ext) + u" (%1)"_s.arg(n) + name.mid(ext);
}
