#pragma once
// poppler-utils as independent readers of the PDF files the program writes (installed by
// scripts/test.sh): text, fonts, embedded pictures and rasterised pages.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QString& program, const QStringList& args);
// The first page rasterised at `dpi` without anti-aliasing (every pixel takes the colour of the
// shape that covers its centre), or a null image when pdftoppm fails.
QImage rasterisePdf(const QString& pdfPath, int dpi);
// The pictures embedded in the PDF, as stored (pdfimages -png), in the order of the file.
std::vector<QImage> embeddedPictures(const QString& pdfPath);
