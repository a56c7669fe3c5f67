/*
 * Checks whether the QR elements of a project can be read, either on the sheet as drawn from the
 * project or in a picture already written from it. Both checks load the project, run a scan and
 * hand the results to report, which prints them and picks the exit code. The project is needed
 * even for a written picture, because it supplies the scene and the names to scan against.
 */
#include "sheet/core/projectverify.h"

#include "sheet/core/outputfiles.h"
#include "sheet/core/projectexport.h"
#include "sheet/core/sheetscan.h"
#include "storage/core/commandlinekey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LoadedProject {
    SheetScene scene;
    std::vector<QString> names; // node texts, parallel to the scene's elements
};

std::optional<LoadedProject> loadProject(const QString& path, const QByteArray& userKey,
                                         QTextStream& err) {
    const storage::ProjectFileRead read = storage::readWithCommandLineKey(path, userKey);
    if (read.status != storage::ReadStatus::Ok || !read.project) {
        err << storage::commandLineReadFailure(read, path, !userKey.isEmpty()) << '\n';
        return std::nullopt;
    }
    LoadedProject p{sceneFromProject(*read.project), {}};
    // This takes the same records in the same order as sceneFromProject, which keeps names
    // parallel to the elements. If the second of three records has no control, names[1] is the
    // third record's text, just as element 1 is its control.
    for (const storage::ElementRecord& record : read.project->elements)
        if (record.control)
            p.names.push_back(record.text);
    return p;
}

// Each scan carries the index of its element, which must be valid in names.
int report(const std::vector<ElementScan>& scans, const std::vector<QString>& names,
           QTextStream& out) {
    for (const ElementScan& scan : scans)
        out << scanReportLine(names[scan.element], scan.verdict) << '\n';
    out.flush();
    return allReadable(scans) ? kVerifyAllRead : kVerifyUnreadable;
}

// The picture file an export to `outPath` wrote.
QString writtenPicture(const QString& outPath) {
    // A path with no known format is tried as it stands, which leaves any read failure to
    // readBack. For a page, the picture lies in the folder beside it.
    const std::optional<PictureTarget> target = exportTarget(outPath);
    if (!target || target->Format != "html")
        return target ? target->Path : outPath;
    const QFileInfo page(target->Path);
    return page.dir().filePath(pageFolderName(target->Path) + u"/image1.jpg"_s);
}

QImage readBack(const QString& path, QTextStream& err) {
    QImageReader reader(path);
    const QImage image = reader.read();
    // A null image is the failure signal for the caller, and the reason has been written to err by
    // then.
    if (image.isNull())
        err << QCoreApplication::translate("ProjectVerify",
                                           "Не удалось прочитать записанный рисунок «%1»: %2")
                   .arg(QDir::toNativeSeparators(path), reader.errorString())
            << '\n';
    return image;
}

} // namespace

int verifyProject(const QString& projectPath, const QByteArray& userKey, QTextStream& out,
                  QTextStream& err) {
    const auto project = loadProject(projectPath, userKey, err);
    if (!project)
        return kVerifyNoInput;
    return report(scanSheetForOutputs(project->scene, project->names), project->names, out);
}

int verifyExport(const QString& projectPath, const QString& outPath, const QByteArray& userKey,
                 QTextStream& out, QTextStream& err) {
    // The project comes first, so when both inputs are unreadable only the project's failure is
    // printed.
    const auto project = loadProject(projectPath, userKey, err);
    if (!project)
        return kVerifyNoInput;
    const QImage picture = readBack(writtenPicture(outPath), err);
    if (picture.isNull())
        return kVerifyNoInput;
    return report(scanSheetPicture(project->scene, picture, project->names), project->names, out);
}

// The caller must have made sure that there is at least one positional argument.
int runVerifyCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    return verifyProject(line.positional.at(0), storage::commandLineKey(), out, err);
}
