#pragma once
// How an .xlsx number is shown: the file keeps the value and a number format, not the text, so
// dates and times are recognised by their format and written in ISO form, other numbers in their
// shortest form that reads back as the same value.
#include <QString>

enum class NumberShape { Plain, Date, DateTime, Time };

// The shape of a built-in number format (14–22, 27–36, 45–47, 50–58 are dates and times).
NumberShape builtinNumberShape(int id);
// The shape of a custom format code such as "dd/mm/yyyy" or "[h]:mm" (quoted text, escaped
// characters and colours do not count).
NumberShape numberShapeOfFormat(QStringView code);
// The value `text` as `shape` shows it; a text that is no number is given back as it is.
QString shownNumber(const QString& text, NumberShape shape, bool date1904);
