// The line level of vCard: a property line split into name, parameters and value, and the value
// encodings (quoted-printable, escapes of text and of structured values).
#include "merge/core/vcardreader.h"

namespace {

// Splits at `separator` outside double quotes.
QList<QByteArray> splitOutsideQuotes(const QByteArray& text, char separator) {
    QList<QByteArray> parts;
    QByteArray part;
    bool quoted = false;
    for (char c : text) {
        // Quotes only switch the state and stay in the part; unquoted() strips them later.
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when empty, so the list has at least one element, which
    // parseVCardLine() relies on for head.front().
    parts << part;
    return parts;
}

// Trims and removes one enclosing pair of quotes. The size check keeps a lone quote, which both
// starts and ends the value, as it is.
QByteArray unquoted(QByteArray value) {
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

bool isEncodingName(const QByteArray& upper) {
    return upper == "QUOTED-PRINTABLE" || upper == "BASE64" || upper == "B" || upper == "8BIT" ||
           upper == "7BIT";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// Returns the first match. Names are stored in upper case, so `key` must be too; an absent
// parameter and an empty one look the same.
QByteArray VCardProperty::param(const char* key) const {
    for (const auto& [name, value] : params)
        if (name == key)
            return value;
    return {};
}

// Gathers all TYPE parameters, repeated or comma-separated: "TYPE=HOME,Work" followed by "CELL"
// gives home, work, cell.
QList<QByteArray> VCardProperty::types() const {
    QList<QByteArray> all;
    for (const auto& [name, value] : params)
        if (name == "TYPE")
            for (const QByteArray& type : value.split(','))
                all << unquoted(type).toLower();
    return all;
}

std::optional<VCardProperty> parseVCardLine(const QByteArray& line) {
    // The value begins after the first colon that is not inside a quoted parameter value.
    qsizetype colon = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    // Refuses a line without a colon (-1) and one that begins with it (0), which has no name.
    if (colon <= 0)
        return std::nullopt;
    const QList<QByteArray> head = splitOutsideQuotes(line.left(colon), ';');
    VCardProperty p;
    p.name = head.front().trimmed().toUpper();
    if (const qsizetype dot = p.name.lastIndexOf('.'); dot >= 0)
        p.name = p.name.mid(dot + 1); // "item1.EMAIL": the group is not part of the name
    if (p.name.isEmpty())
        return std::nullopt;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray& param = head[i];
        const qsizetype eq = param.indexOf('=');
        if (eq < 0) {
            // vCard 2.1 allows a parameter's value alone: "TEL;CELL", "NOTE;QUOTED-PRINTABLE".
            const QByteArray bare = param.trimmed().toUpper();
            if (!bare.isEmpty())
                p.params.append({isEncodingName(bare) ? "ENCODING" : "TYPE", bare});
            continue;
        }
        // The value keeps its case here, while a bare one is stored in upper case, so comparisons
        // of values have to allow for both.
        p.params.append({param.left(eq).trimmed().toUpper(), unquoted(param.mid(eq + 1))});
    }
    // The value is passed on as raw bytes, neither trimmed nor decoded.
    p.value = line.mid(colon + 1);
    return p;
}

QString unescapeVCardText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        // Both characters are consumed together, so an escaped backslash followed by "n" gives a
        // backslash and an "n", not a line break.
        const QChar e = text[++i];
        if (e == u'n' || e == u'N')
            out += u'\n';
        else if (e == u',' || e == u';' || e == u'\\' || e == u':')
            out += e;
        else
            out += c, out += e; // not an escape of the format: kept as written
    }
    return out;
}

// Splits first and unescapes each part afterwards; the other way round, an escaped semicolon would
// look like a separator. "a\;b;c" gives "a;b" and "c", and "a;" gives "a" and an empty part.
QStringList splitVCardValue(QStringView text) {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            // Steps over the escaped character, whatever it is.
            ++i;
        } else if (text[i] == u';') {
            parts << unescapeVCardText(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    parts << unescapeVCardText(text.sliced(std::min(start, text.size())));
    return parts;
}

// Works on bytes and leaves the character set to the caller: "=C3=A9" becomes two bytes, which are
// one letter in UTF-8.
QByteArray decodeQuotedPrintable(const QByteArray& bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Needs two hex digits after the sign: "=41" gives 4 * 16 + 1 = 65, the letter A. An
        // incomplete or invalid sequence such as "=G1" is copied as written.
        if (bytes[i] == '=' && i + 2 < bytes.size() && hexDigit(bytes[i + 1]) >= 0 &&
            hexDigit(bytes[i + 2]) >= 0) {
            out += char(hexDigit(bytes[i + 1]) * 16 + hexDigit(bytes[i + 2]));
            i += 2;
        } else if (bytes[i] == '=' && i + 1 == bytes.size()) {
            // a soft line break left at the very end
        } else {
            out += bytes[i];
        }
    }
    return out;
}
