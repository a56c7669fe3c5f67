#include "sheet/output.h"

#include "app/exsystem.h"
#include "app/project.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "sheet/core/outputfiles.h"
#include "sheet/core/sheetdocuments.h"
#include "sheet/core/sheetscan.h"
#include "sheet/core/sheetunits.h"
#include "sheet/presscontrols.h"
#include "sheet/previewimage.h"
#include "sheet/scanreport.h"
#include "sheet/sheet.h"
#include "sheet/stockpanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QBoxLayout>
#include <QGroupBox>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

Output::Output(Exsystem& x)
    : panel(buildOutputPanel(x.f1, x.f2)), print(buildPrintPanel(x.f1, x.f2)), x_(x),
      scan_(std::make_unique<ScanReport>(x)), stock_(std::make_unique<StockPanel>(x, print)) {
    // Under the resolution on the output panel; above "Сохранить в PDF…" on the print panel.
    press_ = std::make_unique<PressControls>(
        x, static_cast<QBoxLayout*>(panel.GroupBox1->layout()), 2, print.LeftColumn,
        print.LeftColumn->indexOf(print.SavePdfButton), print.GroupBox2);
    press_->onChanged([this] {
        if (print.GroupBox2->isVisible())
            PrintPreview();
    });
    connectPrintPanel();
}

PressOptions Output::pressOptions() {
    return press_->options();
}

Output::~Output() = default;

void Output::OutputCommand(int code) {
    switch (code) {
    case 0: renderOutput(); break;
    case 1: toClipboard(); break;
    case 2: showOutputPanel(); break;
    case 3: toPictureFile(); break;
    case 4: toHtmlPage(); break;
    case 5: showPrintPanel(); break;
    case 6: setPrinterOrientation(); break;
    case 7: printerSetup(true); break;
    case 8: printAndReturn(); break;
    case 9: scan_->checkSheet(); break;
    case 10: savePrintedPdf(); break;
    case 71: printerSetup(false); break;
    default: break;
    }
}

SheetScene Output::sheetScene() const {
    SheetScene scene;
    scene.Title = QFileInfo(x_.project().CurrentFileName).completeBaseName();
    scene.Size = x_.f1.sheetSize();
    scene.Color = x_.sheet().sheetColor();
    scene.Background = x_.f1.Image1->picture();
    scene.BackgroundShown = !x_.f1.Image1->isHidden();
    for (QWidget* control : x_.sheet().elementControls())
        if (const auto* element = qobject_cast<TGraphicControl*>(control))
            scene.Elements.push_back(element->record());
    return scene;
}

QImage Output::RenderSheet() const {
    return renderSheet(sheetScene());
}

QImage Output::RenderSheetPreview(const QRect& source, const QSize& size) const {
    return renderSheetPreview(sheetScene(), source, size);
}

QImage Output::OutputPicture() const {
    return x_.f1.Image0->picture().image();
}

// "Вывести" (after ServiceCommand 0): the sheet is taken and its picture rendered once; every
// later output of the panel uses them unchanged until the next "Вывести". A sheet too large for
// a picture leaves no output picture and says so; it may still be put out as PDF or SVG.
void Output::renderOutput() {
    outputScene_ = sheetScene();
    if (const QString problem = outputSizeProblem(outputScene_.Size); !problem.isEmpty()) {
        x_.f1.Image0->setPicture(TPicture());
        x_.ServiceCommand(21, problem);
        return;
    }
    const QImage picture = renderSheet(outputScene_);
    x_.f1.Image0->setPicture(TPicture::fromImage(picture));
    x_.f1.Image0->resize(picture.size());
    showOutputPanel();
    scan_->outputRendered(picture, kPictureTarget);
}

void Output::showOutputPanel() {
    press_->options(); // the settings folder's values, before the panel shows
    x_.f2.showPanel(panel.GroupBox1);
    panel.Image3->setImage(OutputPicture());
    x_.ServiceCommand(2);
}

std::optional<QImage> Output::pictureToPutOut() {
    const QImage picture = OutputPicture();
    if (!picture.isNull())
        return picture;
    const QString tooLarge = outputSizeProblem(x_.f1.sheetSize());
    x_.ServiceCommand(
        21, tooLarge.isEmpty()
                ? QCoreApplication::translate(
                      "Output", "Лист не имеет площади (ширина или высота 0): выводить нечего.")
                : tooLarge);
    return std::nullopt;
}

// Action52: after printing the output panel comes back; a failure keeps its message in front.
void Output::printAndReturn() {
    if (PrintSheet())
        showOutputPanel();
}

void Output::toClipboard() {
    if (const auto picture = pictureToPutOut())
        x_.platform.clipboardSetImage(*picture);
}

void Output::toPictureFile() {
    // A sheet too large for a picture still goes out as PDF or SVG: writeSheetOutput refuses
    // the picture formats for it with the size.
    const bool onlyTooLarge = !outputSizeProblem(outputScene_.Size).isEmpty();
    if (!onlyTooLarge && !pictureToPutOut())
        return;
    const FileDialogSpec spec{QCoreApplication::translate("Output", "Сохранить рисунок"),
                              outputSaveFilter(),
                              {},
                              {},
                              pictureFilterIndex_};
    const auto answer = x_.platform.saveFileDialog(&x_.f2, spec);
    if (!answer || answer->fileNames.isEmpty())
        return;
    pictureFilterIndex_ = answer->filterIndex;
    const PictureTarget target = resolvePictureTarget(
        answer->fileNames.first(), filterExtension(outputSaveFilter(), answer->filterIndex));
    const double dpi = namedDpi(panel.PictureResolution->currentData().toInt());
    // PDF and SVG draw the sheet as vectors, read as print reads them; a picture file is read
    // at its own resolution.
    if (isDocumentFormat(target.Format))
        scan_->beforePrint();
    else if (!onlyTooLarge)
        scan_->beforePictureFile(dpi);
    QString error;
    if (!writeSheetOutput(outputScene_, target, dpi, &error, x_.platform.fileWriter(),
                          {press_->options(), std::nullopt}))
        x_.ServiceCommand(21, error);
}

void Output::toHtmlPage() {
    const auto picture = pictureToPutOut();
    if (!picture)
        return;
    scan_->beforeOutput();
    const FileDialogSpec spec{QCoreApplication::translate("Output", "Сохранить страницу"),
                              htmlSaveFilter(),
                              QLatin1String(kHtmlDefaultSuffix),
                              {},
                              1};
    const auto answer = x_.platform.saveFileDialog(&x_.f2, spec);
    if (!answer || answer->fileNames.isEmpty())
        return;
    QString error;
    if (!writeHtmlPage(*picture, htmlPagePath(answer->fileNames.first()), &error,
                       x_.platform.fileWriter()))
        x_.ServiceCommand(21, error);
}
