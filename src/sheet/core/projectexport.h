#pragma once
// Turning a saved project into a picture file, a PDF or SVG document, an HTML page or a PDF page
// of imposed copies without opening a window: the project file is decoded completely, its sheet
// drawn as the output panel draws it, and the output written through a temporary file, so a
// failure never leaves a partial file.
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/sheetunits.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

namespace storage {
struct ProjectStream;
}

// Left and top of the sheet in the work area: the project file keeps the right and bottom
// edges there, so the sheet's size is each edge minus this.
constexpr int SheetOrigin = 25;

// The sheet's size from the right and bottom edges that a project file keeps (any 32-bit
// values): each edge minus the origin, computed without overflow and kept within
// 0 .. MaxSheetPixels.
QSize sheetSizeFromEdges(std::int32_t right, std::int32_t bottom,
                         QPoint origin = QPoint(SheetOrigin, SheetOrigin));

SheetScene sceneFromProject(const storage::ProjectStream& project);

// Reads `projectPath` with `userKey` (empty: the default key) for an output made without a
// window. Nothing when it cannot be read; `error` then names the file and the problem (and which
// key is wanted).
std::optional<storage::ProjectStream> readProjectForOutput(const QString& projectPath,
                                                           const QByteArray& userKey,
                                                           QString* error);

struct ExportRequest {
    QString ProjectPath;
    QString OutPath;
    QByteArray UserKey;    // empty: the default key
    double Dpi = SheetDpi; // resolution of a picture file
    // When set, OutPath (a PDF) gets the page with the sheet's copies placed as printing would.
    std::optional<PageImposition> Layout;
    PressOptions Press; // a PDF's bleed and crop marks (an imposed page has them in Layout)
    QString BackPath;   // a project whose sheet is the back (a PDF's second page); empty: none
};

// Reads the back's project `path` with `userKey` and checks that its sheet goes with `front`.
// Nothing when it cannot be read or does not fit; `error` then says why.
std::optional<SheetScene> readBackScene(const QString& path, const QByteArray& userKey,
                                        QSize front, QString* error);

// Reads the project with the key, draws the sheet and writes OutPath in the format its
// extension names (htm/html: the page and its folder). Returns an empty string on success, else
// a message for the user naming the file and the problem.
QString exportProject(const ExportRequest& request);
