/*
 * Turns a stored project into a drawable scene and passes it to a writer chosen by the request.
 * Reading, scene building and writing are separate steps: the stream is decoded first,
 * sceneFromProject copies what drawing needs out of it, and exportProject then runs the writer. An
 * optional second project goes through the same two steps to become the back side. Failures travel
 * as text for the user, through an error pointer that the callers must supply, or as
 * exportProject's return value.
 */
#include "sheet/core/projectexport.h"

#include "storage/core/commandlinekey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Far beyond the largest sheet, yet so near zero that rectangle arithmetic on it cannot overflow.
constexpr std::int64_t kFarCoordinate = std::int64_t(1) << 24;

// A start and a length with both ends kept within +-kFarCoordinate: the part that can lie on a
// sheet is unchanged, and any value a file stores becomes safe to draw.
std::pair<int, int> nearSpan(int start, int length) {
    // Both ends are clamped separately, and the length is taken from them afterwards, so an end
    // already in range stays put. A start of -20000000 with length 30000000 becomes -16777216 with
    // length 26777216, still ending at 10000000.
    const std::int64_t a = std::clamp<std::int64_t>(start, -kFarCoordinate, kFarCoordinate);
    // The sum is formed in 64 bits because a start near the int maximum plus a length would
    // overflow int.
    const std::int64_t e =
        std::clamp<std::int64_t>(std::int64_t(start) + length, -kFarCoordinate, kFarCoordinate);
    return {int(a), int(e - a)};
}

ControlRecord withNearBounds(ControlRecord control) {
    ControlBounds& b = control.Bounds;
    std::tie(b.Left, b.Width) = nearSpan(b.Left, b.Width);
    std::tie(b.Top, b.Height) = nearSpan(b.Top, b.Height);
    return control;
}

} // namespace

// With the origin at 25, a right edge of 655 gives a width of 630 pixels, 21 cm. An edge at or
// before the origin gives 0, which exportProject turns down as a sheet without area.
QSize sheetSizeFromEdges(std::int32_t right, std::int32_t bottom, QPoint origin) {
    const auto side = [](std::int64_t edge, int start) {
        return int(std::clamp<std::int64_t>(edge - start, 0, MaxSheetPixels));
    };
    return QSize(side(right, origin.x()), side(bottom, origin.y()));
}

SheetScene sceneFromProject(const storage::ProjectStream& project) {
    SheetScene scene;
    scene.Size = sheetSizeFromEdges(project.rightEdge, project.bottomEdge);
    scene.Color = project.sheetColor;
    scene.BackgroundShown = project.backgroundShown;
    if (const auto* image = std::get_if<ImageProps>(&project.background.Props))
        scene.Background = image->Picture;
    // Records without a control are skipped, so a position in Elements is not a position in the
    // project's list. Code that pairs other data with Elements must skip the same records in the
    // same order.
    for (const storage::ElementRecord& record : project.elements)
        if (record.control)
            scene.Elements.push_back(withNearBounds(*record.control));
    return scene;
}

std::optional<storage::ProjectStream>
readProjectForOutput(const QString& projectPath, const QByteArray& userKey, QString* error) {
    storage::ProjectFileRead read = storage::readWithCommandLineKey(projectPath, userKey);
    // An Ok status without a project also counts as a failure, so callers can rely on a returned
    // value being there.
    if (read.status == storage::ReadStatus::Ok && read.project)
        return std::move(read.project);
    *error = storage::commandLineReadFailure(read, projectPath, !userKey.isEmpty());
    return std::nullopt;
}

std::optional<SheetScene> readBackScene(const QString& path, const QByteArray& userKey,
                                        QSize front, QString* error) {
    const std::optional<storage::ProjectStream> project =
        readProjectForOutput(path, userKey, error);
    if (!project)
        return std::nullopt;
    SheetScene back = sceneFromProject(*project);
    // The size check needs the finished scene, since the size comes from the clamped edges and not
    // straight from the file.
    if (const QString problem = backSizeProblem(front, back.Size, native(path));
        !problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    return back;
}

QString exportProject(const ExportRequest& request) {
    const QString& outPath = request.OutPath;
    // The extension is checked before any project is read, so an unsupported format is reported
    // even when the project is unreadable too.
    const std::optional<PictureTarget> target = exportTarget(outPath);
    if (!target)
        return QCoreApplication::translate("SheetOutput",
                                           "Формат файла «%1» не поддерживается: укажите "
                                           "расширение pdf, svg, jpg, jpeg, bmp, "
                                           "xpm, png, pbm, pgm, ppm, tif, tiff, htm или html.")
            .arg(native(outPath));
    const QString& projectPath = request.ProjectPath;
    const QByteArray& userKey = request.UserKey;
    QString error;
    const std::optional<storage::ProjectStream> project =
        readProjectForOutput(projectPath, userKey, &error);
    if (!project)
        return error;
    SheetScene scene = sceneFromProject(*project);
    scene.Title = QFileInfo(projectPath).completeBaseName();
    if (scene.Size.isEmpty())
        return QCoreApplication::translate(
                   "SheetOutput",
                   "Лист проекта «%1» не имеет площади (ширина или высота 0): выводить нечего.")
            .arg(native(projectPath));
    std::optional<SheetScene> back;
    if (!request.BackPath.isEmpty()) {
        back = readBackScene(request.BackPath, userKey, scene.Size, &error);
        if (!back)
            return error;
    }
    // A layout takes precedence: the imposed page then gets neither Dpi nor Press from the
    // request. The back goes to either writer, empty when no back path was given.
    const bool ok = request.Layout
                        ? writeImposedPdf(scene, *request.Layout, outPath, &error, back)
                        : writeSheetOutput(scene, *target, request.Dpi, &error,
                                           systemFileWriter(), {request.Press, back});
    return ok ? QString() : error;
}
