#pragma once
// The page boxes of a PDF as poppler's pdfinfo reads them (-box), in millimetres.
#include "support/pdftools.h"

#include <QMap>
#include <QRectF>
#include <QRegularExpression>

// Box name ("MediaBox", "TrimBox", "BleedBox"...) to its rectangle in millimetres, PDF
// coordinates (from the bottom-left corner, y upwards), of page `page` (from 1); empty when
// pdfinfo fails.
inline QMap<QString, QRectF> pdfPageBoxesMm(const QString& pdfPath, int page) {
    const ToolRun run = runTool(QStringLiteral("pdfinfo"),
                                {QStringLiteral("-box"), QStringLiteral("-f"),
                                 QString::number(page), QStringLiteral("-l"),
                                 QString::number(page), pdfPath});
    QMap<QString, QRectF> boxes;
    if (run.exitCode != 0)
        return boxes;
    static const QRegularExpression line(
        QStringLiteral(R"((\w+Box):\s+(-?[\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+))"));
    constexpr double kMmPerPoint = 25.4 / 72;
    for (const QString& text : QString::fromUtf8(run.out).split(u'\n')) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        const QPointF a(m.captured(2).toDouble() * kMmPerPoint, m.captured(3).toDouble() * kMmPerPoint);
        const QPointF b(m.captured(4).toDouble() * kMmPerPoint, m.captured(5).toDouble() * kMmPerPoint);
        boxes.insert(m.captured(1), QRectF(a, b).normalized());
    }
    return boxes;
}

// Every page of the PDF rasterised at `dpi` without anti-aliasing, in page order.
inline std::vector<QImage> rasterisePdfPages(const QString& pdfPath, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    std::vector<QImage> pages;
    if (runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"),
                 QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                 QStringLiteral("-png"), pdfPath, base})
            .exitCode != 0)
        return pages;
    const QStringList files =
        QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : files)
        pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}
