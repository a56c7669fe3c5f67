// The print panel: printer orientation and setup, the page sample, printing the sheet on one
// page with one of four fill modes, and the same page as a PDF file. The sample, the printer and
// the PDF take their copies from one imposition, so the sample shows what prints.
#include "sheet/output.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/presscontrols.h"
#include "sheet/scanreport.h"
#include "sheet/stockpanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPainter>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

namespace {

// The page sample: the used positions of a partly used sheet greyed, the copies where they print
// (clipped to their labels), and the outlines of a product's labels, or of every copy when asked.
void drawPageSample(QPainter& p, const ImposedPage& page, const QImage& picture, bool product) {
    for (int i = 0; i < page.First; ++i)
        p.fillPath(page.Positions[size_t(i)].Shape, QColor(190, 190, 190));
    for (size_t i = size_t(page.First); i < page.Positions.size(); ++i) {
        p.save();
        if (page.Clip)
            p.setClipPath(page.Positions[i].Shape, Qt::IntersectClip);
        p.drawImage(page.Positions[i].Copy, picture);
        p.restore();
    }
    if (product || page.Outlines)
        drawOutlines(p, page);
}

} // namespace

void Output::connectPrintPanel() {
    // RadioGroup2Click: the fill mode and the four margins redraw the sample.
    QObject::connect(print.RadioGroup2Items, &QButtonGroup::idClicked, print.GroupBox2,
                     [this] { PrintPreview(); });
    for (QDoubleSpinBox* margin :
         {print.FloatSpinEdit3, print.FloatSpinEdit5, print.FloatSpinEdit6, print.FloatSpinEdit7})
        QObject::connect(margin, &QDoubleSpinBox::valueChanged, margin, [this] { PrintPreview(); });
    QObject::connect(print.RadioGroup1Items, &QButtonGroup::idClicked, print.GroupBox2,
                     [this] { OutputCommand(6); });
    QObject::connect(print.SavePdfAction, &QAction::triggered, print.GroupBox2,
                     [this] { OutputCommand(10); });
}

PrintMarginsCm Output::printMargins() const {
    return {print.FloatSpinEdit3->value(), print.FloatSpinEdit5->value(),
            print.FloatSpinEdit6->value(), print.FloatSpinEdit7->value()};
}

FillMode Output::fillMode() const {
    const int item = print.RadioGroup2Items->checkedId();
    // The label product's item places the copies itself; as a fill mode it is one copy.
    return item >= 0 && item <= 3 ? static_cast<FillMode>(item) : FillMode::None;
}

PageImposition Output::printImposition(const QPrinter& printer, bool printing) const {
    return {printer.pageLayout(), printMargins(), fillMode(), printer.resolution(),
            stock_->options(printer, printing), press_->options()};
}

// Printing draws the kept sheet at the printer's resolution: the symbols that do not read so
// are named before.
void Output::showPrintPanel() {
    StockPanel::preload();
    press_->options(); // the settings folder's values, before the sample is drawn
    x_.f2.showPanel(print.GroupBox2);
    PrintPreview();
    scan_->beforePrint();
}

void Output::setPrinterOrientation() {
    x_.platform.printer().setPageOrientation(
        print.RadioGroup1Items->checkedId() == 0 ? QPageLayout::Portrait : QPageLayout::Landscape);
    PrintPreview();
}

// Code 7 redraws the sample when confirmed (Action54 then shows the print panel again);
// code 71 only runs the dialog.
void Output::printerSetup(bool thenPreview) {
    if (x_.platform.printerSetupDialog(&x_.f2, x_.platform.printer()) && thenPreview)
        PrintPreview();
}

void Output::PrintPreview() {
    const QImage picture = OutputPicture();
    QPrinter& printer = x_.platform.printer();
    stock_->applyPaper(printer);
    stock_->refresh();
    const PrinterPage page = printerPageOf(printer);
    const PreviewLayout l = printPreviewLayout(page, printMargins(), picture.size(),
                                               print.GroupBox4->size(), fillMode());
    QSignalBlocker quiet(print.RadioGroup1Items);
    print.RadioGroup1Items->button(l.OrientationItem)->setChecked(true);
    print.Shape1->setGeometry(l.Shape1);
    print.Shape2->setGeometry(l.Shape2);
    print.Image4->setGeometry(l.Image4);
    // The copies over the page, clear elsewhere so that the page and its margins show.
    QImage sample(l.Image4.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    if (page.Dx > 0 && page.Dy > 0 && page.Pw > 0 && page.Ph > 0) {
        // The printed page, from printer pixels to the sample's.
        QPainter p(&sample);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(double(l.Shape1.width()) / page.Pw, double(l.Shape1.height()) / page.Ph);
        const ImposedPage imposed =
            imposeOn(printer, printImposition(printer, true), picture.size());
        stock_->setPositions(int(imposed.Positions.size()));
        drawPageSample(p, imposed, picture, stock_->active());
    }
    ImageProps props;
    props.Picture = TPicture::fromImage(sample);
    props.Transparent = true;
    print.Image4->setProps(props);
    print.Shape1->lower();
    print.Image4->raise();
}

bool Output::PrintSheet() {
    if (!pictureToPutOut())
        return false;
    scan_->beforePrint();
    QPrinter& printer = x_.platform.printer();
    stock_->applyPaper(printer);
    const PageImposition imposition = printImposition(printer, true);
    const ImposedPage page = imposeOn(printer, imposition, outputScene_.Size);
    if (const QString problem = startPositionProblem(page, page.First + 1); !problem.isEmpty()) {
        x_.ServiceCommand(21, problem);
        return false;
    }
    std::optional<SheetScene> back;
    if (!press_->Back->backScene(outputScene_.Size, &back))
        return false;
    QPainter p;
    if (!p.begin(&printer)) {
        // Qt leaves a printer whose job did not start marked as printing, and it refuses every
        // later job and setting; a fresh one with its settings lets the user choose a printer
        // or a file and print again.
        x_.platform.renewPrinter();
        x_.ServiceCommand(21, QCoreApplication::translate(
                                  "Output", "Не удалось начать печать: принтер недоступен."));
        return false;
    }
    drawImposedPage(p, outputScene_, page);
    // The back on the next page, each copy behind its front when the sheet is turned over.
    if (back && printer.newPage())
        drawImposedPage(p, *back, imposeOn(printer, imposition, outputScene_.Size, true));
    if (!p.end()) {
        x_.ServiceCommand(
            21, QCoreApplication::translate(
                    "Output", "Не удалось завершить печать: принтер не принял страницу."));
        return false;
    }
    return true;
}

// "Сохранить в PDF…": the page exactly as printing would put it on the printer's paper.
void Output::savePrintedPdf() {
    if (!pictureToPutOut())
        return;
    scan_->beforePrint();
    const FileDialogSpec spec{QCoreApplication::translate("Output", "Сохранить в PDF"),
                              u"Portable Document Format (*.pdf)|*.pdf"_s,
                              u"pdf"_s,
                              {},
                              1};
    const auto answer = x_.platform.saveFileDialog(&x_.f2, spec);
    if (!answer || answer->fileNames.isEmpty())
        return;
    QString path = answer->fileNames.first();
    if (QFileInfo(path).suffix().isEmpty())
        path += u".pdf"_s;
    QPrinter& printer = x_.platform.printer();
    stock_->applyPaper(printer);
    const PageImposition page = printImposition(printer, false);
    std::optional<SheetScene> back;
    if (!press_->Back->backScene(outputScene_.Size, &back))
        return;
    QString error;
    if (!writeImposedPdf(outputScene_, page, path, &error, back))
        x_.ServiceCommand(21, error);
}
