/*
 * Reads the brace syntax in a design's texts and fills, measures or inspects the fields found. One
 * scanner, forEachPiece, does the splitting, and the functions below differ only in the callback
 * they give it, so they agree on what a field is. FieldColumns turns a field's name into a
 * position in the row's values. Filling and measuring test for the row number before looking for a
 * column, so there "{#}" gives the number even if a column is called "#".
 */
#include "merge/core/mergefields.h"

namespace {

constexpr QStringView kRowNumberField = u"#";

// One piece of a text: literal characters, or a field with its name.
struct Piece {
    bool field = false;
    // A view into the scanned text, valid only while that text lives.
    QStringView text; // the literal, or the field's name without braces
};

// Splits `text` into literals and fields, calling `onPiece` for each piece in order. "{{" and "}}"
// become literal braces; a "{" without a closing "}" and a lone "}" are literal.
template <class OnPiece> void forEachPiece(QStringView text, OnPiece onPiece) {
    // Literals are gathered from literalStart and given out when something interrupts them. "A{{B
    // {X}" gives the literal "A{", the literal "B " and the field "X".
    qsizetype literalStart = 0;
    qsizetype i = 0;
    auto flush = [&](qsizetype end) {
        if (end > literalStart)
            onPiece(Piece{false, text.sliced(literalStart, end - literalStart)});
    };
    while (i < text.size()) {
        const QChar c = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if ((c == u'{' || c == u'}') && doubled) {
            flush(i + 1); // keeps one brace
            i += 2;
            literalStart = i;
            continue;
        }
        if (c == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 1);
            // No "}" follows, so the rest is literal; the flush after the loop gives it out.
            if (close < 0)
                break;
            flush(i);
            onPiece(Piece{true, text.sliced(i + 1, close - i - 1)});
            i = close + 1;
            literalStart = i;
            continue;
        }
        ++i;
    }
    flush(text.size());
}

} // namespace

FieldColumns::FieldColumns(const QStringList& names) : names_(names) {
    // Names are trimmed for the lookup only; the stored position is that in the untouched list, so
    // it matches the row's values.
    for (int i = 0; i < names.size(); ++i)
        if (const QString key = names[i].trimmed(); !index_.contains(key))
            index_.insert(key, i);
}

int FieldColumns::indexOf(QStringView name) const {
    return index_.value(name.trimmed().toString(), -1);
}

bool hasFieldSyntax(QStringView text) {
    return text.contains(u'{') || text.contains(u'}');
}

QString substituteFields(QStringView text, const FieldColumns& columns, const MergeRow& row,
                         const std::function<QString(const QString&)>& value) {
    QString out;
    out.reserve(text.size());
    forEachPiece(text, [&](const Piece& piece) {
        if (!piece.field) {
            out += piece.text;
            return;
        }
        QString filled;
        if (piece.text.trimmed() == kRowNumberField) {
            filled = QString::number(row.number);
        } else if (const int column = columns.indexOf(piece.text); column >= 0) {
            // A row shorter than the header gives an empty string here.
            filled = row.values.value(column);
        } else {
            out += u'{';
            out += piece.text;
            out += u'}';
            return;
        }
        // Literals and unknown fields do not pass through `value`, but the row number does. A
        // filled value is not scanned again, so braces inside it stay plain text.
        out += value ? value(filled) : filled;
    });
    return out;
}

// The branches must mirror those of substituteFields. With X = "Анна", "{X}!" counts 4 + 1 = 5; an
// unknown "{Y}" counts 1 + 2 for its braces.
qsizetype substitutedLength(QStringView text, const FieldColumns& columns, const MergeRow& row) {
    qsizetype length = 0;
    forEachPiece(text, [&](const Piece& piece) {
        if (!piece.field)
            length += piece.text.size();
        else if (piece.text.trimmed() == kRowNumberField)
            length += QString::number(row.number).size();
        else if (const int column = columns.indexOf(piece.text); column >= 0)
            length += column < row.values.size() ? row.values[column].size() : 0;
        else
            length += piece.text.size() + 2;
    });
    return length;
}

void markUsedColumns(QStringView text, const FieldColumns& columns, std::vector<bool>& used) {
    forEachPiece(text, [&](const Piece& piece) {
        // Literals and unknown names give -1 and mark nothing; a column beyond the end of `used`
        // is skipped.
        if (const int column = piece.field ? columns.indexOf(piece.text) : -1;
            column >= 0 && size_t(column) < used.size())
            used[size_t(column)] = true;
    });
}

QStringList unknownFieldNames(QStringView text, const FieldColumns& columns) {
    QStringList unknown;
    forEachPiece(text, [&](const Piece& piece) {
        if (!piece.field || piece.text.trimmed() == kRowNumberField ||
            columns.indexOf(piece.text) >= 0)
            return;
        const QString name = piece.text.toString();
        if (!unknown.contains(name))
            unknown << name;
    });
    return unknown;
}
