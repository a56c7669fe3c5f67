#pragma once
// Fields in the texts of a design: "{Column}" takes the value of that column in the current row,
// "{#}" the row's number, "{{" and "}}" write a brace. A name that is no column stays as written
// (braces included), so a typing slip shows on the card and the data panel can name it.
#include "merge/core/rowsource.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The column names of a table and where each is in a row; the first of equal names counts.
class FieldColumns {
  public:
    FieldColumns() = default;
    explicit FieldColumns(const QStringList& names);
    // Position of a column (the name is compared after trimming), -1 when there is none.
    int indexOf(QStringView name) const;
    const QStringList& names() const { return names_; }

  private:
    QStringList names_;
    QHash<QString, int> index_;
};

// Whether `text` uses the field syntax at all (a brace anywhere): texts without one are left
// exactly as they are.
bool hasFieldSyntax(QStringView text);

// `text` with its fields filled from `row`. A missing value (a short row) is empty. `value`,
// when given, transforms each value before it is put in (file names make them safe there).
QString substituteFields(QStringView text, const FieldColumns& columns, const MergeRow& row,
                         const std::function<QString(const QString&)>& value = {});

// The length substituteFields would give (without `value`), found without building the text.
qsizetype substitutedLength(QStringView text, const FieldColumns& columns, const MergeRow& row);

// Marks in `used` (one flag per column) the columns whose fields `text` has.
void markUsedColumns(QStringView text, const FieldColumns& columns, std::vector<bool>& used);

// The names in `text` that are no column, each once, in order of appearance.
QStringList unknownFieldNames(QStringView text, const FieldColumns& columns);
