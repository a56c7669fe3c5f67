/*
 * Runs command-line tools to the end and hands back their exit code and output. The two PDF
 * readers build on that: each lets a poppler tool write PNG files into a temporary directory and
 * loads them before the directory is deleted on return.
 */
#include "pdftools.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

ToolRun runTool(const QString& program, const QStringList& args) {
    QProcess tool;
    tool.start(program, args);
    // False means that the tool did not start or was still running after two minutes; both become
    // -1, with Qt's message as the error text.
    if (!tool.waitForFinished(120000))
        return {-1, {}, tool.errorString().toUtf8()};
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            tool.readAllStandardOutput(), tool.readAllStandardError()};
}

QImage rasterisePdf(const QString& pdfPath, int dpi) {
    QTemporaryDir dir;
    // With -singlefile pdftoppm adds just the extension to this name, no page number.
    const QString base = dir.filePath(u"page"_s);
    const ToolRun run =
        runTool(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-aa"_s, u"no"_s, u"-aaVector"_s,
                                u"no"_s, u"-singlefile"_s, u"-png"_s, pdfPath, base});
    if (run.exitCode != 0)
        return {};
    return QImage(base + u".png"_s).convertToFormat(QImage::Format_RGB32);
}

std::vector<QImage> embeddedPictures(const QString& pdfPath) {
    QTemporaryDir dir;
    std::vector<QImage> pictures;
    if (runTool(u"pdfimages"_s, {u"-png"_s, pdfPath, dir.filePath(u"img"_s)}).exitCode != 0)
        return pictures;
    const QStringList files = QDir(dir.path()).entryList({u"img-*.png"_s}, QDir::Files, QDir::Name);
    for (const QString& name : files)
        pictures.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pictures;
}
