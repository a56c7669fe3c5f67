#include "merge/core/mergenames.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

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

// Where a name's tail (the extension, and the number of a second file of the same name) begins:
// a long "extension" is part of the name.
qsizetype tailStart(const QString& name, qsizetype ext) {
    return name.size() - ext > 16 ? name.size() : ext;
}

// `head` cut at a character boundary so that it takes at most `bytes` bytes in UTF-8, at least
// one character kept.
QString headWithin(const QString& head, qsizetype bytes) {
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < head.size()) {
        const bool pair =
            head[i].isHighSurrogate() && i + 1 < head.size() && head[i + 1].isLowSurrogate();
        const uint code = pair ? QChar::surrogateToUcs4(head[i], head[i + 1]) : head[i].unicode();
        const qsizetype width = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (used + width > bytes && i > 0)
            break;
        used += width;
        i += pair ? 2 : 1;
    }
    return head.left(i);
}

// `head` + `tail` within kMaxMergeNameBytes: the head is shortened, the tail kept. Reads no
// more of a long head than the name can hold.
QString fitName(const QString& head, const QString& tail) {
    const qsizetype room = kMaxMergeNameBytes - tail.toUtf8().size();
    return headWithin(head, std::max<qsizetype>(room, 1)) + tail;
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
    const qsizetype tail = tailStart(out, extensionStart(out));
    return fitName(out.left(tail), out.mid(tail));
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
    const qsizetype tail = tailStart(name, extensionStart(name));
    return folder + fitName(name.left(tail), u" (%1)"_s.arg(n) + name.mid(tail));
}
