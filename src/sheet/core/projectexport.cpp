#include "sheet/core/projectexport.h"

#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString readFailure(const storage::ProjectFileRead& read, const QString& path, bool userKey) {
    if (read.status != storage::ReadStatus::WrongKey)
        return read.error.isEmpty() ? u"Не удалось прочитать проект «%1»."_s.arg(native(path))
                                    : read.error;
    return userKey
               ? u"Ключ из переменной QUILLORA_KEY не подходит к проекту «%1»."_s.arg(native(path))
               : u"Проект «%1» зашифрован ключом пользователя: задайте этот ключ в "
                 "переменной окружения QUILLORA_KEY."_s.arg(native(path));
}

} // namespace

SheetScene sceneFromProject(const storage::ProjectStream& project) {
    SheetScene scene;
    scene.Size = QSize(clampSheetPixels(project.rightEdge - SheetOrigin),
                       clampSheetPixels(project.bottomEdge - SheetOrigin));
    scene.Color = project.sheetColor;
    scene.BackgroundShown = project.backgroundShown;
    if (const auto* image = std::get_if<ImageProps>(&project.background.Props))
        scene.Background = image->Picture;
    for (const storage::ElementRecord& record : project.elements)
        if (record.control)
            scene.Elements.push_back(*record.control);
    return scene;
}

std::optional<storage::ProjectStream> readProjectForOutput(const QString& projectPath,
                                                           const QByteArray& userKey,
                                                           QString* error) {
    storage::ProjectFileRead read =
        storage::readProjectFile(projectPath, userKey.isEmpty() ? DefaultProjectKey() : userKey);
    if (read.status == storage::ReadStatus::Ok && read.project)
        return std::move(read.project);
    *error = readFailure(read, projectPath, !userKey.isEmpty());
    return std::nullopt;
}

QString exportProject(const ExportRequest& request) {
    const QString& outPath = request.OutPath;
    const std::optional<PictureTarget> target = exportTarget(outPath);
    if (!target)
        return u"Формат файла «%1» не поддерживается: укажите расширение pdf, svg, jpg, jpeg, bmp, "
               "xpm, png, pbm, pgm, ppm, tif, tiff, htm или html."_s.arg(native(outPath));
    const QString& projectPath = request.ProjectPath;
    const QByteArray& userKey = request.UserKey;
    QString error;
    const std::optional<storage::ProjectStream> project =
        readProjectForOutput(projectPath, userKey, &error);
    if (!project)
        return error;
    const SheetScene scene = sceneFromProject(*project);
    if (scene.Size.isEmpty())
        return u"Лист проекта «%1» не имеет площади (ширина или высота 0): выводить нечего."_s.arg(
            native(projectPath));
    const bool ok = request.Layout ? writeImposedPdf(scene, *request.Layout, outPath, &error)
                                   : writeSheetOutput(scene, *target, request.Dpi, &error);
    return ok ? QString() : error;
}
