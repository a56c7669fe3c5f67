#pragma once
// Names of the files a merge writes one per row, from a pattern with fields such as
// "cards/{Фамилия}_{#}.png". A value never adds folders or leaves the pattern's folder: the
// characters file systems forbid (and "/" and "\") become "_", and every part of the path that a
// value shaped is made a valid, harmless name ("." or "..", reserved device names, trailing dots
// and blanks, a leading dot, a name too long for the file system).
#include "merge/core/mergefields.h"

#include <QString>

// The longest name (in UTF-8 bytes) a part of a row file's path gets: the file system's 255
// bytes less room for the suffix of the temporary file a file is written through, so that the
// temporary name fits too. A longer name is shortened before its extension and its number.
inline constexpr qsizetype kMaxMergeNameBytes = 255 - 16;

// The pattern split where its fields begin: `root` is the folder of the leading parts without
// fields ("cards" above; "." when the first part has one), `relative` the rest.
struct NamePattern {
    QString root;
    QString relative;
};
NamePattern splitNamePattern(const QString& pattern);

// A value with the characters that cannot stand in a file name replaced by "_", trimmed.
QString safeNameValue(const QString& value);
// A part of a path (between "/") that is a valid name on common file systems.
QString safePathPart(const QString& part);

// The row's file, relative to the pattern's root.
QString rowFileName(const QString& relativePattern, const FieldColumns& columns,
                    const MergeRow& row);

// "name (n).ext" for the n-th file of the same name (n >= 2), in the same folder, the name
// shortened as needed to stay within kMaxMergeNameBytes.
QString numberedFileName(const QString& path, int n);
