// Putting every row out from the data panel: one file per row at the panel's resolution, one
// PDF of the panel's pages, or every row printed with the panel's fill mode and margins. A progress
// window with "Отмена" runs while the rows flow; whatever the end, the user is told what was
// written and which rows were left out.
#include "app/exsystem.h"
#include "app/project.h"
#include "app/tform1.h"
#include "merge/core/mergenames.h"
#include "merge/core/mergeoutput.h"
#include "merge/core/tablefiles.h"
#include "merge/merge.h"
#include "platform/platform.h"
#include "sheet/core/projectexport.h"
#include "sheet/output.h"
#include "sheet/presscontrols.h"
#include "storage/core/projectstream.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>

using namespace Qt::Literals::StringLiterals;

// Progress of a run in a window-modal progress window; its "Отмена" cancels the run.
class ProgressMonitor : public MergeMonitor {
  public:
    // The dialog counts in int, so the range ends at the row count or INT_MAX, whichever is
    // smaller: 3,000,000,000 rows give a maximum of 2,147,483,647.
    ProgressMonitor(QWidget* parent, const QString& what, qint64 rows)
        : dialog_(what, QCoreApplication::translate("MergeRuns", "Отмена"), 0,
                  int(std::min<qint64>(rows, INT_MAX)), parent),
          what_(what) {
        dialog_.setObjectName(u"MergeProgress"_s);
        dialog_.setWindowTitle(QCoreApplication::translate("MergeRuns", "Слияние с таблицей"));
        dialog_.setWindowModality(Qt::WindowModal);
        // With no minimum duration the window appears at once; by default QProgressDialog waits
        // and may never show for a short run.
        dialog_.setMinimumDuration(0);
        // Reaching the maximum would otherwise reset and hide the dialog, and a reset also clears
        // its cancelled state. With both switches off it stays up until the user cancels or the
        // monitor is destroyed.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
    }
    // The total in the text is the dialog's maximum, taken from the row count given at
    // construction; the other two arguments are ignored. Returning false asks the run to stop.
    bool keepGoing(qint64 rowsDone, qint64, qint64) override {
        dialog_.setLabelText(QCoreApplication::translate("MergeRuns", "%1 %2 из %3")
                                 .arg(what_)
                                 .arg(rowsDone)
                                 .arg(dialog_.maximum()));
        // Setting the value of a modal progress dialog also processes pending events, which is how
        // a click on the cancel button arrives during the run. The cancelled state is therefore
        // read after it.
        dialog_.setValue(int(std::min<qint64>(rowsDone, dialog_.maximum())));
        return !dialog_.wasCanceled();
    }
    // Keeps only the first few reasons, so a table full of bad rows cannot grow the list without
    // end; the full number of failures comes from the run's result.
    void rowFailed(qint64 row, const QString& reason) override {
        if (failures.size() < kShownFailures)
            failures
                << QCoreApplication::translate("MergeRuns", "строка %1: %2").arg(row).arg(reason);
    }
    // The counter goes up on each call while the texts stop at the limit. reportRun compares the
    // two to tell whether some texts were left out.
    void rowWarned(qint64 row, const QString& warning) override {
        ++warningCount;
        if (warnings.size() < kShownFailures)
            warnings
                << QCoreApplication::translate("MergeRuns", "строка %1: %2").arg(row).arg(warning);
    }
    static constexpr qsizetype kShownFailures = 5;
    QStringList failures;
    QStringList warnings; // the first few merged texts off the card or near a symbol
    qint64 warningCount = 0;

  private:
    QProgressDialog dialog_;
    QString what_;
};

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A pattern without fields would give every row the same name: "_{#}" goes before the extension.
QString withRowField(const QString& pattern) {
    if (isRowFilePattern(pattern))
        return pattern;
    const QFileInfo info(pattern);
    // The suffix is what follows the last dot, put back with its dot: "cards.png" becomes
    // "cards_{#}.png", "a.b.png" becomes "a.b_{#}.png", and "cards" without an extension becomes
    // "cards_{#}".
    const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    return pattern.left(pattern.size() - suffix.size()) + u"_{#}"_s + suffix;
}

} // namespace

std::unique_ptr<RowSource> Merge::openRunSource() {
    QString error;
    // A run reads from a source of its own, opened anew from the link, and leaves the panel's
    // source_ alone. Without a link the error text stays empty, which selects the message that no
    // data file is chosen. Null means the user has already been told, so callers just return.
    auto source =
        link_ ? openTable(link_->dataPath, link_->dialect, link_->sheet, &error) : nullptr;
    if (!source)
        x_.ServiceCommand(
            21, error.isEmpty() ? QCoreApplication::translate("MergeRuns", "Файл данных не выбран.")
                                : error);
    return source;
}

PageImposition Merge::panelImposition(const QPrinter* printer) const {
    // A label product overrides the paper, orientation, fill and margin controls of the panel. The
    // printer argument matters only in this branch.
    if (stockChosen()) {
        // The product's paper, upright; its labels place the cards, so margins do not apply.
        const QPageSize paper(stockProduct_->Paper, QPageSize::Point, stockProduct_->PaperId,
                              QPageSize::ExactMatch);
        return {QPageLayout(paper, QPageLayout::Portrait, QMarginsF()),
                {},
                FillMode::None,
                kPdfUnitsPerInch,
                panelStock(printer),
                x_.output().pressOptions()};
    }
    // The paper box carries the page size id as item data, so its captions and order can change
    // freely. The orientation goes by position: index 1 is landscape, anything else, including no
    // selection, is portrait.
    const auto paper = QPageSize::PageSizeId(panel.PaperBox->currentData().toInt());
    const auto orientation =
        panel.OrientationBox->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The margins are filled by position in the order top, left, right, bottom, and the page
    // layout itself gets none. The fill box index is cast straight to FillMode, so the order of
    // its items must follow the enum; no selection (-1) becomes 0, and an index past Stretched
    // becomes Stretched.
    return {QPageLayout(QPageSize(paper), orientation, QMarginsF()),
            {panel.MarginTop->value(), panel.MarginLeft->value(), panel.MarginRight->value(),
             panel.MarginBottom->value()},
            FillMode(std::clamp(panel.FillBox->currentIndex(), 0, int(FillMode::Stretched))),
            kPdfUnitsPerInch,
            {},
            x_.output().pressOptions()};
}

// The output is emptied first, so it holds a design only when one was read and its size accepted.
// True with an empty output means a run without backs; false means the run must not start.
bool Merge::backDesign(QSize front, std::optional<MergeDesign>* back) const {
    back->reset();
    if (back_->path().isEmpty())
        return true;
    QString error;
    if (const auto project = readProjectForOutput(back_->path(), {}, &error)) {
        MergeDesign design = designFromProject(*project);
        // An empty text means the sizes agree. Otherwise it takes the place of the reading error,
        // and both kinds of failure share the one message below.
        error = backSizeProblem(front, design.scene.Size,
                                QDir::toNativeSeparators(back_->path()));
        if (error.isEmpty()) {
            *back = std::move(design);
            return true;
        }
    }
    x_.ServiceCommand(21, error);
    return false;
}
void Merge::reportRun(const MergeRunResult& result, const QString& target,
                      const ProgressMonitor& monitor) {
    // A cancelled or failed run ends here with a single message; the counts and lists below
    // describe only a run that reached its end.
    if (result.end == RowStreamEnd::Cancelled) {
        x_.ServiceCommand(
            20, QCoreApplication::translate("MergeRuns", "Вывод отменён: ничего не записано."));
        return;
    }
    if (result.end == RowStreamEnd::Failed) {
        x_.ServiceCommand(21, result.error);
        return;
    }
    QString text = QCoreApplication::translate("MergeRuns", "Карточек: %1 — %2.")
                       .arg(result.rowsWritten)
                       .arg(target);
    if (result.rowsFailed > 0) {
        text += QCoreApplication::translate("MergeRuns",
                                            "\nСтрок пропущено: %1 (не получилась карточка):\n")
                    .arg(result.rowsFailed) +
                monitor.failures.join(u'\n');
        // The ellipsis says the list is cut: 12 failed rows show five reasons and "…", while 3
        // failed rows show three reasons and no ellipsis.
        if (result.rowsFailed > monitor.failures.size())
            text += u"\n…"_s;
    }
    if (monitor.warningCount > 0) {
        text += QCoreApplication::translate("MergeRuns", "\nТекст не на месте: %1\n")
                    .arg(monitor.warningCount) +
                monitor.warnings.join(u'\n');
        if (monitor.warningCount > monitor.warnings.size())
            text += u"\n…"_s;
    }
    // A finished run that skipped rows or gave warnings is shown with the same code as an error,
    // so it does not pass for a plain success.
    x_.ServiceCommand(result.rowsFailed > 0 || monitor.warningCount > 0 ? 21 : 20, text);
}

void Merge::putOutRowFiles() {
    const QString project = x_.project().CurrentFileName;
    // The name pattern is kept relative to the project's folder, or to the data file's folder
    // while the project has no file yet.
    const QDir folder = project.isEmpty() ? QFileInfo(link_->dataPath).absoluteDir()
                                          : QFileInfo(project).absoluteDir();
    FileDialogSpec spec{
        QCoreApplication::translate("MergeRuns", "Файлы по строкам"),
        QCoreApplication::translate(
            "MergeRuns", "Рисунки PNG (*.png)|*.png|Рисунки JPEG (*.jpg)|*.jpg|PDF (*.pdf)|*.pdf|"
                         "SVG (*.svg)|*.svg|Все файлы (*.*)|*.*"),
        {},
        folder.absoluteFilePath(panel.PatternEdit->text()),
        1};
    const auto answer = x_.platform.saveFileDialog(panel.Dock, spec);
    if (!answer || answer->fileNames.isEmpty())
        return;
    // The row field is added after the dialog closes, so the names written can differ from the
    // name the user typed.
    const QString pattern = withRowField(answer->fileNames.front());
    // The completed pattern goes back to the panel in relative form: with the folder "/work",
    // choosing "/work/out/card.png" leaves "out/card_{#}.png" there for the next run.
    panel.PatternEdit->setText(QDir::fromNativeSeparators(folder.relativeFilePath(pattern)));
    auto source = openRunSource();
    if (!source)
        return;
    ProgressMonitor monitor(&x_.f1, QCoreApplication::translate("MergeRuns", "Файл карточки"),
                            rowCount());
    const double dpi = namedDpi(panel.ResolutionBox->currentData().toInt());
    const MergeDesign design = designFromEditor();
    std::optional<MergeDesign> back;
    // The back is settled before any row is merged, so a back that cannot be used stops the run
    // with nothing written.
    if (!backDesign(design.scene.Size, &back))
        return;
    const MergeRunResult result =
        mergeToRowFiles(design, *source, pattern, monitor, dpi, x_.output().pressOptions(),
                        back ? &*back : nullptr);
    reportRun(result,
              QCoreApplication::translate("MergeRuns", "файлы в «%1»")
                  .arg(shown(splitNamePattern(pattern).root)),
              monitor);
}

void Merge::putOutPdf() {
    FileDialogSpec spec{QCoreApplication::translate("MergeRuns", "Все строки в PDF"),
                        u"PDF (*.pdf)|*.pdf"_s,
                        u"pdf"_s,
                        {},
                        1};
    const auto answer = x_.platform.saveFileDialog(panel.Dock, spec);
    if (!answer || answer->fileNames.isEmpty())
        return;
    auto source = openRunSource();
    if (!source)
        return;
    // No printer is passed, so the label sheets in the PDF carry no printer correction.
    const PageImposition page = panelImposition();
    ProgressMonitor monitor(&x_.f1, QCoreApplication::translate("MergeRuns", "PDF, карточка"),
                            rowCount());
    const QString path = answer->fileNames.front();
    const MergeDesign design = designFromEditor();
    std::optional<MergeDesign> back;
    if (!backDesign(design.scene.Size, &back))
        return;
    const MergeRunResult result =
        mergeToPdf(design, *source, path, page, monitor, back ? &*back : nullptr);
    reportRun(result, QCoreApplication::translate("MergeRuns", "файл «%1»").arg(shown(path)),
              monitor);
}

void Merge::printAllRows() {
    // The table, the design and the back are all obtained before the printer is touched; a failure
    // in any of them starts no print job.
    auto source = openRunSource();
    if (!source)
        return;
    const MergeDesign design = designFromEditor();
    std::optional<MergeDesign> back;
    if (!backDesign(design.scene.Size, &back))
        return;
    QPrinter& printer = x_.platform.printer();
    const PageImposition page = panelImposition(&printer);
    // The product's paper for this run only: the print panel keeps the printer's own paper.
    const QPageLayout printerPaper = printer.pageLayout();
    // The layout must be in place before the painter begins, because that starts the job and its
    // first page. Without a label product the printer's current paper stays.
    if (stockChosen())
        printer.setPageLayout(page.Page);
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.setPageLayout(printerPaper);
        // A printer whose job did not start refuses every later one: a fresh one takes its place.
        x_.platform.renewPrinter();
        x_.ServiceCommand(21, QCoreApplication::translate(
                                  "MergeRuns",
                                  "Не удалось начать печать: принтер недоступен. Выберите принтер "
                                  "в меню «Сервис» → «Параметры принтера» или кнопкой «Принтер» "
                                  "на панели печати."));
        return;
    }
    ProgressMonitor monitor(&x_.f1, QCoreApplication::translate("MergeRuns", "Печать, карточка"),
                            rowCount());
    std::optional<MergeBack> backSide;
    // Both sides are imposed from the same page and the front's size; only the last argument tells
    // the back apart.
    if (back)
        backSide = MergeBack{*back, imposeOn(printer, page, design.scene.Size, true)};
    const MergeRunResult result =
        mergeToPages(design, *source, painter, printer, imposeOn(printer, page, design.scene.Size),
                     monitor, backSide ? &*backSide : nullptr);
    // Anything but a finished run drops the job, and this has to come before the painter ends,
    // which would otherwise complete it and send the partial pages.
    if (result.end != RowStreamEnd::Finished)
        printer.abort();
    painter.end();
    // The saved layout returns only after the job is closed, and on cancelled and failed runs too,
    // so the label paper does not carry over to later printing.
    printer.setPageLayout(printerPaper);
    reportRun(result, QCoreApplication::translate("MergeRuns", "напечатано"), monitor);
}
