#include "merge/core/mergeoutput.h"

#include "merge/core/mergenames.h"
#include "merge/core/stagedfiles.h"
#include "merge/core/stopsignals.h"
#include "platform/core/filewriter.h"
#include "platform/core/painters.h"
#include "platform/core/picturebudget.h"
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

int runThreads() {
    return std::max(1, QThread::idealThreadCount());
}

struct RunPool {
    RunPool() { pool.setMaxThreadCount(runThreads()); }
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
// and a PDF of many cards stores each picture once. The rows' own pictures are decoded for the
// same drawing, the cards in flight sharing the picture budget.
MergeDesign withPicturesDecoded(const MergeDesign& given, double scale, bool document,
                                bool keepsJpegs) {
    MergeDesign design = given;
    dropReplacedPictures(design);
    design.scene = withPicturesDecodedFor(design.scene, scale, document, keepsJpegs);
    design.pictures.scale = scale;
    design.pictures.document = document;
    qint64 perCard = 0;
    for (const MergeElement& element : design.elements)
        perCard += !element.pictureColumn.isEmpty();
    const qint64 cardsHeld = qint64(runThreads()) * kRowsInFlightPerThread + 1;
    design.pictures.budget = std::max(
        kPictureMinimumPixels, kPicturePixelBudget / (cardsHeld * std::max<qint64>(1, perCard)));
    return design;
}

// The front's and the back's elements as one design, for what a row must keep and how long its
// values may be.
MergeDesign sidesTogether(const MergeDesign& front, const MergeDesign& back) {
    MergeDesign both = front;
    both.scene.Elements.insert(both.scene.Elements.end(), back.scene.Elements.begin(),
                               back.scene.Elements.end());
    both.elements.insert(both.elements.end(), back.elements.begin(), back.elements.end());
    return both;
}

// Why a streamed file failed, in the words the program's file writer uses.
QString savedFileReason(const QFileDevice& file) {
    return writeFailureReason(file.errorString(), file.error() == QFileDevice::ResourceError);
}

// Puts cards on the pages of a device in the order of the page's positions, a new page when one
// is full. A page's crop marks are drawn when it is done; with a back side, the page of the
// backs follows, each back in the position behind its front, so that only one page of backs is
// ever held.
class PageFiller {
  public:
    PageFiller(QPainter& painter, QPagedPaintDevice& device, const ImposedPage& front,
               const ImposedPage* back)
        : painter_(painter), device_(device), front_(front), back_(back),
          next_(size_t(front.First)), first_(next_), backs_(back ? front.Positions.size() : 0) {}

    // False, with error(), when a new page could not begin.
    bool place(const SheetScene& card, SheetScene* back) {
        if (next_ == front_.Positions.size()) {
            if (!finish() || !newPage())
                return false;
            next_ = first_ = 0;
        }
        if (!started_ && front_.Outlines)
            drawOutlines(painter_, front_);
        started_ = true;
        if (back_ && back)
            backs_[next_] = std::move(*back);
        drawCopy(painter_, card, front_, next_++);
        return true;
    }

    // Ends the page being filled (its marks, and the page of its backs).
    bool finish() {
        if (!started_)
            return true;
        started_ = false;
        drawCropMarks(painter_, front_, first_, next_);
        if (!back_)
            return true;
        if (!newPage())
            return false;
        for (size_t i = first_; i < next_; ++i)
            if (backs_[i])
                drawCopy(painter_, *backs_[i], *back_, i);
        drawCropMarks(painter_, *back_, first_, next_);
        std::fill(backs_.begin(), backs_.end(), std::nullopt);
        return true;
    }

    const QString& error() const { return error_; }

  private:
    bool newPage() {
        if (device_.newPage())
            return true;
        error_ = QCoreApplication::translate("MergeOutput", "Не удалось начать новую страницу.");
        return false;
    }

    QPainter& painter_;
    QPagedPaintDevice& device_;
    const ImposedPage& front_;
    const ImposedPage* back_;
    size_t next_;  // the position the next card takes
    size_t first_; // the first position filled on this page
    bool started_ = false;
    std::vector<std::optional<SheetScene>> backs_; // by position, for the page being filled
    QString error_;
};

RowStreamEnd settle(RowStreamEnd end, MergeRunResult& result, const RowSource& source) {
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

MergeRunResult mergeToRowFiles(const MergeDesign& given, RowSource& source,
                               const QString& pattern, MergeMonitor& monitor, double dpi,
                               const PressOptions& press, const MergeDesign* givenBack) {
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
    const MergeDesign design =
        withPicturesDecoded(given, outputScale(*format, dpi), isDocumentFormat(*format),
                            *format == "pdf");
    // Only a PDF has a second page for the back.
    std::optional<MergeDesign> back;
    if (givenBack && *format == "pdf") {
        back = withPicturesDecoded(*givenBack, outputScale(*format, dpi), true, true);
        prepareSceneForWorkers(back->scene);
    }
    const MergeDesign bothSides = back ? sidesTogether(design, *back) : MergeDesign();
    const MergeDesign& rowDesign = back ? bothSides : design;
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
        if (QString tooLong = rowTooLongForDesign(rowDesign, columns, row); !tooLong.isEmpty())
            return [number = row.number, tooLong = std::move(tooLong)] {
                return RowFile{number, {}, tooLong, {}, {}};
            };
        const auto path = staged.reserve(rowFileName(names.relative, columns, row), &result.error);
        if (!path)
            return std::nullopt;
        keepDesignValues(rowDesign, columns, row); // the name is made: the card needs no more
        return [&, check, dpi, row = std::move(row), path = *path] {
            RowFile out{row.number, path, {}, {}, {}, {}};
            const MergedCard card = mergeCard(design, columns, row);
            out.warnings = card.warnings;
            PressDocument document{press, std::nullopt};
            if (back && card.error.isEmpty()) {
                MergedCard backCard = mergeCard(*back, columns, row);
                out.warnings += backCard.warnings;
                out.rowError = backCard.error;
                document.Back = std::move(backCard.scene);
            }
            if (!card.error.isEmpty())
                out.rowError = card.error;
            else if (out.rowError.isEmpty() &&
                     writeSheetOutput(card.scene, {path, *format}, dpi, &out.fatal,
                                      systemFileWriter(), document) &&
                     check)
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

MergeRunResult mergeToPages(const MergeDesign& design, RowSource& source, QPainter& painter,
                            QPagedPaintDevice& device, const PrintMarginsCm& margins, FillMode mode,
                            MergeMonitor& monitor) {
    return mergeToPages(design, source, painter, device,
                        imposePage(printerPageOf(device), paperCornerOf(device), margins,
                                   design.scene.Size, mode, {}),
                        monitor);
}

MergeRunResult mergeToPages(const MergeDesign& given, RowSource& source, QPainter& painter,
                            QPagedPaintDevice& device, const ImposedPage& page,
                            MergeMonitor& monitor, const MergeBack* back) {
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
    std::optional<MergeDesign> backDesign;
    if (back) {
        backDesign = withPicturesDecoded(back->design, drawnScale(back->design.scene,
                                                                  places.front().Copy),
                                         drawsDocument(painter), keepsJpegs(painter));
        prepareSceneForWorkers(backDesign->scene);
    }
    // Both sides take their values from the row: a row keeps what either of them uses.
    const MergeDesign bothSides = backDesign ? sidesTogether(design, *backDesign) : MergeDesign();
    const MergeDesign& rowDesign = backDesign ? bothSides : design;
    const FieldColumns columns(source.columns());
    const bool check = monitor.checksScans();
    const std::vector<QString> titles = elementTitles(design);
    struct RowCard {
        qint64 row;
        MergedCard card;
        std::vector<ElementScan> scans;
        std::optional<MergedCard> back;
    };
    auto makeTask = [&](MergeRow&& row) -> std::optional<std::function<RowCard()>> {
        // A value too long for its element: left out before any work, its values gone now.
        if (QString tooLong = rowTooLongForDesign(rowDesign, columns, row); !tooLong.isEmpty())
            return [number = row.number, tooLong = std::move(tooLong)] {
                return RowCard{number, {{}, tooLong}, {}, {}};
            };
        keepDesignValues(rowDesign, columns, row);
        return [&design, &backDesign, &columns, &titles, check, row = std::move(row)] {
            RowCard c{row.number, mergeCard(design, columns, row), {}, {}};
            if (backDesign && c.card.error.isEmpty()) {
                c.back = mergeCard(*backDesign, columns, row);
                if (!c.back->error.isEmpty())
                    c.card.error = c.back->error;
            }
            if (check && c.card.error.isEmpty())
                c.scans = scanWrittenCard(c.card.scene, "pdf", {}, titles);
            return c;
        };
    };
    PageFiller pages(painter, device, page, back ? &back->page : nullptr);
    auto consume = [&](RowCard&& c) {
        if (!c.card.error.isEmpty()) {
            ++result.rowsFailed;
            monitor.rowFailed(c.row, c.card.error);
            return true;
        }
        if (!pages.place(c.card.scene, c.back ? &c.back->scene : nullptr)) {
            result.error = pages.error();
            return false;
        }
        ++result.rowsWritten;
        for (const QString& warning : c.card.warnings)
            monitor.rowWarned(c.row, warning);
        if (c.back)
            for (const QString& warning : c.back->warnings)
                monitor.rowWarned(c.row, warning);
        if (check)
            monitor.rowScanned(c.row, c.scans);
        return true;
    };
    RunPool run;
    result.end =
        settle(streamRows<RowCard>(source, run.pool, makeTask, consume, monitor), result, source);
    if (result.end == RowStreamEnd::Finished && !pages.finish()) {
        result.end = RowStreamEnd::Failed;
        result.error = pages.error();
    }
    return result;
}

PageImposition defaultMergeImposition() {
    return {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
            {0.5, 0.5, 0.5, 0.5},
            FillMode::Maximal};
}

MergeRunResult mergeToPdf(const MergeDesign& design, RowSource& source, const QString& path,
                          const PageImposition& page, MergeMonitor& monitor,
                          const MergeDesign* back) {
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
    const ImposedPage front = imposeOn(writer, page, design.scene.Size);
    std::optional<MergeBack> backSide;
    if (back)
        backSide = MergeBack{*back, imposeOn(writer, page, design.scene.Size, true)};
    // Every page has the boxes of its side's layout; with a back, fronts and backs alternate.
    std::vector<PdfPageBoxes> sideBoxes;
    if (page.Press.BleedMm > 0 || page.Press.CropMarks) {
        sideBoxes.push_back(imposedPageBoxes(writer, front));
        if (backSide)
            sideBoxes.push_back(imposedPageBoxes(writer, backSide->page));
    }
    const PdfPageBoxesOf boxes = [&sideBoxes](int index) -> std::optional<PdfPageBoxes> {
        if (sideBoxes.empty() || index < 0)
            return std::nullopt;
        return sideBoxes[size_t(index) % sideBoxes.size()];
    };
    result = mergeToPages(design, source, painter, writer, front, monitor,
                          backSide ? &*backSide : nullptr);
    painter.end();
    if (result.end != RowStreamEnd::Finished)
        return result; // the unfinished file is dropped with `drawn`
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
    if (!finishPdfFile(drawn.fileName(), path, {programDocumentInfo(title), boxes, &writer},
                       &result.error))
        result.end = RowStreamEnd::Failed;
    return result;
}
