#pragma once
// Turning a saved project into a picture file or an HTML page without opening a window: the
// project file is decoded completely, its sheet rendered exactly as "Вывести" renders it, and the
// output written through a temporary file, so a failure never leaves a partial file.
#include "sheet/core/sheetrender.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>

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

// Reads `projectPath` with `userKey` (empty: the default key), renders the sheet and writes
// `outPath` in the format its extension names (htm/html: the page and its folder). Returns an
// empty string on success, else a message for the user naming the file and the problem.
QString exportProject(const QString& projectPath, const QString& outPath,
                      const QByteArray& userKey);
