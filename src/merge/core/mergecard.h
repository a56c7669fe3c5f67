#pragma once
// One card of a merge: the design's sheet with one row's values in its fields. Texts take the
// values in their captions and size themselves to them as the editor's labels do; QR elements
// take them in their editor fields (tx01..tx20), compose their payload through the payload
// builder, so every escaping rule of the kind applies to the values, and draw the new symbol.
// Elements without fields, and QR elements of hidden kinds, stay exactly as designed.
#include "merge/core/mergefields.h"
#include "sheet/core/sheetrender.h"

#include <QLocale>
#include <vector>

namespace storage {
struct ProjectStream;
}

struct MergeElement {
    int kind = 0;             // kind code of the element's tree node
    QString title;            // text of the node, for messages
    bool shrinkToFit = false; // a merged caption keeps the text's frame, its font made smaller
};

struct MergeDesign {
    SheetScene scene;
    std::vector<MergeElement> elements; // one per scene.Elements, in the same order
};

MergeDesign designFromProject(const storage::ProjectStream& project);

// Marks the texts whose titles are in `titles` to shrink their merged captions to their frames.
void setShrinkToFit(MergeDesign& design, const QStringList& titles);

// Whether any element of the design takes values from a row.
bool designHasFields(const MergeDesign& design);
// Field names of the design that are no column of the table, each once.
QStringList unknownDesignFields(const MergeDesign& design, const FieldColumns& columns);

struct MergedCard {
    SheetScene scene;
    QString error; // why the row gives no card (a payload that cannot be drawn); empty when fine
    // Merged texts that run off the sheet or into a QR symbol's clear space: the card is put out,
    // but the user is told, one line per text.
    QStringList warnings;
};

// The card of `row`. Dates in business cards and events are read in `locale`'s format.
MergedCard mergeCard(const MergeDesign& design, const FieldColumns& columns, const MergeRow& row,
                     const QLocale& locale = QLocale());
