/*
 * Makes a card from a design and one table row: the scene is copied, then captions are filled, QR
 * symbols composed and drawn again, and pictures replaced by the row's own. The functions that
 * walk a design rely on its elements and its scene's elements running in parallel, one index
 * meaning one element. The first element that fails ends the card with an error, while badly
 * placed texts give only warnings. The other functions prepare a design for the run, report
 * columns it names but the table lacks, and reduce a row to the values the design uses.
 */
#include "merge/core/mergecard.h"

#include "platform/core/painters.h"
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrsymbol.h"
#include "sheet/core/projectexport.h"
#include "sheet/core/sheetscan.h"
#include "storage/core/projectstream.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// One text with a field is enough for the whole payload to be composed again; a code without any
// keeps its designed picture.
bool qrHasFields(const QrFields& fields) {
    for (const QString& field : fields.tx)
        if (hasFieldSyntax(field))
            return true;
    return false;
}

// Texts of an element that may hold fields; none for hidden QR kinds, whose payload is never
// composed again.
QStringList fieldTexts(const ControlRecord& control, int kind) {
    if (const auto* label = std::get_if<LabelProps>(&control.Props))
        return {label->Caption};
    if (const auto* qr = std::get_if<QrImageProps>(&control.Props); qr && isOfferedQrKind(kind))
        return QStringList(qr->Qr.tx.begin(), qr->Qr.tx.end());
    return {};
}

// The item of the Wi-Fi network type list that the (merged) type field names, -1 for none.
int wifiTypeIndex(const QString& type) {
    // The match is exact: a table value that differs in case or by a space gives -1.
    const auto types = qrWifiTypes();
    for (size_t i = 0; i < types.size(); ++i)
        if (type == QString::fromUtf8(types[i]))
            return int(i);
    return -1;
}

QString wifiTypeError(const QString& type) {
    QStringList names;
    for (const char* name : qrWifiTypes())
        names << QString::fromUtf8(name);
    return QCoreApplication::translate("MergeCard", "тип сети «%1» не из списка: %2")
        .arg(type, names.join(u", "_s));
}

// The caption's font made as large as it was or smaller, the largest at which the text fits
// `frame`; the smallest size when none does.
void shrinkFontToFit(LabelProps& label, const QSize& frame) {
    constexpr int kSmallestPixels = 4;
    // The height may be stored with either sign, and 0 stands for the default, so the search works
    // on the plain size.
    const int designed = std::abs(label.Font.Height ? label.Font.Height : kDefaultFontHeight);
    // Each trial writes its size into the label itself, so the chosen size has to be written again
    // after the search.
    const auto fits = [&](int pixels) {
        label.Font.Height = -pixels;
        const QSize size = labelTextSize(label);
        return size.width() <= frame.width() && size.height() <= frame.height();
    };
    // A font designed at 4 pixels or less is kept without measuring, since there is nothing
    // smaller to try.
    if (designed <= kSmallestPixels || fits(designed)) {
        label.Font.Height = -designed; // never larger than designed
        return;
    }
    int low = kSmallestPixels, high = designed - 1; // the largest that fits lies in [low, high]
    while (low < high) {
        // Rounding up keeps the loop moving: with low 6 and high 7, rounding down would try 6
        // again for ever. Designed at 20 with 11 the largest that fits, it tries 12, 8, 10 and 11.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // The last trial may have been a size that did not fit, and 4 is taken here without having
    // been tried.
    label.Font.Height = -low;
}

// A text element with its caption filled: it sizes itself to the new text, keeping its corner,
// or, shrinking to fit, keeps its frame and makes its font smaller.
void mergeLabel(ControlRecord& control, LabelProps& label, const FieldColumns& columns,
                const MergeRow& row, bool shrinkToFit) {
    QString caption = substituteFields(label.Caption, columns, row);
    // Quoted table values keep the file's CR LF, which becomes a single line break in the caption.
    caption.replace(u"\r\n"_s, u"\n"_s);
    label.Caption = caption;
    if (shrinkToFit) {
        shrinkFontToFit(label, QSize(control.Bounds.Width, control.Bounds.Height));
        return;
    }
    // Measured only now, because the size follows from the filled caption.
    const QSize size = labelTextSize(label);
    control.Bounds.Width = size.width();
    control.Bounds.Height = size.height();
}

// What the card's merged texts do wrong: leaving the sheet, coming into a symbol's clear space.
QStringList placementWarnings(const MergedCard& card, const MergeDesign& design,
                              const std::vector<bool>& merged) {
    QStringList warnings;
    const auto titleOf = [&](size_t i) { return design.elements[i].title; };
    // Only texts filled from the row are reported; a caption without fields is the same on every
    // card and is left out here and below.
    for (size_t i = 0; i < merged.size(); ++i)
        if (merged[i] && textLeavesSheet(card.scene, i))
            warnings << QCoreApplication::translate("MergeCard",
                                                    "«%1»: текст выходит за край листа")
                            .arg(titleOf(i));
    for (size_t q = 0; q < card.scene.Elements.size(); ++q)
        for (const TextNearSymbol& near : textsNearSymbol(card.scene, q))
            if (merged[near.text])
                warnings << QCoreApplication::translate(
                                "MergeCard", "«%1»: текст заходит в чистое поле QR кода «%2» "
                                             "(до его модулей %3 мод., нужно не меньше 4)")
                                .arg(titleOf(near.text), titleOf(q),
                                     QString::number(near.clearModules));
    return warnings;
}

// A QR element with its fields filled, its payload composed and its symbol drawn again.
QString mergeQr(QrImageProps& qr, int kind, const FieldColumns& columns, const MergeRow& row,
                const QLocale& locale) {
    // All texts are filled before anything is composed. The network type in tx[2] may itself be a
    // field, so its place in the list can be looked up only afterwards.
    for (QString& field : qr.Qr.tx)
        field = substituteFields(field, columns, row);
    const int wifiType = kind == qrkind::Wifi ? wifiTypeIndex(qr.Qr.tx[2]) : -1;
    const QrComposition composed = composeQrPayload(kind, qr.Qr, wifiType, locale);
    if (composed.status == QrComposition::Failed)
        return composed.error;
    // Without a new payload the symbol would still carry the design's data, so this counts as a
    // failure too.
    if (composed.status == QrComposition::Unchanged)
        return kind == qrkind::Wifi
                   ? wifiTypeError(qr.Qr.tx[2])
                   : QCoreApplication::translate("MergeCard", "данные не составлены");
    // The payload goes in before the drawing, which receives the same qr.Qr.
    qr.Qr.tx1 = composed.payload;
    QrEncoderLibrary encoder;
    const QrPicture picture = renderQrPicture(encoder, qr.Qr);
    if (picture.image.isNull())
        return picture.error;
    qr.Image.Picture = TPicture::fromImage(picture.image);
    return {};
}

// The value as a message shows it: a path where it leads, a "data:" address by its start.
QString shownPictureValue(const QString& value, const QString& folder) {
    const QString trimmed = value.trimmed();
    // Such an address holds the picture itself and can be very long, so the message gets its first
    // 40 characters.
    if (isPictureDataAddress(trimmed))
        return trimmed.size() > 40 ? trimmed.left(40) + u"…"_s : trimmed;
    // An empty value would otherwise resolve to the folder and the message would name that as the
    // file.
    if (trimmed.isEmpty())
        return trimmed;
    // With the folder /data, "img/../1.png" is shown as /data/1.png.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absoluteFilePath(trimmed)));
}

// A picture element showing the row's picture: read, its size taken, and decoded once at the
// size this drawing of the card shows it, so that the drawing decodes nothing again.
QString mergePicture(ImageProps& image, const ControlBounds& bounds, const MergeElement& element,
                     const FieldColumns& columns, const MergeRow& row,
                     const RowPictureSource& source) {
    const int column = columns.indexOf(element.pictureColumn);
    // An unknown column and a row too short to reach it both give an empty value.
    const QString value = column >= 0 ? row.values.value(column) : QString();
    QString reason;
    std::optional<TPicture> picture;
    // Reading, recognising and decoding share `reason`: whichever step fails leaves `picture`
    // empty, and the message at the end is built from it.
    if (const auto bytes = rowPictureBytes(value, source.folder, &reason))
        picture = TPicture::fromOutsideBytes(*bytes, &reason);
    if (picture) {
        // The row's picture and its fit are set before measuring, because shownPictureSize() works
        // from the element. The decoded picture replaces this one below.
        image.Picture = *picture;
        image.Cover = element.pictureFit == PictureFit::Fill;
        const QSize shown = shownPictureSize(image, QSize(bounds.Width, bounds.Height));
        const QSize output =
            pictureOutputFor(picture->size(), QSizeF(shown), source.scale, source.document);
        picture = picture->decodedFor(output, source.budget, &reason);
    }
    if (picture) {
        image.Picture = std::move(*picture);
        return {};
    }
    const QString where =
        isPictureDataAddress(value)
            ? QCoreApplication::translate("MergeCard", "столбец «%1», данные «%2»")
            : QCoreApplication::translate("MergeCard", "столбец «%1», файл «%2»");
    return where.arg(element.pictureColumn, shownPictureValue(value, source.folder)) + u": "_s +
           reason;
}

} // namespace

// Assigns table columns to picture elements by title. The first pass only looks for the first
// entry that names no picture; the second assigns the rest even when there is such an error, so
// the caller has to check the result.
QString setPictureColumns(MergeDesign& design, const std::vector<PictureColumn>& columns) {
    QString error;
    for (const PictureColumn& entry : columns) {
        bool found = false;
        for (size_t i = 0; i < design.elements.size() && !found; ++i)
            found = design.elements[i].title == entry.element &&
                    std::holds_alternative<ImageProps>(design.scene.Elements[i].Props);
        if (!found && error.isEmpty())
            error = QCoreApplication::translate("MergeCard", "в проекте нет рисунка с именем «%1»")
                        .arg(entry.element);
    }
    for (size_t i = 0; i < design.elements.size(); ++i) {
        MergeElement& element = design.elements[i];
        // Earlier choices are cleared first, so a second call replaces the first one instead of
        // adding to it.
        element.pictureColumn.clear();
        element.pictureFit = PictureFit::AsElement;
        if (!std::holds_alternative<ImageProps>(design.scene.Elements[i].Props))
            continue;
        // The search does not stop at a match: of two entries for one title the later wins, and
        // pictures sharing a title all get the column.
        for (const PictureColumn& entry : columns)
            if (entry.element == element.title) {
                element.pictureColumn = entry.column;
                element.pictureFit = entry.fit;
            }
    }
    return error;
}

// Elements without a picture column are passed over, and a column used by several pictures is
// named once.
QStringList unknownPictureColumns(const MergeDesign& design, const FieldColumns& columns) {
    QStringList unknown;
    for (const MergeElement& element : design.elements)
        if (!element.pictureColumn.isEmpty() && columns.indexOf(element.pictureColumn) < 0 &&
            !unknown.contains(element.pictureColumn))
            unknown << element.pictureColumn;
    return unknown;
}

bool designHasPictureColumns(const MergeDesign& design) {
    for (const MergeElement& element : design.elements)
        if (!element.pictureColumn.isEmpty())
            return true;
    return false;
}

// Frees the designed pictures that the rows will replace, so that copies of the scene do not carry
// them. It has an effect only after setPictureColumns(), and a column removed later does not bring
// the picture back.
void dropReplacedPictures(MergeDesign& design) {
    for (size_t i = 0; i < design.elements.size(); ++i)
        if (auto* image = std::get_if<ImageProps>(&design.scene.Elements[i].Props);
            image && !design.elements[i].pictureColumn.isEmpty())
            image->Picture = TPicture();
}

MergeDesign designFromProject(const storage::ProjectStream& project) {
    MergeDesign design;
    design.scene = sceneFromProject(project);
    // Records without a control get no entry, as `elements` has to keep step with the scene's
    // elements.
    for (const storage::ElementRecord& record : project.elements)
        if (record.control)
            design.elements.push_back({record.kind, record.text});
    return design;
}

bool designHasFields(const MergeDesign& design) {
    // A picture column makes cards differ from row to row even when no text holds a field.
    if (designHasPictureColumns(design))
        return true;
    for (size_t i = 0; i < design.scene.Elements.size(); ++i)
        for (const QString& text : fieldTexts(design.scene.Elements[i], design.elements[i].kind))
            if (hasFieldSyntax(text))
                return true;
    return false;
}

QStringList unknownDesignFields(const MergeDesign& design, const FieldColumns& columns) {
    QStringList unknown;
    for (size_t i = 0; i < design.scene.Elements.size(); ++i)
        for (const QString& text : fieldTexts(design.scene.Elements[i], design.elements[i].kind))
            for (const QString& name : unknownFieldNames(text, columns))
                if (!unknown.contains(name))
                    unknown << name;
    return unknown;
}

// Sets the flag on every element, so titles missing from a new list lose it. Only mergeLabel()
// acts on it; for other elements it changes nothing.
void setShrinkToFit(MergeDesign& design, const QStringList& titles) {
    for (MergeElement& element : design.elements)
        element.shrinkToFit = titles.contains(element.title);
}

// Compares the length of each filled text with the bound for its kind of element and reports the
// first that exceeds it. Each text is measured by itself, so the texts of one QR code are not
// added up, and a length equal to the bound passes.
QString rowTooLongForDesign(const MergeDesign& design, const FieldColumns& columns,
                            const MergeRow& row) {
    for (size_t i = 0; i < design.scene.Elements.size(); ++i) {
        const int kind = design.elements[i].kind;
        const bool isQr = std::holds_alternative<QrImageProps>(design.scene.Elements[i].Props);
        const qsizetype bound = isQr ? kMergedQrFieldMaxChars : kMergedCaptionMaxChars;
        for (const QString& text : fieldTexts(design.scene.Elements[i], kind)) {
            // A text without fields does not depend on the row, so its length is no reason to
            // refuse the row.
            if (!hasFieldSyntax(text))
                continue;
            const qsizetype length = substitutedLength(text, columns, row);
            if (length > bound)
                return u"«%1»: %2"_s.arg(
                    design.elements[i].title,
                    QCoreApplication::translate(
                        "MergeCard", "значения строки дают %1 знаков, а элемент может показать "
                                     "не более %2")
                        .arg(length)
                        .arg(bound));
        }
    }
    return {};
}

// Blanks the values that no element uses. They are emptied and not removed, because columns are
// found by index: if only column 2 is used, "a", "b", "c" becomes "", "", "c".
void keepDesignValues(const MergeDesign& design, const FieldColumns& columns, MergeRow& row) {
    std::vector<bool> used(size_t(row.values.size()), false);
    for (size_t i = 0; i < design.scene.Elements.size(); ++i)
        for (const QString& text : fieldTexts(design.scene.Elements[i], design.elements[i].kind))
            markUsedColumns(text, columns, used);
    // Picture columns do not appear in the texts, so without this pass their values would be
    // blanked. The size check passes over a column that a short row does not reach.
    for (const MergeElement& element : design.elements)
        if (const int column = columns.indexOf(element.pictureColumn);
            !element.pictureColumn.isEmpty() && column >= 0 && size_t(column) < used.size())
            used[size_t(column)] = true;
    for (size_t i = 0; i < used.size(); ++i)
        if (!used[i])
            row.values[qsizetype(i)] = QString();
}

MergedCard mergeCard(const MergeDesign& design, const FieldColumns& columns, const MergeRow& row,
                     const QLocale& locale) {
    // Checked before any element is filled; a refused row comes back with the design's scene
    // unchanged and no warnings.
    if (QString tooLong = rowTooLongForDesign(design, columns, row); !tooLong.isEmpty())
        return {design.scene, std::move(tooLong), {}};
    // The work is done on a copy, so the design stays as it was for the next row.
    MergedCard card{design.scene, {}, {}};
    std::vector<bool> merged(card.scene.Elements.size());
    for (size_t i = 0; i < card.scene.Elements.size(); ++i) {
        ControlRecord& control = card.scene.Elements[i];
        const MergeElement& element = design.elements[i];
        if (auto* label = std::get_if<LabelProps>(&control.Props)) {
            // Noted before mergeLabel() overwrites the caption, after which its fields can no
            // longer be seen. The flag stays false for pictures and QR codes.
            merged[i] = hasFieldSyntax(label->Caption);
            if (merged[i])
                mergeLabel(control, *label, columns, row, element.shrinkToFit);
        } else if (auto* image = std::get_if<ImageProps>(&control.Props)) {
            // A hidden picture is not read, so a missing file behind it does not fail the card.
            if (element.pictureColumn.isEmpty() || !control.Bounds.Visible)
                continue;
            const QString error =
                mergePicture(*image, control.Bounds, element, columns, row, design.pictures);
            // The card returned here is half merged: elements before this one are filled and later
            // ones are not, so its scene counts only when `error` is empty.
            if (!error.isEmpty()) {
                card.error = u"«%1»: %2"_s.arg(element.title, error);
                return card;
            }
        } else if (auto* qr = std::get_if<QrImageProps>(&control.Props)) {
            if (!isOfferedQrKind(element.kind) || !qrHasFields(qr->Qr))
                continue;
            const QString error = mergeQr(*qr, element.kind, columns, row, locale);
            if (!error.isEmpty()) {
                card.error = u"«%1»: %2"_s.arg(element.title, error);
                return card;
            }
        }
    }
    // Left until all elements are done, since filled captions change size and a text may lie near
    // a symbol that comes before or after it.
    card.warnings = placementWarnings(card, design, merged);
    return card;
}
