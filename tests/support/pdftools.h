#pragma once
// poppler-utils as independent readers of the PDF files the program writes (installed by
// scripts/test.sh): text, fonts, embedded pictures and rasterised pages.
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QString& program, const QStringList& args) {
    QProcess tool;
    tool.start(program, args);
    if (!tool.waitForFinished(120000))
        return {-1, {}, tool.errorString().toUtf8()};
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            tool.readAllStandardOutput(), tool.readAllStandardError()};
}

// The first page rasterised at `dpi` without anti-aliasing (every pixel takes the colour of the
// shape that covers its centre), or a null image when pdftoppm fails.
inline QImage rasterisePdf(const QString& pdfPath, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    const ToolRun run =
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"),
                 QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                 QStringLiteral("-singlefile"), QStringLiteral("-png"), pdfPath, base});
    if (run.exitCode != 0)
        return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The pictures embedded in the PDF, as stored (pdfimages -png), one for each place that draws
// one, in the order of the file.
inline std::vector<QImage> embeddedPictures(const QString& pdfPath) {
    QTemporaryDir dir;
    std::vector<QImage> pictures;
    if (runTool(QStringLiteral("pdfimages"),
                {QStringLiteral("-png"), pdfPath, dir.filePath(QStringLiteral("img"))})
            .exitCode != 0)
        return pictures;
    const QStringList files =
        QDir(dir.path()).entryList({QStringLiteral("img-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : files)
        pictures.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pictures;
}

// How many picture objects the PDF stores (pictures drawn in several places count once), or -1
// when pdfimages fails.
inline int storedPictureCount(const QString& pdfPath) {
    const ToolRun run = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath});
    if (run.exitCode != 0)
        return -1;
    // Two heading lines, then one line per drawn picture; its 11th column is the object number.
    QSet<QString> objects;
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() > 10)
            objects.insert(columns[10]);
    }
    return int(objects.size());
}

// One row of `pdfimages -list`: where a picture is drawn and how it is stored.
struct PdfImageRow {
    int page = 0;
    QSize size;
    QString colour;   // gray, rgb, cmyk, ...
    QString encoding; // jpeg, image (Flate or none), ...
    QString object;   // the object number: the same for every place drawing one stored picture
};

// The pictures drawn in the PDF, one row for each place, or nothing when pdfimages fails.
inline std::vector<PdfImageRow> pdfImageList(const QString& pdfPath) {
    std::vector<PdfImageRow> rows;
    const ToolRun run = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath});
    if (run.exitCode != 0)
        return rows;
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList c = line.split(u' ', Qt::SkipEmptyParts);
        if (c.size() > 10 && c[2] == QLatin1String("image"))
            rows.push_back({c[0].toInt(), QSize(c[3].toInt(), c[4].toInt()), c[5], c[8], c[10]});
    }
    return rows;
}

// The values `pdfinfo` prints (-box adds the page boxes of the first page), by their names;
// dates in ISO 8601.
inline QMap<QString, QString> pdfInfo(const QString& pdfPath, bool boxes = false) {
    QMap<QString, QString> values;
    QStringList args{QStringLiteral("-isodates"), pdfPath};
    if (boxes)
        args.prepend(QStringLiteral("-box"));
    const ToolRun run = runTool(QStringLiteral("pdfinfo"), args);
    for (const QString& line : QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            values.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return values;
}
