#pragma once
// Turning a saved project into a picture file or an HTML page without opening a window: the
// project file is decoded completely, its sheet rendered exactly as "Вывести" renders it, and the
// output written through a temporary file, so a failure never leaves a partial file.
#include "sheet/core/sheetrender.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace storage {
struct ProjectStream;
}

// Left and top of the sheet in the work area: the project file keeps the right and bottom
// edges there, so the sheet's size is each edge minus this.
constexpr int SheetOrigin = 25;

SheetScene sceneFromProject(const storage::ProjectStream& project);

// Reads `projectPath` with `userKey` (empty: the default key) for an output made without a
// window. Nothing when it cannot be read; `error` then names the file and the problem (and which
// key is wanted).
std::optional<storage::ProjectStream> readProjectForOutput(const QString& projectPath,
                                                           const QByteArray& userKey,
                                                           QString* error);

// Reads `projectPath` with `userKey` (empty: the default key), renders the sheet and writes
// `outPath` in the format its extension names (htm/html: the page and its folder). Returns an
// empty string on success, else a message for the user naming the file and the problem.
QString exportProject(const QString& projectPath, const QString& outPath,
                      const QByteArray& userKey);
