#include "sheet/core/sheetdocuments.h"

#include "platform/core/painters.h"
#include "sheet/core/outputfiles.h"
#include "sheet/core/pdffinish.h"
#include "sheet/core/sheetunits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {
// SVG units per sheet pixel: at 762 units per inch the drawing's size comes out in exact
// millimetres (30 sheet pixels are 10 mm).
constexpr int kSvgUnitsPerPixel = 10;

// Paints with `draw` on `device`; whether the painting began and ended well.
template <class Draw> bool paintOn(QPaintDevice& device, Draw draw) {
    QPainter p;
    if (!p.begin(&device))
        return false;
    draw(p);
    return p.end();
}

// Writes a document that was drawn, else says why it could not be made (`reason`, when known).
bool saveDocument(const QByteArray& bytes, const QString& path, const QString& reason,
                  QString* error) {
    if (!bytes.isEmpty())
        return writeOutputBytes(path, bytes, error);
    if (error)
        *error = reason.isEmpty()
                     ? QCoreApplication::translate(
                           "SheetOutput", "Не удалось записать файл «%1»: документ не построен.")
                           .arg(QDir::toNativeSeparators(path))
                     : writeFailureMessage(QDir::toNativeSeparators(path), reason);
    return false;
}

// A PDF page of `page` with `dpi` units per inch painted by `draw` and finished with the JPEGs
// it drew, the document information for `title` and `boxes`; empty when it failed, with the
// reason in `reason` when there is one.
template <class Draw>
QByteArray pdfOf(const QPageLayout& page, int dpi, const QString& title, Draw draw,
                 QString* reason = nullptr, const PdfPageBoxesOf& boxes = {}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    JpegPdfWriter pdf(&buffer);
    pdf.setCreator(u"Quillora QR"_s);
    pdf.setResolution(dpi);
    pdf.setPageLayout(page);
    if (!paintOn(pdf, [&](QPainter& p) { draw(p, pdf); }))
        return {};
    return finishPdf(bytes, {programDocumentInfo(title), boxes, &pdf}, reason);
}

// The scene with the title of a document written to `path`: the project's name, else the file's.
SheetScene titledFor(const SheetScene& scene, const QString& path) {
    if (!scene.Title.isEmpty())
        return scene;
    SheetScene titled = scene;
    titled.Title = QFileInfo(path).completeBaseName();
    return titled;
}

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;

// The sheet alone on its PDF page as a page of one position: the room around it (the bleed and
// the crop marks' reach) in whole PDF units, so that QR modules stay on the units' grid.
ImposedPage sheetAlone(const SheetScene& scene, const PressOptions& press) {
    const double bleedMm = std::clamp(press.BleedMm, 0.0, PressOptions::MaxBleedMm);
    const double room = bleedMm + (press.CropMarks ? cropMarkReachMm() : 0);
    const double unitsPerMm = kPdfUnitsPerInch / kMmPerInch;
    const double k = kPdfUnitsPerInch / SheetDpi;
    const double margin = std::round(room * unitsPerMm);
    const QRectF trim(margin, margin, scene.Size.width() * k, scene.Size.height() * k);
    const double bleed = bleedMm * unitsPerMm;
    ImposedPage page;
    page.Positions.push_back(
        {trim, trim, trim.adjusted(-bleed, -bleed, bleed, bleed), QPainterPath(), {}});
    page.CropMarks = press.CropMarks;
    page.PixelsPerMm = QSizeF(unitsPerMm, unitsPerMm);
    return page;
}

QPageLayout sheetAlonePage(const ImposedPage& page) {
    const QRectF& trim = page.Positions.front().Copy;
    const double mmPerUnit = kMmPerInch / kPdfUnitsPerInch;
    const QSizeF mm((trim.width() + 2 * trim.left()) * mmPerUnit,
                    (trim.height() + 2 * trim.top()) * mmPerUnit);
    if (trim.topLeft().isNull())
        return QPageLayout(QPageSize(mm, QPageSize::Millimeter, {}, QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF());
    // Qt writes whole points: a page with bleed is rounded up, so that the page keeps all of it.
    const double pointsPerUnit = kPointsPerInch / kPdfUnitsPerInch;
    const QSizeF points(std::ceil((trim.width() + 2 * trim.left()) * pointsPerUnit - 1e-6),
                        std::ceil((trim.height() + 2 * trim.top()) * pointsPerUnit - 1e-6));
    return QPageLayout(QPageSize(points, QPageSize::Point, {}, QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}

// Canvas pixels of `dpi` to points, from `corner`.
QRectF toPoints(const QRectF& r, QPointF corner, double dpi) {
    const double k = kPointsPerInch / dpi;
    return QRectF((r.left() - corner.x()) * k, (r.top() - corner.y()) * k, r.width() * k,
                  r.height() * k);
}

// Whether a print shop's boxes go on the pages: when the cards have bleed or crop marks.
bool asksForBoxes(const PressOptions& press) {
    return press.BleedMm > 0 || press.CropMarks;
}

PdfPageBoxesOf boxesFrom(const std::vector<PdfPageBoxes>& pages) {
    return [&pages](int index) -> std::optional<PdfPageBoxes> {
        if (index < 0 || size_t(index) >= pages.size())
            return std::nullopt;
        return pages[size_t(index)];
    };
}

// The documents themselves; the public functions add nothing but the reason of a failure.
QByteArray sheetPdfOf(const SheetScene& scene, const PressDocument& press, QString* reason) {
    const ImposedPage page = sheetAlone(scene, press.Press);
    std::vector<PdfPageBoxes> boxes;
    if (asksForBoxes(press.Press))
        boxes.assign(press.Back ? 2 : 1, sheetPdfBoxes(scene, press.Press));
    return pdfOf(
        sheetAlonePage(page), kPdfUnitsPerInch, scene.Title,
        [&](QPainter& p, QPdfWriter& pdf) {
            drawImposedPage(p, scene, page);
            // The back's card lies in the same place: the page is symmetric around it.
            if (press.Back && pdf.newPage())
                drawImposedPage(p, *press.Back, page);
        },
        reason, boxesFrom(boxes));
}

QByteArray imposedPdfOf(const SheetScene& scene, const PageImposition& imposition,
                        const std::optional<SheetScene>& back, QString* reason) {
    std::vector<PdfPageBoxes> boxes;
    return pdfOf(
        imposition.Page, imposition.Dpi, scene.Title,
        [&](QPainter& p, QPdfWriter& pdf) {
            const ImposedPage front = imposeOn(pdf, imposition, scene.Size);
            drawImposedPage(p, scene, front);
            if (asksForBoxes(imposition.Press))
                boxes.push_back(imposedPageBoxes(pdf, front));
            if (back && pdf.newPage()) {
                const ImposedPage behind = imposeOn(pdf, imposition, scene.Size, true);
                drawImposedPage(p, *back, behind);
                if (asksForBoxes(imposition.Press))
                    boxes.push_back(imposedPageBoxes(pdf, behind));
            }
        },
        reason, boxesFrom(boxes));
}

} // namespace

PrinterPage printerPageOf(const QPagedPaintDevice& device) {
    return {device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY(),
            device.pageLayout().orientation() == QPageLayout::Portrait};
}

void drawSheetCopies(QPainter& p, const SheetScene& scene, const std::vector<QRect>& rects) {
    if (rects.empty() || scene.Size.isEmpty())
        return;
    // Every copy draws the same pictures: decoded once, and stored once in a document.
    const SheetScene drawn =
        rects.size() > 1 ? withPicturesDecodedFor(scene, drawnScale(scene, QRectF(rects.front())),
                                                  drawsDocument(p), keepsJpegs(p))
                         : scene;
    for (const QRect& r : rects)
        drawSheet(p, drawn, QRectF(r));
}

QByteArray sheetPdf(const SheetScene& scene, const PressDocument& press) {
    return sheetPdfOf(scene, press, nullptr);
}

PdfPageBoxes sheetPdfBoxes(const SheetScene& scene, const PressOptions& press) {
    const ImposedPage page = sheetAlone(scene, press);
    return {toPoints(pageTrimBox(page), {}, kPdfUnitsPerInch),
            toPoints(pageBleedBox(page), {}, kPdfUnitsPerInch)};
}

PdfPageBoxes imposedPageBoxes(const QPagedPaintDevice& device, const ImposedPage& page) {
    const QPointF corner = paperCornerOf(device);
    const QRectF paper(corner, device.pageLayout().fullRectPixels(device.logicalDpiX()).size());
    return {toPoints(pageTrimBox(page) & paper, corner, device.logicalDpiX()),
            toPoints(pageBleedBox(page) & paper, corner, device.logicalDpiX())};
}

QPointF paperCornerOf(const QPagedPaintDevice& device) {
    return -QPointF(device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft());
}

ImposedPage imposeOn(const QPagedPaintDevice& device, const PageImposition& imposition,
                     QSize sheetPicture, bool back) {
    const PageSide side{imposition.Press, back,
                        QSizeF(device.pageLayout().fullRectPixels(device.logicalDpiX()).size())};
    return imposePage(printerPageOf(device), paperCornerOf(device), imposition.Margins,
                      sheetPicture, imposition.Mode, imposition.Stock, side);
}

QByteArray imposedPdf(const SheetScene& scene, const PageImposition& imposition,
                      const std::optional<SheetScene>& back) {
    return imposedPdfOf(scene, imposition, back, nullptr);
}

QByteArray sheetSvg(const SheetScene& scene, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = scene.Size * kSvgUnitsPerPixel;
    bool drawn = false;
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(int(SheetDpi * kSvgUnitsPerPixel));
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        svg.setDescription(u"Quillora QR"_s);
        drawn = paintOn(
            svg, [&](QPainter& p) { drawSheet(p, scene, QRectF(QPointF(0, 0), QSizeF(size))); });
    }
    return drawn ? bytes : QByteArray();
}

bool writeSheetPdf(const SheetScene& scene, const QString& path, QString* error,
                   const PressDocument& press) {
    QString reason;
    const QByteArray pdf = sheetPdfOf(titledFor(scene, path), press, &reason);
    return saveDocument(pdf, path, reason, error);
}

QString startPositionProblem(const ImposedPage& page, int startAt) {
    if (startAt <= 1 || size_t(startAt) <= page.Positions.size())
        return {};
    return QCoreApplication::translate("SheetOutput",
                                       "Начать с этикетки %1 нельзя: на странице %2 мест.")
        .arg(startAt)
        .arg(page.Positions.size());
}

bool writeImposedPdf(const SheetScene& scene, const PageImposition& imposition, const QString& path,
                     QString* error, const std::optional<SheetScene>& back) {
    if (imposition.Stock.StartAt > 1) {
        QBuffer probe;
        probe.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&probe);
        pdf.setResolution(imposition.Dpi);
        pdf.setPageLayout(imposition.Page);
        const QString problem =
            startPositionProblem(imposeOn(pdf, imposition, scene.Size), imposition.Stock.StartAt);
        if (!problem.isEmpty()) {
            if (error)
                *error = problem;
            return false;
        }
    }
    QString reason;
    const QByteArray pdf = imposedPdfOf(titledFor(scene, path), imposition, back, &reason);
    return saveDocument(pdf, path, reason, error);
}

bool writeSheetSvg(const SheetScene& scene, const QString& path, QString* error) {
    return saveDocument(sheetSvg(scene, QFileInfo(path).completeBaseName()), path, {}, error);
}

bool isDocumentFormat(const QByteArray& format) {
    return format == "pdf" || format == "svg";
}

double outputScale(const QByteArray& format, double dpi) {
    return format == "html" || isDocumentFormat(format) ? 1.0 : dpi / SheetDpi;
}

bool writeSheetOutput(const SheetScene& scene, const PictureTarget& target, double dpi,
                      QString* error, const FileWriter& writer, const PressDocument& press) {
    if (target.Format == "pdf")
        return writeSheetPdf(scene, target.Path, error, press);
    if (target.Format == "svg")
        return writeSheetSvg(scene, target.Path, error);
    const double scale = outputScale(target.Format, dpi);
    if (const QString problem = outputSizeProblem(renderedSheetSize(scene, scale));
        !problem.isEmpty()) {
        if (error)
            *error = u"«%1»: %2"_s.arg(QDir::toNativeSeparators(target.Path), problem);
        return false;
    }
    if (target.Format == "html")
        return writeHtmlPage(renderSheet(scene), target.Path, error, writer);
    return writePictureFile(renderSheet(scene, scale), target.Path, target.Format, error, writer);
}
