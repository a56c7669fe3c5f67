#pragma once
// One card of a merge: the design's sheet with one row's values in its fields. Texts take the
// values in their captions and size themselves to them as the editor's labels do; QR elements
// take them in their editor fields (tx01..tx20), compose their payload through the payload
// builder, so every escaping rule of the kind applies to the values, and draw the new symbol.
// Elements without fields, and QR elements of hidden kinds, stay exactly as designed.
#include "merge/core/mergefields.h"
#include "platform/core/textlimit.h"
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

// The most characters a QR symbol holds (digits only, version 40, level L): a field of a QR
// element whose value makes it longer can never give a symbol.
inline constexpr qsizetype kMergedQrFieldMaxChars = 7089;
// The most characters a merged caption may have: far beyond any card, small enough that
// measuring and drawing it stay quick and small.
inline constexpr qsizetype kMergedCaptionMaxChars = kMaxTextLength;

// Why `row` can give no card because a value makes a text longer than its element can ever
// show (the element named); empty when every text is within its bound. Cheap: nothing is built,
// so a run can leave such a row out before any work or copy is made for it.
QString rowTooLongForDesign(const MergeDesign& design, const FieldColumns& columns,
                            const MergeRow& row);

// The row with the values of the columns no element of the design uses dropped, so that a row
// waiting for its card keeps only what the card needs (a huge cell of an unused column goes).
void keepDesignValues(const MergeDesign& design, const FieldColumns& columns, MergeRow& row);

struct MergedCard {
    SheetScene scene;
    QString error; // why the row gives no card (a payload that cannot be drawn); empty when fine
    // Merged texts that run off the sheet or into a QR symbol's clear space: the card is put out,
    // but the user is told, one line per text.
    QStringList warnings;
};

// The card of `row` (a row too long for the design gives its reason and no card). Dates in business
// cards and events are read in `locale`'s format.
MergedCard mergeCard(const MergeDesign& design, const FieldColumns& columns, const MergeRow& row,
                     const QLocale& locale = QLocale());
