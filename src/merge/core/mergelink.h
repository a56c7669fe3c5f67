#pragma once
// The link between a project and its data table lives beside the project, in a plain JSON side
// file "<project>.qlrmerge", so the project file format stays exactly as it is:
//
//   {"data": "staff.csv", "delimiter": "auto", "encoding": "auto", "shrinkToFit": ["Текст_3"],
//    "pictures": [{"element": "Рисунок_2", "column": "Фото", "fit": "fill"}]}
//
// The data path is kept relative to the project's folder, so the two can move together.
// "shrinkToFit" (optional) names the texts, by their titles in the project tree, whose merged
// captions keep their frames and take a smaller font where they do not fit. "sheet" (optional)
// names the sheet of a spreadsheet when it is not the first. "pictures" (optional) names the
// picture elements that show each row's picture from a column, and how ("element": the
// element's own settings, "fill": covering the frame).
#include "merge/core/csvformat.h"
#include "merge/core/rowpictures.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct MergeLink {
    QString dataPath; // absolute
    CsvDialect dialect;
    QStringList shrinkToFit; // titles of the texts that shrink to fit their frames
    QString sheet;           // the spreadsheet's sheet; empty for the first
    std::vector<PictureColumn> pictures;
    bool operator==(const MergeLink&) const = default;
};

QString mergeLinkPath(const QString& projectPath);

// The side file's JSON for a project at `projectPath`, and back. Reading gives nothing, with a
// message naming the side file, for a file that is not such a link.
QByteArray encodeMergeLink(const MergeLink& link, const QString& projectPath);
std::optional<MergeLink> decodeMergeLink(const QByteArray& json, const QString& projectPath,
                                         QString* error);

// Whether the project has a side file.
bool hasMergeLink(const QString& projectPath);
std::optional<MergeLink> readMergeLink(const QString& projectPath, QString* error);
// Written through a temporary file; a failure leaves the previous side file and says why.
bool writeMergeLink(const QString& projectPath, const MergeLink& link, QString* error);
