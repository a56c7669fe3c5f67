#pragma once
// The project stream: the plain bytes of a project or checkpoint file before the cipher layer.
// Title, the text of the node it was written from, the thumbnail picture control, the element
// record set, the sheet's right and bottom edges, its colour, whether the background is shown,
// and the background picture control. Writing and reading mirror each other field by field.
#include "storage/core/elementrecords.h"

namespace storage {

struct ProjectStream {
    QString title;
    QString startText;
    ControlRecord thumbnail; // TImage "Image7"
    ElementRecordSet elements;
    std::int32_t rightEdge = 0;
    std::int32_t bottomEdge = 0;
    TColor sheetColor = clWhite;
    bool backgroundShown = false;
    ControlRecord background; // TImage "Image1"
};

// The stream without its trailer (the cipher layer appends that).
QByteArray encodeProjectStream(const ProjectStream& project);

struct ProjectStreamResult {
    std::optional<ProjectStream> project;
    QString error;
};
// Decodes everything, pictures included; whatever follows the background (the trailer) is not
// read.
ProjectStreamResult decodeProjectStream(const QByteArray& bytes);

} // namespace storage
