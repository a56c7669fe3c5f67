/*
 * Turns a parsed command line into a merge of a project with a data table and runs it, with output
 * either as one file per row or as a single PDF. Parsing and running are separate: mergeCommandOf
 * throws CommandLineError for values it cannot use, while runMergeCommand prints its errors and
 * returns an exit code. The run loads the project, opens the table, lays the side file and the
 * options over the design, and then hands the design and the row source to the output functions.
 * These report back through the monitor, whose count of unreadable codes, together with the run's
 * result, decides the summary and the exit code.
 */
#include "merge/core/mergecommandline.h"

#include "merge/core/mergelink.h"
#include "merge/core/spreadsheetreader.h"
#include "merge/core/tablefiles.h"
#include "merge/core/mergeprogress.h"
#include "qr/core/scanrules.h"
#include "sheet/core/exportcommand.h"
#include "sheet/core/projectexport.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/stockcommand.h"
#include "storage/core/commandlinekey.h"
#include "storage/core/projectstream.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Rows left out go to standard error; with --verify, one line per QR code of every card goes to
// standard output, as the check of a single export prints it, after the row's number.
// With `progress`, a progress line is kept on standard error, cleared before each message.
class CommandLineMonitor : public MergeMonitor {
  public:
    // The design and both streams are held by reference and must outlive the monitor. The clock
    // starts here, so the time shown counts from construction, not from the first row.
    CommandLineMonitor(const MergeDesign& design, bool verify, bool progress, QTextStream& out,
                       QTextStream& err)
        : design_(design), verify_(verify), progress_(progress), out_(out), err_(err) {
        clock_.start();
    }
    // The counts are stored even when no progress line is wanted, because finish() uses them. The
    // result is true in every case, so this monitor never stops a run.
    bool keepGoing(qint64 rowsDone, qint64 bytesRead, qint64 bytesTotal) override {
        last_ = {rowsDone, bytesRead, bytesTotal, clock_.elapsed()};
        if (progress_)
            if (const auto text = line_.update(last_))
                err_ << *text << Qt::flush;
        return true;
    }
    // Ends the progress line, if one was shown, with the last counts.
    void finish() {
        // Time has passed since the last keepGoing call, so the clock is read again; the row and
        // byte counts stay as that call left them.
        last_.elapsedMs = clock_.elapsed();
        err_ << line_.finish(last_) << Qt::flush;
    }
    void rowFailed(qint64 row, const QString& reason) override {
        err_ << line_.clear();
        err_ << QCoreApplication::translate("CommandLine", "quillora-qr: строка данных %1: %2")
                    .arg(row)
                    .arg(reason)
             << Qt::endl;
    }
    void rowWarned(qint64 row, const QString& warning) override {
        err_ << line_.clear();
        err_ << QCoreApplication::translate("CommandLine",
                                            "quillora-qr: строка данных %1: предупреждение: %2")
                    .arg(row)
                    .arg(warning)
             << Qt::endl;
    }
    bool checksScans() const override { return verify_; }
    void rowScanned(qint64 row, const std::vector<ElementScan>& scans) override {
        for (const ElementScan& scan : scans) {
            // scan.element is an index into the design's elements, which run in the same order as
            // the scene's. The line ends without a flush, unlike the messages on standard error,
            // so a long report is not flushed once per code.
            out_ << QCoreApplication::translate("CommandLine", "строка данных %1: ").arg(row)
                 << scanReportLine(design_.elements[scan.element].title, scan.verdict) << '\n';
            // Adds 1 for an unreadable verdict and 0 for a readable one: a card with three codes
            // of which one fails adds 1. The total counts codes, not rows.
            unreadable_ += !scan.verdict.readable;
        }
    }
    qint64 unreadable() const { return unreadable_; }

  private:
    const MergeDesign& design_;
    bool verify_;
    bool progress_;
    QTextStream& out_;
    QTextStream& err_;
    qint64 unreadable_ = 0;
    QElapsedTimer clock_;
    ProgressLine line_;
    MergeProgress last_;
};

// The project's side file: the texts it shrinks to their frames and its picture columns; nothing
// without a side file, and nothing (after saying why) from one that cannot be read.
std::optional<MergeLink> sideFile(const QString& projectPath, QTextStream& err) {
    // Having no side file is normal and stays silent. Without this test readMergeLink would report
    // the missing file as one it failed to open.
    if (!hasMergeLink(projectPath))
        return std::nullopt;
    QString error;
    std::optional<MergeLink> link = readMergeLink(projectPath, &error);
    if (!link)
        err << u"quillora-qr: "_s << error << Qt::endl;
    return link;
}

// "--photo ELEMENT=COLUMN": the element as the project tree names it, the column of the table.
PictureColumn photoOption(const QString& value) {
    const qsizetype at = value.indexOf(u'=');
    // -1 means there is no "=", 0 an empty element, and the last position an empty column. The
    // split is at the first "=", so "Фото=a=b" gives the element "Фото" and the column "a=b"; an
    // element whose title has "=" cannot be named this way.
    if (at <= 0 || at == value.size() - 1)
        throw CommandLineError{
            QCoreApplication::translate("CommandLine",
                                        "--photo: ожидается ЭЛЕМЕНТ=СТОЛБЕЦ, получено «%1»")
                .arg(value)};
    // The option has no way to name a fit, so this one holds unless the side file has an entry for
    // the same element.
    return {value.left(at), value.mid(at + 1), PictureFit::AsElement};
}

// The side file's picture columns with those of --photo laid over them: an element named by both
// takes the option's column and keeps the side file's fit.
std::vector<PictureColumn> pictureColumnsOf(const MergeCommand& c,
                                            const std::optional<MergeLink>& link) {
    std::vector<PictureColumn> pictures = link ? link->pictures : std::vector<PictureColumn>();
    for (const PictureColumn& photo : c.photos) {
        // The search runs over the growing list, so a repeated option also finds its own earlier
        // entry. With Фото→A in the side file, "--photo Фото=B --photo Фото=C" leaves one entry,
        // Фото→C, with the side file's fit.
        auto same = std::find_if(pictures.begin(), pictures.end(),
                                 [&](const PictureColumn& p) { return p.element == photo.element; });
        if (same != pictures.end())
            same->column = photo.column;
        else
            pictures.push_back(photo);
    }
    return pictures;
}

// Sets the design's picture columns; 0 when they can be used, else the exit code after saying
// why: 2 for a --photo that names no picture element or no column, 1 for such a side file.
int usePictureColumns(MergeDesign& design, const MergeCommand& c,
                      const std::optional<MergeLink>& link, const RowSource& source,
                      QTextStream& err) {
    // The options are tried alone first so that a bad --photo is told apart from a bad side file
    // and gets its own exit code. The call below sets the same elements again, this time with the
    // side file's fits.
    if (const QString wrong = setPictureColumns(design, c.photos); !wrong.isEmpty()) {
        err << u"quillora-qr: --photo: "_s << wrong << Qt::endl;
        return MergeBadArguments;
    }
    // The entries of --photo have passed by now, so a failure here comes from an entry of the side
    // file and is reported under that file's name.
    if (const QString wrong = setPictureColumns(design, pictureColumnsOf(c, link));
        !wrong.isEmpty()) {
        err << u"quillora-qr: "_s
            << QCoreApplication::translate("CommandLine", "файл связи с данными «%1»: %2")
                   .arg(shown(mergeLinkPath(c.project)), wrong)
            << Qt::endl;
        return MergeUnreadable;
    }
    // The titles are settled; what is left is whether the table has the columns. Each missing one
    // is printed before the exit code is chosen, so the user can correct them in one go.
    const QStringList unknown = unknownPictureColumns(design, FieldColumns(source.columns()));
    for (const QString& column : unknown)
        err << u"quillora-qr: "_s
            << QCoreApplication::translate("CommandLine",
                                           "столбца рисунков «%1» нет в файле данных «%2»")
                   .arg(column, shown(source.path()))
            << Qt::endl;
    if (unknown.isEmpty())
        return 0;
    // One missing column named by --photo is enough to make the command line wrong, even when
    // others come from the side file.
    for (const PictureColumn& photo : c.photos)
        if (unknown.contains(photo.column))
            return MergeBadArguments;
    return MergeUnreadable;
}

// Unlike a missing picture column, an unknown field in a text does not stop the run: the card can
// still be drawn, with the field left as written.
void warnUnknownFields(const MergeDesign& design, const RowSource& source, QTextStream& err) {
    const QStringList unknown = unknownDesignFields(design, FieldColumns(source.columns()));
    for (const QString& name : unknown)
        err << QCoreApplication::translate("CommandLine",
                                           "quillora-qr: предупреждение: поля {%1} нет среди "
                                           "столбцов файла данных «%2»; оно "
                                           "останется в карточках как написано.")
                   .arg(name, shown(source.path()))
            << Qt::endl;
}

// A sheet named on the command line that the spreadsheet lacks is a wrong argument; a file that
// cannot be read at all is left to the reading itself.
bool sheetExists(const MergeCommand& c, QTextStream& err) {
    if (c.sheet.isEmpty())
        return true;
    QString error;
    const std::optional<QStringList> names = tableSheetNames(c.data, &error);
    // When the names cannot be read, true lets the run reach openTable, whose failure gives
    // MergeUnreadable; false would turn it into MergeBadArguments.
    if (!names || names->contains(c.sheet))
        return true;
    err << u"quillora-qr: "_s << spreadsheetNoSheet(c.data, c.sheet, *names) << Qt::endl;
    return false;
}

// The page options belong to the PDF of every row, the resolution to pictures one per row.
void readOutputOptions(const CommandLine& line, MergeCommand& c) {
    // An output name without fields is taken as the PDF of every row whatever its suffix;
    // runMergeCommand refuses other suffixes later.
    if (!isRowFilePattern(c.out)) {
        if (line.has(u"--dpi"_s))
            throw CommandLineError{QCoreApplication::translate(
                                       "CommandLine",
                                       "--dpi: разрешение задаётся для рисунков по строке в файле "
                                       "(ВЫХОД с полями), а не для «%1»")
                                       .arg(c.out)};
        // A label stock brings its own page layout; otherwise the page options are laid over the
        // merge's default one.
        c.page = line.has(u"--stock"_s) ? stockImpositionOf(line)
                                        : impositionOf(line, defaultMergeImposition());
        // Must follow the choice of the page, because that assignment replaces the whole
        // imposition, press options included.
        c.page.Press = pressOptionsOf(line, true);
        return;
    }
    const std::optional<QByteArray> rowFormat = rowFileFormat(c.out);
    c.press = pressOptionsOf(line, rowFormat && *rowFormat == "pdf");
    // Page options mean nothing for one file per row, so they are refused, not silently ignored.
    for (const char* pageOption :
         {"--layout", "--page", "--landscape", "--margins", "--stock", "--start", "--outlines"})
        if (line.has(QLatin1String(pageOption)))
            throw CommandLineError{QCoreApplication::translate(
                                       "CommandLine",
                                       "«%1» задаёт страницы PDF со всеми строками, а ВЫХОД «%2» "
                                       "с полями пишет файл на строку")
                                       .arg(QLatin1String(pageOption), c.out)};
    if (line.has(u"--dpi"_s)) {
        const std::optional<QByteArray> format = rowFileFormat(c.out);
        // A format that cannot be told from the name is refused along with the document ones.
        // Without --dpi this test is not reached and c.dpi keeps SheetDpi.
        if (!format || isDocumentFormat(*format))
            throw CommandLineError{QCoreApplication::translate(
                                       "CommandLine",
                                       "--dpi: разрешение задаётся только для рисунков (jpg, png, "
                                       "bmp, xpm, pbm, pgm, ppm, tif), а не для «%1»")
                                       .arg(c.out)};
        c.dpi = namedDpi(cliNumber(u"--dpi"_s, line.value(u"--dpi"_s), 76, 1200));
    }
}

} // namespace

MergeCommand mergeCommandOf(const CommandLine& line) {
    MergeCommand c;
    c.data = line.value(u"--merge"_s);
    c.out = line.value(u"--export"_s);
    // Gives an empty string when no project is named, so that case is not caught here.
    c.project = line.positional.value(0);
    c.key = storage::commandLineKey();
    c.verify = line.has(u"--verify"_s);
    // --photo may be given several times, so the options are walked in order; pictureColumnsOf
    // relies on that order to let the last one win.
    for (const auto& [name, value] : line.options)
        if (name == u"--photo"_s)
            c.photos.push_back(photoOption(value));
    // When standard error goes to a file or a pipe, no progress line is drawn into it.
    c.progress = isatty(STDERR_FILENO);
    c.back = line.value(u"--back"_s);
    // Without the option the dialect keeps the delimiter CsvDialect starts with; the encoding
    // below works the same way.
    if (line.has(u"--delimiter"_s)) {
        const auto d = csvDelimiterFromName(line.value(u"--delimiter"_s));
        if (!d)
            throw CommandLineError{
                QCoreApplication::translate(
                    "CommandLine", "--delimiter: ожидается «,», «;» или tab, получено «%1»")
                    .arg(line.value(u"--delimiter"_s))};
        c.dialect.delimiter = *d;
    }
    if (line.has(u"--encoding"_s)) {
        const auto e = csvEncodingFromName(line.value(u"--encoding"_s));
        if (!e)
            throw CommandLineError{
                QCoreApplication::translate(
                    "CommandLine", "--encoding: ожидается utf-8 или windows-1251, получено «%1»")
                    .arg(line.value(u"--encoding"_s))};
        c.dialect.encoding = *e;
    }
    if (line.has(u"--sheet"_s)) {
        c.sheet = line.value(u"--sheet"_s);
        // The kind of the table is judged from the data file's name or content by tableKindOf; a
        // sheet for anything but a spreadsheet is an error, since it could not be honoured.
        if (tableKindOf(c.data) != TableKind::Spreadsheet)
            throw CommandLineError{QCoreApplication::translate(
                                       "CommandLine",
                                       "--sheet: лист выбирается в электронной таблице .xlsx или "
                                       ".ods, а не в «%1»")
                                       .arg(c.data)};
    }
    readOutputOptions(line, c);
    return c;
}

int runMergeCommand(const MergeCommand& c, QTextStream& out, QTextStream& err) {
    const bool perRow = isRowFilePattern(c.out);
    // "cards.png" is refused here, while "cards_{#}.png" has a field and goes on. Case is ignored,
    // so "CARDS.PDF" passes.
    if (!perRow && QFileInfo(c.out).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) != 0) {
        err << QCoreApplication::translate(
                   "CommandLine",
                   "quillora-qr: «%1»: для файла на каждую строку добавьте в имя поле, например "
                   "{#} или {Фамилия}; все строки в один файл выводятся только в PDF.")
                   .arg(shown(c.out))
            << Qt::endl;
        return MergeBadArguments;
    }
    // Comes before the project is read, so a wrong sheet name is reported as a bad argument even
    // if the project is unreadable too.
    if (!sheetExists(c, err))
        return MergeBadArguments;
    QString error;
    const std::optional<storage::ProjectStream> project =
        readProjectForOutput(c.project, c.key, &error);
    std::unique_ptr<RowSource> source;
    // The table is opened only once the project is read, so `error` keeps the project's reason. A
    // source therefore implies a project, which makes one test enough for both and *project valid
    // below.
    if (project)
        source = openTable(c.data, c.dialect, c.sheet, &error);
    if (!source) {
        err << u"quillora-qr: "_s << error << Qt::endl;
        return MergeUnreadable;
    }
    MergeDesign design = designFromProject(*project);
    // Drops only the last suffix: a project file "badge.v2.x" gives the title "badge.v2".
    design.scene.Title = QFileInfo(c.project).completeBaseName();
    const std::optional<MergeLink> link = sideFile(c.project, err);
    setShrinkToFit(design, link ? link->shrinkToFit : QStringList());
    if (const int wrong = usePictureColumns(design, c, link, *source, err))
        return wrong;
    // The pictures' folder is that of the data file, made absolute, not the project's or the
    // current one.
    design.pictures.folder = QFileInfo(source->path()).absolutePath();
    warnUnknownFields(design, *source, err);
    std::optional<MergeDesign> back;
    if (!c.back.isEmpty()) {
        const std::optional<storage::ProjectStream> backProject =
            readProjectForOutput(c.back, c.key, &error);
        if (backProject) {
            back = designFromProject(*backProject);
            error = backSizeProblem(design.scene.Size, back->scene.Size, shown(c.back));
        }
        // One test for two failures: a back that cannot be read, and one whose size does not suit
        // the front. It needs `error` to be empty when the back is fine and filled when there is
        // none, because *back is used right after.
        if (!error.isEmpty()) {
            err << u"quillora-qr: "_s << error << Qt::endl;
            return MergeUnreadable;
        }
        const std::optional<MergeLink> backLink = sideFile(c.back, err);
        setShrinkToFit(*back, backLink ? backLink->shrinkToFit : QStringList());
        warnUnknownFields(*back, *source, err);
    }
    CommandLineMonitor monitor(design, c.verify, c.progress, out, err);
    // Null when there is no back. It points into `back`, which has to stay alive and unmoved until
    // the run ends.
    const MergeDesign* backDesign = back ? &*back : nullptr;
    const MergeRunResult result =
        perRow ? mergeToRowFiles(design, *source, c.out, monitor, c.dpi, c.press, backDesign)
               : mergeToPdf(design, *source, c.out, c.page, monitor, backDesign);
    // The progress line is ended before anything more is printed, on failure as well, so that
    // messages do not land on the same line.
    monitor.finish();
    // Rows left out do not bring the run here; this is a run that did not reach its end, and it
    // gets no summary.
    if (result.end != RowStreamEnd::Finished) {
        err << u"quillora-qr: "_s << result.error << Qt::endl;
        return MergeUnreadable;
    }
    out << QCoreApplication::translate("CommandLine", "Карточек записано: %1")
               .arg(result.rowsWritten);
    // The later parts appear only when their counts are not zero: 98 cards with 2 rows left out
    // read "Карточек записано: 98, строк пропущено: 2".
    if (result.rowsFailed)
        out << QCoreApplication::translate("CommandLine", ", строк пропущено: %1")
                   .arg(result.rowsFailed);
    if (monitor.unreadable())
        out << QCoreApplication::translate("CommandLine", ", QR кодов не читается: %1")
                   .arg(monitor.unreadable());
    out << Qt::endl;
    // A code that does not read gives MergeRowsFailed even though its card was written and counted
    // above.
    return result.rowsFailed || monitor.unreadable() ? MergeRowsFailed : MergeDone;
}

int runMergeCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    // Done before parsing, so the warnings about the labels are seen even if mergeCommandOf then
    // throws. The exception is not caught here and goes to the caller.
    if (line.has(u"--stock"_s))
        reportLabelWarnings(labelRegistry(), err);
    return runMergeCommand(mergeCommandOf(line), out, err);
}
