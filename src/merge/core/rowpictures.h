#pragma once
// Pictures that change with the row: a picture element of the design shows, on each row's card,
// the picture its column names. A value is a picture file, its path relative to the table's
// folder or absolute, or the picture itself as a "data:image/...;base64," address (how contact
// files carry their photos). Values are data, never commands: a path is only ever opened for
// reading, and only a regular file is read (a pipe would wait for ever, a device never ends).
#include "platform/core/tpicture.h"

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// How a row's picture fills its element's frame.
enum class PictureFit {
    AsElement, // the element's own stretch and proportion settings
    Fill,      // scaled to cover the whole frame, keeping its proportions, centred and cropped
};

// An element (by its title in the project tree) whose picture comes from a column.
struct PictureColumn {
    QString element;
    QString column;
    PictureFit fit = PictureFit::AsElement;
    bool operator==(const PictureColumn&) const = default;
};

// The names the side file uses for the fits ("element", "fill"), and back.
QString pictureFitName(PictureFit fit);
std::optional<PictureFit> pictureFitFromName(const QString& name);

// Bytes of a picture file a row may name at most: far beyond any photo, small enough that a
// huge file named by mistake is refused instead of read.
inline constexpr qint64 kRowPictureMaxBytes = 64 * 1024 * 1024;

// Whether `value` is a "data:" address rather than a path.
bool isPictureDataAddress(QStringView value);

// The bytes of the picture a row's `value` names, a relative path taken from `folder`. Nothing,
// with the reason, for an empty value, a missing, unreadable, too large or non-regular file, or
// a "data:" address that is not a base64 picture.
std::optional<QByteArray> rowPictureBytes(const QString& value, const QString& folder,
                                          QString* error);

// Where a row's pictures come from and how the cards are drawn, so that each picture is decoded
// once, at the size its card is drawn at.
struct RowPictureSource {
    QString folder;          // the table's folder: relative paths start there
    double scale = 1;        // device pixels per sheet pixel of the drawing
    bool document = false;   // drawn into a PDF or SVG, which keep a picture's own pixels
    qint64 budget = 4000000; // pixels one row picture may be decoded with
};
