#pragma once
// One card of a merge: the design's sheet with one row's values in its fields. Texts take the
// values in their captions and size themselves to them as the editor's labels do; QR elements
// take them in their editor fields (tx01..tx20), compose their payload through the payload
// builder, so every escaping rule of the kind applies to the values, and draw the new symbol.
// Elements without fields, and QR elements of hidden kinds, stay exactly as designed.
#include "merge/core/mergefields.h"
#include "merge/core/rowpictures.h"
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
    QString pictureColumn;    // a picture element showing each row's picture from this column
    PictureFit pictureFit = PictureFit::AsElement;
};

struct MergeDesign {
    SheetScene scene;
    std::vector<MergeElement> elements; // one per scene.Elements, in the same order
    RowPictureSource pictures;          // where the rows' pictures come from, how they are drawn
};

MergeDesign designFromProject(const storage::ProjectStream& project);

// Marks the texts whose titles are in `titles` to shrink their merged captions to their frames.
void setShrinkToFit(MergeDesign& design, const QStringList& titles);

// Makes the picture elements named in `columns` show each row's picture of their column. Why an
// entry cannot be used (no picture element of that title), for the first that cannot; the
// others are set all the same.
QString setPictureColumns(MergeDesign& design, const std::vector<PictureColumn>& columns);
// The picture columns of the design that are no column of the table, each once.
QStringList unknownPictureColumns(const MergeDesign& design, const FieldColumns& columns);
// Whether the design has an element whose picture comes from the rows.
bool designHasPictureColumns(const MergeDesign& design);
// The design without the pictures its per-row picture elements are designed with: every card
// shows a row's picture there, so decoding the design's one would be work for nothing.
void dropReplacedPictures(MergeDesign& design);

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
// cards and events are read in `locale`'s format. A picture element with a column shows the row's
// picture, decoded once at the size design.pictures draws it; a picture that cannot be read
// or decoded gives the row no card, the element, column and value named.
MergedCard mergeCard(const MergeDesign& design, const FieldColumns& columns, const MergeRow& row,
                     const QLocale& locale = QLocale());
