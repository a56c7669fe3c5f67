/*
 * Turns a parsed command line into an ExportRequest, runs the export and, with --verify, has the
 * QR codes checked. Bad option values and wrong combinations leave as CommandLineError before
 * exportProject is called, so they write no output. Failures of the export itself come back as
 * text and become exit code 1. The page of copies is built either from --layout or from a label
 * product, and the press options are read once and copied into it.
 */
#include "sheet/core/exportcommand.h"

#include "sheet/core/outputfiles.h"
#include "sheet/core/projectexport.h"
#include "sheet/core/projectverify.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/sheetunits.h"
#include "sheet/core/stockcommand.h"
#include "storage/core/commandlinekey.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

struct PaperName {
    const char* name;
    QPageSize::PageSizeId id;
};

constexpr PaperName kPapers[] = {{"A4", QPageSize::A4},
                                 {"A5", QPageSize::A5},
                                 {"A3", QPageSize::A3},
                                 {"Letter", QPageSize::Letter},
                                 {"Legal", QPageSize::Legal}};

// Case does not matter, so "a4" and "LETTER" are found, but spaces around the name are not
// trimmed.
QPageSize paperValue(const QString& text) {
    for (const PaperName& p : kPapers)
        if (text.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return QPageSize(p.id);
    throw CommandLineError{
        QCoreApplication::translate("CommandLine",
                                    "--page: ожидается A4, A5, A3, Letter или Legal, получено «%1»")
            .arg(text)};
}

// "T,L,R,B" in centimetres with a decimal point, as the print panel's four margin fields.
PrintMarginsCm marginsValue(const QString& text) {
    // The comma separates fields here, so a decimal comma splits a number: "1,5,1,1,1" gives five
    // parts and is refused. Empty parts are kept, and fail as numbers in the loop.
    const QStringList parts = text.split(u',');
    double cm[4] = {};
    bool ok = parts.size() == 4;
    for (qsizetype i = 0; ok && i < 4; ++i) {
        cm[i] = parts[i].trimmed().toDouble(&ok);
        ok = ok && cm[i] >= 0 && cm[i] <= 1000;
    }
    if (!ok)
        throw CommandLineError{
            QCoreApplication::translate(
                "CommandLine", "--margins: ожидаются четыре поля в сантиметрах от 0 до 1000 через "
                               "запятую (верхнее,левое,правое,нижнее), получено «%1»")
                .arg(text)};
    return {cm[0], cm[1], cm[2], cm[3]};
}

double bleedValue(const QString& text) {
    bool ok = false;
    // A single value leaves the comma free to be a decimal sign: "2,5" and "2.5" both give 2.5 mm.
    const double mm = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok || !bleedProblem(mm).isEmpty())
        throw CommandLineError{
            QCoreApplication::translate("CommandLine",
                                        "--bleed: ожидается вылет от 0 до 5 мм, получено «%1»")
                .arg(text)};
    return mm;
}

// The export the command line asks for; wrong combinations of options throw.
ExportRequest exportRequest(const CommandLine& line) {
    // The project must already be present as the first free argument. The checks run from the
    // output's suffix to the page options, and the first one that fails decides the message.
    ExportRequest r;
    r.ProjectPath = line.positional.at(0);
    r.OutPath = line.value(u"--export"_s);
    r.UserKey = storage::commandLineKey();
    const QString suffix = QFileInfo(r.OutPath).suffix();
    if (line.has(u"--dpi"_s)) {
        // The suffix is checked before the number is read, so --dpi beside a PDF reports the wrong
        // kind of output even when its value is bad too.
        if (!isPictureSuffix(suffix))
            throw CommandLineError{
                QCoreApplication::translate(
                    "CommandLine", "--dpi: разрешение задаётся только для рисунков (jpg, png, bmp, "
                                   "xpm, pbm, pgm, ppm, tif), а не для «%1»")
                    .arg(r.OutPath)};
        r.Dpi = namedDpi(cliNumber(u"--dpi"_s, line.value(u"--dpi"_s), 76, 1200));
    }
    checkPageOptions(line);
    // Read before the branch on --layout and --stock, because a plain PDF and a page of copies
    // both use these options.
    r.Press = pressOptionsOf(line, suffix.compare(u"pdf"_s, Qt::CaseInsensitive) == 0);
    r.BackPath = line.value(u"--back"_s);
    // The first of the two options found ends the function, by a throw or by the return below. The
    // loop exists to name that option in the message.
    for (const char* imposing : {"--layout", "--stock"}) {
        if (!line.has(QLatin1String(imposing)))
            continue;
        if (suffix.compare(u"pdf"_s, Qt::CaseInsensitive) != 0)
            throw CommandLineError{
                QCoreApplication::translate(
                    "CommandLine", "%1: страница с копиями листа записывается в PDF, а не в «%2»")
                    .arg(QLatin1String(imposing), r.OutPath)};
        // This asks for --stock itself, not for the loop's option, so a line with both options
        // goes to stockImpositionOf.
        r.Layout = line.has(u"--stock"_s)
                       ? stockImpositionOf(line)
                       : impositionOf(line, {QPageLayout(QPageSize(QPageSize::A4),
                                                         QPageLayout::Portrait, QMarginsF()),
                                             {}});
        r.Layout->Press = r.Press;
        return r;
    }
    // Reached only without --layout and --stock, where no page of copies would use these options;
    // refusing them beats ignoring them silently.
    for (const char* pageOption : {"--page", "--landscape", "--margins"})
        if (line.has(QLatin1String(pageOption)))
            throw CommandLineError{QCoreApplication::translate(
                                       "CommandLine", "«%1» действует только вместе с «--layout»")
                                       .arg(QLatin1String(pageOption))};
    return r;
}

} // namespace

PageImposition impositionOf(const CommandLine& line, const PageImposition& defaults) {
    PageImposition imposition = defaults;
    // The cast to FillMode checks nothing, so the bounds given to cliNumber are what keeps the
    // value in range.
    if (line.has(u"--layout"_s))
        imposition.Mode = FillMode(cliNumber(u"--layout"_s, line.value(u"--layout"_s), 0, 3));
    // Only the paper size survives from the page in `defaults`. Its orientation is replaced, and
    // its own margins become zero because the margins of the copies are kept apart in Margins.
    const QPageSize paper =
        line.has(u"--page"_s) ? paperValue(line.value(u"--page"_s)) : defaults.Page.pageSize();
    imposition.Page = QPageLayout(
        paper, line.has(u"--landscape"_s) ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF());
    if (line.has(u"--margins"_s))
        imposition.Margins = marginsValue(line.value(u"--margins"_s));
    // How many copies the page holds depends on the sheet: a start beyond them is refused when
    // the page is drawn.
    imposition.Stock.StartAt = startPositionOf(line, kMaxStartPosition);
    // Assigned either way: without --outlines an Outlines setting in `defaults` is switched off.
    imposition.Stock.Outlines = line.has(u"--outlines"_s);
    return imposition;
}

PageImposition stockImpositionOf(const CommandLine& line) {
    const LabelProduct& product = stockProductOf(line, labelRegistry());
    PageImposition imposition;
    // The product's size is in points. ExactMatch keeps Qt from swapping it for a standard size
    // that is merely close, which would shift the labels against the stock.
    imposition.Page = QPageLayout(
        QPageSize(product.Paper, QPageSize::Point, product.PaperId, QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF());
    imposition.Stock.Product = product;
    // Here the number of labels is known from the product, so a start beyond the last one can be
    // refused at once, unlike in impositionOf.
    imposition.Stock.StartAt = startPositionOf(line, product.labelsPerSheet());
    imposition.Stock.Outlines = line.has(u"--outlines"_s);
    return imposition;
}

PressOptions pressOptionsOf(const CommandLine& line, bool toPdf) {
    PressOptions press;
    // All four options are refused before any value is parsed, so with a picture as output the
    // message names the output and not a malformed number.
    for (const char* option : {"--bleed", "--crop-marks", "--back", "--duplex"})
        if (!toPdf && line.has(QLatin1String(option)))
            throw CommandLineError{
                QCoreApplication::translate(
                    "CommandLine", "%1: вылет, метки обреза и оборот бывают только у PDF, а "
                                   "вывод «%2» - не PDF")
                    .arg(QLatin1String(option), line.value(u"--export"_s))};
    if (line.has(u"--bleed"_s))
        press.BleedMm = bleedValue(line.value(u"--bleed"_s));
    press.CropMarks = line.has(u"--crop-marks"_s);
    if (line.has(u"--duplex"_s)) {
        // The dependency runs one way: --back alone is accepted and leaves Flip at its default.
        if (!line.has(u"--back"_s))
            throw CommandLineError{QCoreApplication::translate(
                "CommandLine", "«--duplex» действует только вместе с «--back»")};
        const QString flip = line.value(u"--duplex"_s);
        // Compared exactly, so "Long" is refused, although paper names ignore case.
        if (flip == u"long"_s)
            press.Flip = DuplexFlip::LongEdge;
        else if (flip == u"short"_s)
            press.Flip = DuplexFlip::ShortEdge;
        else
            throw CommandLineError{
                QCoreApplication::translate("CommandLine",
                                            "--duplex: ожидается long или short, получено «%1»")
                    .arg(flip)};
    }
    return press;
}

// Also lets --merge through, for which --start and --outlines are accepted as well.
void checkPageOptions(const CommandLine& line) {
    if (line.has(u"--layout"_s) || line.has(u"--stock"_s) || line.has(u"--merge"_s))
        return;
    for (const char* pageOption : {"--start", "--outlines"})
        if (line.has(QLatin1String(pageOption)))
            throw CommandLineError{
                QCoreApplication::translate(
                    "CommandLine", "«%1» действует только вместе с «--layout» или «--stock»")
                    .arg(QLatin1String(pageOption))};
}

// Does not catch CommandLineError from exportRequest: the caller must. Label warnings are written
// first, so they appear even when the request is then refused.
int runExportCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    if (line.has(u"--stock"_s))
        reportLabelWarnings(labelRegistry(), err);
    const ExportRequest request = exportRequest(line);
    const QString error = exportProject(request);
    if (!error.isEmpty()) {
        err << "quillora-qr: " << error << '\n';
        return 1;
    }
    if (!line.has(u"--verify"_s))
        return 0;
    // A picture is read back from its file; PDF and SVG draw the sheet as vectors, so their
    // symbols are checked as the sheet draws at print resolution and as a picture.
    const auto written = exportTarget(request.OutPath);
    // An output without a known target takes the other path, as a picture does. Either way the
    // result of the check becomes the exit code.
    if (written && isDocumentFormat(written->Format))
        return verifyProject(request.ProjectPath, request.UserKey, out, err);
    return verifyExport(request.ProjectPath, request.OutPath, request.UserKey, out, err);
}
