#include "merge/core/mergecommandline.h"

#include "merge/core/mergelink.h"
#include "qr/core/scanrules.h"
#include "sheet/core/exportcommand.h"
#include "sheet/core/projectexport.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/stockcommand.h"
#include "storage/core/commandlinekey.h"
#include "storage/core/projectstream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Rows left out go to standard error; with --verify, one line per QR code of every card goes to
// standard output, as the check of a single export prints it, after the row's number.
class CommandLineMonitor : public MergeMonitor {
  public:
    CommandLineMonitor(const MergeDesign& design, bool verify, QTextStream& out, QTextStream& err)
        : design_(design), verify_(verify), out_(out), err_(err) {}
    void rowFailed(qint64 row, const QString& reason) override {
        err_ << QCoreApplication::translate("CommandLine", "quillora-qr: строка данных %1: %2")
                    .arg(row)
                    .arg(reason)
             << Qt::endl;
    }
    void rowWarned(qint64 row, const QString& warning) override {
        err_ << QCoreApplication::translate("CommandLine",
                                            "quillora-qr: строка данных %1: предупреждение: %2")
                    .arg(row)
                    .arg(warning)
             << Qt::endl;
    }
    bool checksScans() const override { return verify_; }
    void rowScanned(qint64 row, const std::vector<ElementScan>& scans) override {
        for (const ElementScan& scan : scans) {
            out_ << QCoreApplication::translate("CommandLine", "строка данных %1: ").arg(row)
                 << scanReportLine(design_.elements[scan.element].title, scan.verdict) << '\n';
            unreadable_ += !scan.verdict.readable;
        }
    }
    qint64 unreadable() const { return unreadable_; }

  private:
    const MergeDesign& design_;
    bool verify_;
    QTextStream& out_;
    QTextStream& err_;
    qint64 unreadable_ = 0;
};

// The texts the project's side file shrinks to their frames; none without a side file, and none
// (after saying why) from one that cannot be read.
QStringList shrinkingTexts(const QString& projectPath, QTextStream& err) {
    if (!hasMergeLink(projectPath))
        return {};
    QString error;
    const std::optional<MergeLink> link = readMergeLink(projectPath, &error);
    if (!link) {
        err << u"quillora-qr: "_s << error << Qt::endl;
        return {};
    }
    return link->shrinkToFit;
}

void warnUnknownFields(const MergeDesign& design, const CsvRowSource& source, QTextStream& err) {
    const QStringList unknown = unknownDesignFields(design, FieldColumns(source.columns()));
    for (const QString& name : unknown)
        err << QCoreApplication::translate("CommandLine",
                                           "quillora-qr: предупреждение: поля {%1} нет среди "
                                           "столбцов файла данных «%2»; оно "
                                           "останется в карточках как написано.")
                   .arg(name, shown(source.path()))
            << Qt::endl;
}

// The page options belong to the PDF of every row, the resolution to pictures one per row.
void readOutputOptions(const CommandLine& line, MergeCommand& c) {
    if (!isRowFilePattern(c.out)) {
        if (line.has(u"--dpi"_s))
            throw CommandLineError{QCoreApplication::translate(
                                       "CommandLine",
                                       "--dpi: разрешение задаётся для рисунков по строке в файле "
                                       "(ВЫХОД с полями), а не для «%1»")
                                       .arg(c.out)};
        c.page = line.has(u"--stock"_s) ? stockImpositionOf(line)
                                        : impositionOf(line, defaultMergeImposition());
        c.page.Press = pressOptionsOf(line, true);
        return;
    }
    const std::optional<QByteArray> rowFormat = rowFileFormat(c.out);
    c.press = pressOptionsOf(line, rowFormat && *rowFormat == "pdf");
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
    c.project = line.positional.value(0);
    c.key = storage::commandLineKey();
    c.verify = line.has(u"--verify"_s);
    c.back = line.value(u"--back"_s);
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
    readOutputOptions(line, c);
    return c;
}

int runMergeCommand(const MergeCommand& c, QTextStream& out, QTextStream& err) {
    const bool perRow = isRowFilePattern(c.out);
    if (!perRow && QFileInfo(c.out).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) != 0) {
        err << QCoreApplication::translate(
                   "CommandLine",
                   "quillora-qr: «%1»: для файла на каждую строку добавьте в имя поле, например "
                   "{#} или {Фамилия}; все строки в один файл выводятся только в PDF.")
                   .arg(shown(c.out))
            << Qt::endl;
        return MergeBadArguments;
    }
    QString error;
    const std::optional<storage::ProjectStream> project =
        readProjectForOutput(c.project, c.key, &error);
    std::unique_ptr<CsvRowSource> source;
    if (project)
        source = CsvRowSource::open(c.data, c.dialect, &error);
    if (!source) {
        err << u"quillora-qr: "_s << error << Qt::endl;
        return MergeUnreadable;
    }
    MergeDesign design = designFromProject(*project);
    design.scene.Title = QFileInfo(c.project).completeBaseName();
    setShrinkToFit(design, shrinkingTexts(c.project, err));
    warnUnknownFields(design, *source, err);
    std::optional<MergeDesign> back;
    if (!c.back.isEmpty()) {
        const std::optional<storage::ProjectStream> backProject =
            readProjectForOutput(c.back, c.key, &error);
        if (backProject) {
            back = designFromProject(*backProject);
            error = backSizeProblem(design.scene.Size, back->scene.Size, shown(c.back));
        }
        if (!error.isEmpty()) {
            err << u"quillora-qr: "_s << error << Qt::endl;
            return MergeUnreadable;
        }
        setShrinkToFit(*back, shrinkingTexts(c.back, err));
        warnUnknownFields(*back, *source, err);
    }
    CommandLineMonitor monitor(design, c.verify, out, err);
    const MergeDesign* backDesign = back ? &*back : nullptr;
    const MergeRunResult result =
        perRow ? mergeToRowFiles(design, *source, c.out, monitor, c.dpi, c.press, backDesign)
               : mergeToPdf(design, *source, c.out, c.page, monitor, backDesign);
    if (result.end != RowStreamEnd::Finished) {
        err << u"quillora-qr: "_s << result.error << Qt::endl;
        return MergeUnreadable;
    }
    out << QCoreApplication::translate("CommandLine", "Карточек записано: %1")
               .arg(result.rowsWritten);
    if (result.rowsFailed)
        out << QCoreApplication::translate("CommandLine", ", строк пропущено: %1")
                   .arg(result.rowsFailed);
    if (monitor.unreadable())
        out << QCoreApplication::translate("CommandLine", ", QR кодов не читается: %1")
                   .arg(monitor.unreadable());
    out << Qt::endl;
    return result.rowsFailed || monitor.unreadable() ? MergeRowsFailed : MergeDone;
}

int runMergeCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    if (line.has(u"--stock"_s))
        reportLabelWarnings(labelRegistry(), err);
    return runMergeCommand(mergeCommandOf(line), out, err);
}
