// Contacts to rows: physical lines are unfolded into property lines, each contact's properties
// become named values, and the table's columns are the union of the names in first-seen order.
#include "merge/core/vcardreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns a vCard stream into a table in one forward pass. readVCard pulls property lines from
// VCardLines, has parseVCardLine take them apart and keeps track of whether it is outside a
// contact, inside one, or inside a contact nested in another. addProperty picks the columns and
// hands the values to ContactTable, which holds a contact as sparse pairs of column index and
// value, because the full set of columns is known only after the last contact; finish() then
// widens the pairs to rows. A failed budget charge travels back as false and ends the reading, so
// the caller gets a whole table or an error, never part of a table.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Reads physical lines and joins them into property lines: a line that begins with a space or a
// tab continues the previous one, and a quoted-printable value that ends in "=" continues on the
// next line. No line is read past `limit` bytes.
class VCardLines {
  public:
    VCardLines(QIODevice& device, qint64 limit) : device_(device), limit_(limit) {}

    // The next property line and the file line it began on; false at the end or when a line is
    // longer than the limit (then tooLong() is true).
    bool next(QByteArray& line, qint64& lineNumber, bool keepFoldSpace) {
        // Blank lines between properties are skipped, and lineNumber is taken from the line that
        // is kept. It holds the first physical line of a property, however many continuations are
        // joined below.
        for (;;) {
            if (!take(line))
                return false;
            lineNumber = number_;
            if (!line.trimmed().isEmpty())
                break;
        }
        for (;;) {
            // The encoding test matters because base64 values also end in "=", as padding, and
            // those must not swallow the next line. The joined line is tested again on the next
            // turn, so "ab=", "cd=" and "ef" become "abcdef".
            if (isQuotedPrintable(line) && line.endsWith('=')) {
                QByteArray more;
                line.chop(1);
                // A soft break on the last line of the input still yields the text collected so
                // far; only an overlong continuation makes this a failure.
                if (!take(more))
                    return !tooLong_;
                line += more.trimmed();
            } else if (peekFolded()) {
                QByteArray more;
                // Cannot fail: peekFolded() has just put the line into pending_, and take() hands
                // that out first.
                take(more);
                line += keepFoldSpace ? more : more.mid(1);
            } else {
                break;
            }
            // readPhysical() bounds a single line; this bounds the sum, since many short
            // continuations could otherwise grow one value without end.
            if (line.size() > limit_) {
                tooLong_ = true;
                return false;
            }
        }
        return true;
    }
    bool tooLong() const { return tooLong_; }
    qint64 lineNumber() const { return number_; }

  private:
    static bool isQuotedPrintable(const QByteArray& line) {
        // Looks only before the first colon, where the parameters stand, so a value that merely
        // mentions the encoding does not count.
        const qsizetype colon = line.indexOf(':');
        return colon > 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
    }
    bool peekFolded() {
        // Looks one physical line ahead without consuming it: the line stays in pending_ with its
        // leading blank, and the next take() returns it. number_ is not advanced here, so it
        // counts lines handed out, not lines read from the device.
        if (!havePending_ && !readPhysical(pending_))
            return false;
        havePending_ = true;
        return pending_.startsWith(' ') || pending_.startsWith('\t');
    }
    bool take(QByteArray& line) {
        if (havePending_) {
            havePending_ = false;
            line = std::move(pending_);
            ++number_;
            return true;
        }
        if (!readPhysical(line))
            return false;
        ++number_;
        return true;
    }
    bool readPhysical(QByteArray& line) {
        line.clear();
        if (device_.atEnd())
            return false;
        // Reads in pieces of at most 64 KiB and checks the length after each unfinished piece, so
        // a file without line breaks is refused early instead of being loaded whole.
        while (!device_.atEnd()) {
            line += device_.readLine(64 * 1024);
            if (line.endsWith('\n'))
                break;
            if (line.size() > limit_) {
                tooLong_ = true;
                return false;
            }
        }
        // A UTF-8 byte order mark can stand only at the very start. Left in place, it would become
        // part of the first name, and "BEGIN" would not be recognised.
        if (number_ == 0 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return true;
    }

    QIODevice& device_;
    qint64 limit_;
    QByteArray pending_;
    bool havePending_ = false;
    // Never reset, so readVCard can ask after its loop whether next() stopped at an overlong line
    // or at the normal end.
    bool tooLong_ = false;
    qint64 number_ = 0;
};

// The picture type of an image's first bytes, or the one its parameters name.
QString imageType(const QByteArray& bytes, QByteArray named) {
    // The signature in the bytes wins over the stated type: a PNG labelled as JPEG still gives
    // "png". The name is used only when no signature matches.
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return u"jpeg"_s;
    if (bytes.startsWith("\x89PNG"))
        return u"png"_s;
    if (bytes.startsWith("GIF8"))
        return u"gif"_s;
    if (bytes.startsWith("BM"))
        return u"bmp"_s;
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return u"webp"_s;
    named = named.toLower();
    if (const qsizetype slash = named.indexOf('/'); slash >= 0)
        named = named.mid(slash + 1);
    if (named == "jpg" || named.isEmpty())
        return u"jpeg"_s;
    QString type;
    // Keeps only characters that fit a media subtype, so a stray ";" or "," cannot end the header
    // of the data: address early. "image/svg+xml" arrives here as "svg+xml" and passes unchanged.
    for (char c : named)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')
            type += QLatin1Char(c);
    return type.isEmpty() ? u"jpeg"_s : type;
}

QString dataUri(const QByteArray& bytes, const QByteArray& namedType) {
    return u"data:image/%1;base64,"_s.arg(imageType(bytes, namedType)) +
           QString::fromLatin1(bytes.toBase64());
}

// The PHOTO's value: an embedded picture as a data: address, an address as it is written.
QString photoValue(const VCardProperty& p, const QString& text) {
    const QByteArray encoding = p.param("ENCODING").toUpper();
    QByteArray named = p.param("MEDIATYPE");
    if (named.isEmpty() && !p.types().isEmpty())
        named = p.types().front();
    // Takes the raw p.value rather than the decoded text. fromBase64 skips characters outside its
    // alphabet by default, so blanks kept from vCard 2.1 folds do no harm.
    if (encoding == "B" || encoding == "BASE64")
        return dataUri(QByteArray::fromBase64(p.value), named);
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u"data:"_s, Qt::CaseInsensitive)) {
        // Rebuilds an embedded address so that its type follows the bytes too. For
        // "data:image/png;base64,AAAA" the header is "image/png;base64", and dropping the 7
        // characters of ";base64" leaves "image/png". Without a comma or that ending, the text is
        // returned as it stands.
        const qsizetype comma = trimmed.indexOf(u',');
        const QString header = trimmed.mid(5, comma - 5);
        if (comma > 0 && header.endsWith(u";base64"_s, Qt::CaseInsensitive))
            return dataUri(QByteArray::fromBase64(trimmed.mid(comma + 1).toLatin1()),
                           header.chopped(7).toLatin1());
    }
    return trimmed;
}

// "work" or "home", and the kind of a telephone ("cell", "fax", "pager"), from the TYPE values.
QString qualified(const QString& name, const QList<QByteArray>& types, bool withKind) {
    // The first match of either sort wins, and place goes before kind whatever the order in the
    // file: both "fax,work" and "work,fax" give "TEL.work.fax". Other types leave no trace in the
    // name.
    QString place, kind;
    for (const QByteArray& t : types) {
        if (place.isEmpty() && (t == "work" || t == "home"))
            place = QString::fromLatin1(t);
        if (withKind && kind.isEmpty() && (t == "cell" || t == "fax" || t == "pager"))
            kind = QString::fromLatin1(t);
    }
    QString column = name;
    for (const QString& part : {place, kind})
        if (!part.isEmpty())
            column += u'.' + part;
    return column;
}

class ContactTable {
  public:
    ContactTable(const QString& path, TableBudget budget) : path_(path), budget_(budget) {}

    void beginContact() { contact_.clear(); }
    // Adds a value under `column` (or "<column>.2", … when the contact has it already).
    bool add(const QString& column, const QString& value) {
        // Numbering starts at 2 and goes on to the first name free in this contact: three cell
        // numbers land in "TEL.cell", "TEL.cell.2" and "TEL.cell.3". Another contact reuses those
        // same columns.
        QString name = column;
        for (int n = 2; contactHas(name); ++n)
            name = column + u'.' + QString::number(n);
        int index = columnIndex_.value(name, -1);
        // A column's index is its position in table_.columns and never changes, which is what lets
        // stored pairs refer to columns by number while new ones are still being added.
        if (index < 0) {
            index = int(table_.columns.size());
            columnIndex_.insert(name, index);
            table_.columns << name;
            if (!budget_.charge(name.size()))
                return false;
        }
        contact_.append({index, value});
        return budget_.charge(value.size());
    }
    void endContact() { contacts_.push_back(std::move(contact_)); }
    qint64 contacts() const { return qint64(contacts_.size()); }

    // The rows, every one as wide as the columns; nothing when they do not fit the budget.
    std::optional<TableData> finish() {
        // Every row holds an (empty) value for each column.
        for (size_t i = 0; i < contacts_.size(); ++i)
            if (!budget_.charge(12 * table_.columns.size()))
                return std::nullopt;
        for (auto& contact : contacts_) {
            QStringList row(table_.columns.size());
            for (auto& [index, value] : contact)
                row[index] = std::move(value);
            // The values and the column list are moved out, so finish() can be called only once,
            // after the last endContact().
            table_.rows.push_back(std::move(row));
            contact = {};
        }
        return std::move(table_);
    }

  private:
    bool contactHas(const QString& name) const {
        // An unknown name gives -1, which no stored pair can have, so the search then ends in
        // false.
        const int index = columnIndex_.value(name, -1);
        for (const auto& [i, value] : contact_)
            if (i == index)
                return true;
        return false;
    }

    QString path_;
    TableBudget budget_;
    TableData table_;
    QHash<QString, int> columnIndex_;
    QList<std::pair<int, QString>> contact_;
    std::vector<QList<std::pair<int, QString>>> contacts_;
};

QString decodeText(const VCardProperty& p) {
    QByteArray bytes = p.value;
    if (p.param("ENCODING").toUpper() == "QUOTED-PRINTABLE")
        bytes = decodeQuotedPrintable(bytes);
    const QByteArray charset = p.param("CHARSET");
    QString text;
    // A charset the decoder does not know makes it invalid, and the bytes are then read as UTF-8
    // instead of failing the whole file.
    if (QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
        decoder.isValid())
        text = decoder.decode(bytes);
    else
        text = QString::fromUtf8(bytes);
    text.replace(u"\r\n"_s, u"\n"_s); // line breaks of quoted-printable text
    return text;
}

// Adds the columns of one property to the contact; false when the budget is spent.
bool addProperty(ContactTable& table, const VCardProperty& p) {
    static const char* const kNameParts[] = {"family", "given", "additional", "prefix", "suffix"};
    static const char* const kAddressParts[] = {"pobox",  "extended", "street", "city",
                                                "region", "postcode", "country"};
    const QString name = QString::fromLatin1(p.name);
    if (name.startsWith(u"X-"_s) || name == u"VERSION"_s || name == u"PRODID"_s || name == u"REV"_s)
        return true;
    const QString text = decodeText(p);
    // Must come before the base64 test below, which drops embedded data; otherwise embedded
    // pictures would be lost with it.
    if (name == u"PHOTO"_s)
        return table.add(name, photoValue(p, text));
    const QByteArray encoding = p.param("ENCODING").toUpper();
    if (encoding == "B" || encoding == "BASE64")
        return true; // other embedded files (a logo, a sound, a key) are no text for a card
    bool ok = true;
    if (name == u"N"_s || name == u"ADR"_s) {
        const bool address = name == u"ADR"_s;
        const QString prefix = address ? qualified(name, p.types(), false) : name;
        const QStringList parts = splitVCardValue(text);
        const int count = address ? 7 : 5;
        // parts.value(i) is empty for a missing part, so one N always adds five values and one ADR
        // seven, even when the line is shorter. Once a charge fails, ok stops the remaining adds.
        for (int i = 0; i < count; ++i)
            ok = ok && table.add(prefix + u'.' +
                                     QLatin1String(address ? kAddressParts[i] : kNameParts[i]),
                                 parts.value(i));
        return ok;
    }
    if (name == u"ORG"_s) {
        // takeFirst() needs a non-empty list, so this relies on splitVCardValue giving at least
        // one part. "Firm;Sales;;East" puts "Firm" under ORG and "Sales, East" under ORG.unit, the
        // empty part being dropped before the join.
        QStringList parts = splitVCardValue(text);
        ok = table.add(name, parts.takeFirst());
        parts.removeAll(QString());
        return ok && (parts.isEmpty() || table.add(u"ORG.unit"_s, parts.join(u", "_s)));
    }
    if (name == u"TEL"_s || name == u"EMAIL"_s || name == u"URL"_s) {
        QString value = unescapeVCardText(text).trimmed();
        if (name == u"TEL"_s && value.startsWith(u"tel:"_s, Qt::CaseInsensitive))
            value.remove(0, 4); // vCard 4.0 writes numbers as addresses
        return table.add(qualified(name, p.types(), name == u"TEL"_s), value);
    }
    return table.add(name, unescapeVCardText(text));
}

QString cardMessage(const QString& path, qint64 card, qint64 line, const QString& what) {
    return QCoreApplication::translate("VCard", "Файл контактов «%1», контакт %2 (строка %3): %4")
        .arg(shown(path))
        .arg(card)
        .arg(line)
        .arg(what);
}

} // namespace

std::optional<TableData> readVCard(QIODevice& device, const QString& path, QString* error,
                                   TableBudget budget) {
    auto fail = [&](const QString& message) -> std::optional<TableData> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    VCardLines lines(device, TableBudget::kMaxCellChars);
    ContactTable table(path, budget);
    QByteArray line;
    qint64 lineNumber = 0, cardLine = 0;
    bool inCard = false;
    int nested = 0; // an AGENT of vCard 2.1 may hold a whole contact of its own: skipped
    bool version21 = false;
    // version21 is passed anew on each call, so a VERSION line affects the folds of the lines
    // after it. In 2.1 the blank at a fold belongs to the text; in later versions it is only a
    // marker and is removed.
    while (lines.next(line, lineNumber, version21)) {
        const std::optional<VCardProperty> p = parseVCardLine(line.trimmed());
        if (!p)
            continue; // not a property line: ignored, as writers differ
        const bool begin = p->name == "BEGIN" && p->value.trimmed().toUpper() == "VCARD";
        const bool end = p->name == "END" && p->value.trimmed().toUpper() == "VCARD";
        if (!inCard) {
            if (begin) {
                inCard = true, cardLine = lineNumber, version21 = false;
                table.beginContact();
            }
            continue;
        }
        if (nested > 0) {
            nested += begin ? 1 : end ? -1 : 0;
            continue;
        }
        // A BEGIN inside an open contact counts as nested, and its END only closes that level. A
        // contact that lacks its END therefore takes in the next one and is reported below as
        // unfinished, with the line of its own BEGIN.
        if (begin || (p->name == "AGENT" && p->value.trimmed().toUpper() == "BEGIN:VCARD")) {
            ++nested;
            continue;
        }
        if (end) {
            inCard = false;
            table.endContact();
            continue;
        }
        if (p->name == "VERSION")
            version21 = p->value.trimmed() == "2.1";
        if (!addProperty(table, *p))
            return fail(tableTooLargeMessage(path));
    }
    // Tested before inCard, because an overlong line inside a contact leaves inCard set as well
    // and would be reported as a missing END. contacts() counts finished contacts, so adding 1
    // names the open one.
    if (lines.tooLong())
        return fail(
            cardMessage(path, table.contacts() + 1, lines.lineNumber() + 1,
                        QCoreApplication::translate("VCard", "значение длиннее %1 млн знаков.")
                            .arg(TableBudget::kMaxCellChars / 1000000)));
    if (inCard)
        return fail(
            cardMessage(path, table.contacts() + 1, cardLine,
                        QCoreApplication::translate(
                            "VCard", "нет строки END:VCARD — файл обрезан или повреждён.")));
    if (table.contacts() == 0)
        return fail(QCoreApplication::translate(
                        "VCard", "В файле «%1» нет контактов: это не файл vCard (BEGIN:VCARD).")
                        .arg(shown(path)));
    std::optional<TableData> data = table.finish();
    return data ? data : fail(tableTooLargeMessage(path));
}

std::optional<TableData> readVCardFile(const QString& path, QString* error) {
    QFile file(path);
    // Rejects existing folders and devices before open() is tried. A path that does not exist
    // passes this test and gets its own message below.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        if (error)
            *error = QCoreApplication::translate(
                         "VCard", "«%1» не является файлом данных: это папка, канал или "
                                  "устройство.")
                         .arg(shown(path));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.exists()
                         ? QCoreApplication::translate(
                               "VCard", "Не удалось открыть файл контактов «%1»: %2.")
                               .arg(shown(path), file.errorString())
                         : QCoreApplication::translate("VCard", "Файл контактов «%1» не найден.")
                               .arg(shown(path));
        return std::nullopt;
    }
    return readVCard(file, path, error);
}
