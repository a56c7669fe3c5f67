#pragma once
// Reader of the label designers' shared XML files: templates (the products of one maker),
// paper sizes and categories. It returns plain values; a file with a fault is rejected as a
// whole, with a message naming the file, the line and the fault, so that a half-read product
// never reaches a print.
#include "sheet/core/labelproduct.h"

#include <QIODevice>
#include <optional>
#include <vector>

struct LabelPaper {
    QString Id;
    QString Name;
    QSizeF Size; // points
};

struct LabelCategory {
    QString Id;
    QString Name;
};

struct LabelFileContents {
    std::vector<LabelProduct> Products; // aliases (equiv) unresolved: only Brand, Part, EquivOf
    std::vector<LabelPaper> Papers;
    std::vector<LabelCategory> Categories;
    QString Error; // not empty: the file is malformed and nothing of it may be used
};

// A length of the files in points: a number with an optional unit pt, in, mm, cm or pc
// (points when none). Nothing for anything else.
std::optional<double> labelLength(QStringView text);

// Reads one file of any of the kinds (the root element tells which); `name` names it in the
// error. A file of vendors gives nothing and no error.
LabelFileContents readLabelFile(QIODevice& device, const QString& name);
LabelFileContents readLabelFile(const QString& path);
