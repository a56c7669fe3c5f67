#include "merge/core/mergeoutput.h"

#include "merge/core/mergenames.h"
#include "merge/core/stagedfiles.h"
#include "merge/core/stopsignals.h"
#include "platform/core/filewriter.h"
#include "platform/core/painters.h"
#include "sheet/core/outputfiles.h"
#include "sheet/core/pdffinish.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/sheetscan.h"
#include "sheet/core/sheetunits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

struct RunPool {
    RunPool() { pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount())); }
    QThreadPool pool;
};

// A card for one file: written to its staged path by a worker.
struct RowFile {
    qint64 row = 0;
    QString staged;
    QString rowError; // the row gives no card: reported, the run goes on
    QString fatal;    // the file could not be written: the run fails
    QStringList warnings;
    std::vector<ElementScan> scans;
};

// The names of the design's elements as the tree shows them, for the scan check's reasons.
std::vector<QString> elementTitles(const MergeDesign& design) {
    std::vector<QString> titles;
    for (const MergeElement& element : design.elements)
        titles.push_back(element.title);
    return titles;
}

// The scan check of a card as it was put out: a picture file read back, so that its format's
// losses count; a PDF page as printing draws it, at 300 dpi. An element covering a symbol is
// named by `titles`.
std::vector<ElementScan> scanWrittenCard(const SheetScene& card, const QByteArray& format,
                                         const QString& path, std::span<const QString> titles) {
    if (!isDocumentFormat(format) && !path.isEmpty()) {
        const QImage written(path);
        if (!written.isNull())
            return scanSheetPicture(card, written, titles);
    }
    return scanSheet(card, kPrintTarget.scale, titles);
}

// The design with its pictures decoded once for all cards drawn at `scale`: the rows share them,
// and a PDF of many cards stores each picture once.
MergeDesign withPicturesDecoded(const MergeDesign& design, double scale, bool document,
                                bool keepsJpegs) {
    return {withPicturesDecodedFor(design.scene, scale, document, keepsJpegs), design.elements};
}

// Why a streamed file failed, in the words the program's file writer uses.
QString savedFileReason(const QFileDevice& file) {
    return writeFailureReason(file.errorString(), file.error() == QFileDevice::ResourceError);
}

RowStreamEnd settle(RowStreamEnd end, MergeRunResult& result, const CsvRowSource& source) {
    if (end == RowStreamEnd::Failed && result.error.isEmpty())
        result.error = source.error();
    return end;
}

} // namespace

std::optional<QByteArray> rowFileFormat(const QString& fileName) {
    return outputFormatForSuffix(QFileInfo(fileName).suffix().toLower());
}

QString rowFileExtensions() {
    return u"png, jpg, jpeg, bmp, xpm, pbm, pgm, ppm, tif, tiff, pdf, svg"_s;
}

bool isRowFilePattern(const QString& out) {
    return hasFieldSyntax(out);
}

MergeRunResult mergeToRowFiles(const MergeDesign& given, CsvRowSource& source,
                               const QString& pattern, MergeMonitor& monitor, double dpi) {
    MergeRunResult result;
    const std::optional<QByteArray> format = rowFileFormat(pattern);
    if (!format) {
        result.end = RowStreamEnd::Failed;
        result.error =
            QCoreApplication::translate(
                "MergeOutput", "Формат файлов «%1» не поддерживается: укажите расширение %2.")
                .arg(shown(pattern), rowFileExtensions());
        return result;
    }
    const MergeDesign design = withPicturesDecoded(given, outputScale(*format, dpi),
                                                   isDocumentFormat(*format), *format == "pdf");
    const NamePattern names = splitNamePattern(pattern);
    const RunSignalGuard signalGuard; // outlives `staged`: a stop cleans up before it goes on
    StagedFiles staged;               // discards everything unless committed below
    if (!staged.begin(names.root, &result.error)) {
        result.end = RowStreamEnd::Failed;
        return result;
    }
    prepareSceneForWorkers(design.scene);
    const FieldColumns columns(source.columns());
    const bool check = monitor.checksScans();
    const std::vector<QString> titles = elementTitles(design);
    auto makeTask = [&](MergeRow&& row) -> std::optional<std::function<RowFile()>> {
        // A value too long for its element: the row is left out before its name or its work
        // takes anything, and its values go now.
        if (QString tooLong = rowTooLongForDesign(design, columns, row); !tooLong.isEmpty())
            return [number = row.number, tooLong = std::move(tooLong)] {
                return RowFile{number, {}, tooLong, {}, {}};
            };
        const auto path = staged.reserve(rowFileName(names.relative, columns, row), &result.error);
        if (!path)
            return std::nullopt;
        keepDesignValues(design, columns, row); // the name is made: the card needs no more
        return [&, check, dpi, row = std::move(row), path = *path] {
            RowFile out{row.number, path, {}, {}, {}, {}};
            const MergedCard card = mergeCard(design, columns, row);
            out.warnings = card.warnings;
            if (!card.error.isEmpty())
                out.rowError = card.error;
            else if (writeSheetOutput(card.scene, {path, *format}, dpi, &out.fatal) && check)
                out.scans = scanWrittenCard(card.scene, *format, path, titles);
            // The user knows the file by its place, not by the hidden folder it is staged in.
            out.fatal.replace(shown(path), shown(staged.finalPath(path)));
            return out;
        };
    };
    auto consume = [&](RowFile&& file) {
        if (!file.fatal.isEmpty()) {
            result.error = file.fatal;
            return false;
        }
        if (!file.rowError.isEmpty()) {
            if (!file.staged.isEmpty())
                QFile::remove(file.staged); // the reserved name stays empty
            ++result.rowsFailed;
            monitor.rowFailed(file.row, file.rowError);
        } else {
            ++result.rowsWritten;
            for (const QString& warning : file.warnings)
                monitor.rowWarned(file.row, warning);
            if (check)
                monitor.rowScanned(file.row, file.scans);
        }
        return true;
    };
    RunPool run;
    result.end =
        settle(streamRows<RowFile>(source, run.pool, makeTask, consume, monitor), result, source);
    if (result.end == RowStreamEnd::Finished && result.rowsWritten + result.rowsFailed == 0) {
        result.end = RowStreamEnd::Failed;
        result.error = QCoreApplication::translate("MergeOutput",
                                                   "В файле данных нет строк: файлы не записаны.");
    }
    if (result.end == RowStreamEnd::Finished && !staged.commit(&result.error))
        result.end = RowStreamEnd::Failed;
    return result;
}

MergeRunResult mergeToPages(const MergeDesign& design, CsvRowSource& source, QPainter& painter,
                            QPagedPaintDevice& device, const PrintMarginsCm& margins, FillMode mode,
                            MergeMonitor& monitor) {
    return mergeToPages(design, source, painter, device,
                        imposePage(printerPageOf(device), paperCornerOf(device), margins,
                                   design.scene.Size, mode, {}),
                        monitor);
}

MergeRunResult mergeToPages(const MergeDesign& given, CsvRowSource& source, QPainter& painter,
                            QPagedPaintDevice& device, const ImposedPage& page,
                            MergeMonitor& monitor) {
    MergeRunResult result;
    const std::vector<PagePosition>& places = page.Positions;
    if (places.empty()) {
        result.end = RowStreamEnd::Failed;
        result.error = QCoreApplication::translate(
            "MergeOutput",
            "На странице не помещается ни одной карточки: уменьшите поля или выберите "
            "другой размер страницы.");
        return result;
    }
    if (const QString problem = startPositionProblem(page, page.First + 1); !problem.isEmpty()) {
        result.end = RowStreamEnd::Failed;
        result.error = problem;
        return result;
    }
    const MergeDesign design =
        withPicturesDecoded(given, drawnScale(given.scene, places.front().Copy),
                            drawsDocument(painter), keepsJpegs(painter));
    prepareSceneForWorkers(design.scene);
    const FieldColumns columns(source.columns());
    const bool check = monitor.checksScans();
    const std::vector<QString> titles = elementTitles(design);
    struct RowCard {
        qint64 row;
        MergedCard card;
        std::vector<ElementScan> scans;
    };
    auto makeTask = [&](MergeRow&& row) -> std::optional<std::function<RowCard()>> {
        // A value too long for its element: left out before any work, its values gone now.
        if (QString tooLong = rowTooLongForDesign(design, columns, row); !tooLong.isEmpty())
            return [number = row.number, tooLong = std::move(tooLong)] {
                return RowCard{number, {{}, tooLong}, {}};
            };
        keepDesignValues(design, columns, row);
        return [&design, &columns, &titles, check, row = std::move(row)] {
            RowCard c{row.number, mergeCard(design, columns, row), {}};
            if (check && c.card.error.isEmpty())
                c.scans = scanWrittenCard(c.card.scene, "pdf", {}, titles);
            return c;
        };
    };
    size_t next = size_t(page.First);
    bool pageStarted = false;
    auto consume = [&](RowCard&& c) {
        if (!c.card.error.isEmpty()) {
            ++result.rowsFailed;
            monitor.rowFailed(c.row, c.card.error);
            return true;
        }
        if (next == places.size()) {
            if (!device.newPage()) {
                result.error =
                    QCoreApplication::translate("MergeOutput", "Не удалось начать новую страницу.");
                return false;
            }
            next = 0;
            pageStarted = false;
        }
        if (!pageStarted && page.Outlines)
            drawOutlines(painter, page);
        pageStarted = true;
        drawCopy(painter, c.card.scene, page, next++);
        ++result.rowsWritten;
        for (const QString& warning : c.card.warnings)
            monitor.rowWarned(c.row, warning);
        if (check)
            monitor.rowScanned(c.row, c.scans);
        return true;
    };
    RunPool run;
    result.end =
        settle(streamRows<RowCard>(source, run.pool, makeTask, consume, monitor), result, source);
    return result;
}

PageImposition defaultMergeImposition() {
    return {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
            {0.5, 0.5, 0.5, 0.5},
            FillMode::Maximal};
}

MergeRunResult mergeToPdf(const MergeDesign& design, CsvRowSource& source, const QString& path,
                          const PageImposition& page, MergeMonitor& monitor) {
    MergeRunResult result;
    result.end = RowStreamEnd::Failed;
    const RunSignalGuard signalGuard; // outlives `drawn`: a stop drops it before it goes on
    // Qt's pages are streamed into a temporary file beside `path` as rows come, so that memory
    // does not grow with the rows; finishing then streams that file into `path`, which is
    // replaced only when every page is in.
    // The JPEGs of the cards wait for the finishing in a file of their own, not in memory.
    QTemporaryFile drawn(QFileInfo(path).absolutePath() + u"/.quillora-qr-XXXXXX.pdf"_s);
    QTemporaryFile jpegs(QFileInfo(path).absolutePath() + u"/.quillora-qr-XXXXXX.jpegs"_s);
    for (QTemporaryFile* file : {&drawn, &jpegs})
        if (!file->open()) {
            result.error = writeFailureMessage(path, savedFileReason(*file));
            return result;
        }
    JpegPdfWriter writer(&drawn);
    writer.keepBytesIn(&jpegs);
    writer.setCreator(u"Quillora QR"_s);
    writer.setResolution(page.Dpi);
    writer.setPageLayout(page.Page);
    QPainter painter;
    if (!painter.begin(&writer)) {
        result.error = QCoreApplication::translate("MergeOutput", "Не удалось записать файл «%1».")
                           .arg(shown(path));
        return result;
    }
    result = mergeToPages(design, source, painter, writer,
                          imposeOn(writer, page, design.scene.Size), monitor);
    painter.end();
    if (result.end != RowStreamEnd::Finished)
        return result; // the unfinished file is dropped with `file`
    if (result.rowsWritten == 0) {
        result.end = RowStreamEnd::Failed;
        result.error = result.rowsFailed
                           ? QCoreApplication::translate(
                                 "MergeOutput",
                                 "Ни одна строка данных не дала карточку: файл «%1» не записан.")
                                 .arg(shown(path))
                           : QCoreApplication::translate(
                                 "MergeOutput", "В файле данных нет строк: файл «%1» не записан.")
                                 .arg(shown(path));
        return result;
    }
    // A page Qt could not write (a full disk) fails the run before anything is finished.
    if (!drawn.flush() || drawn.error() != QFileDevice::NoError) {
        result.end = RowStreamEnd::Failed;
        result.error = writeFailureMessage(path, savedFileReason(drawn));
        return result;
    }
    const QString title =
        design.scene.Title.isEmpty() ? QFileInfo(path).completeBaseName() : design.scene.Title;
    if (!finishPdfFile(drawn.fileName(), path, {programDocumentInfo(title), {}, &writer},
                       &result.error))
        result.end = RowStreamEnd::Failed;
    return result;
}
