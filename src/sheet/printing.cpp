// The print panel: printer orientation and setup, the page sample, and printing the output
// picture on one page with one of four fill modes.
#include "sheet/output.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "sheet/scanreport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPainter>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

void Output::connectPrintPanel() {
    // RadioGroup2Click: the fill mode and the four margins redraw the sample.
    QObject::connect(print.RadioGroup2Items, &QButtonGroup::idClicked, print.GroupBox2,
                     [this] { PrintPreview(); });
    for (QDoubleSpinBox* margin :
         {print.FloatSpinEdit3, print.FloatSpinEdit5, print.FloatSpinEdit6, print.FloatSpinEdit7})
        QObject::connect(margin, &QDoubleSpinBox::valueChanged, margin, [this] { PrintPreview(); });
    QObject::connect(print.RadioGroup1Items, &QButtonGroup::idClicked, print.GroupBox2,
                     [this] { OutputCommand(6); });
}

PrinterPage Output::printerPage() const {
    QPrinter& printer = x_.platform.printer();
    return {printer.width(), printer.height(), printer.logicalDpiX(), printer.logicalDpiY(),
            printer.pageLayout().orientation() == QPageLayout::Portrait};
}

PrintMarginsCm Output::printMargins() const {
    return {print.FloatSpinEdit3->value(), print.FloatSpinEdit5->value(),
            print.FloatSpinEdit6->value(), print.FloatSpinEdit7->value()};
}

FillMode Output::fillMode() const {
    return static_cast<FillMode>(std::clamp(print.RadioGroup2Items->checkedId(), 0, 3));
}

// Printing draws the output picture: the symbols that do not read in it are named before.
void Output::showPrintPanel() {
    x_.f2.showPanel(print.GroupBox2);
    PrintPreview();
    scan_->beforeOutput();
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
    const PreviewLayout l = printPreviewLayout(printerPage(), printMargins(), picture.size(),
                                               print.GroupBox4->size(), fillMode());
    QSignalBlocker quiet(print.RadioGroup1Items);
    print.RadioGroup1Items->button(l.OrientationItem)->setChecked(true);
    print.Shape1->setGeometry(l.Shape1);
    print.Shape2->setGeometry(l.Shape2);
    print.Image4->setGeometry(l.Image4);
    QImage sample(l.PictureSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    sample.fill(Qt::white);
    {
        QPainter p(&sample);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect& r : l.Copies)
            p.drawImage(r, picture);
    }
    ImageProps props;
    props.Picture = TPicture::fromImage(sample);
    props.Stretch = l.Stretch;
    props.Proportional = l.Proportional;
    print.Image4->setProps(props);
    print.Shape1->lower();
    print.Image4->raise();
}

bool Output::PrintSheet() {
    const auto picture = pictureToPutOut();
    if (!picture)
        return false;
    const std::vector<QRect> rects =
        printSheetRects(printerPage(), printMargins(), picture->size(), fillMode());
    QPainter p;
    if (!p.begin(&x_.platform.printer())) {
        x_.ServiceCommand(21, u"Не удалось начать печать: принтер недоступен."_s);
        return false;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& r : rects)
        p.drawImage(r, *picture);
    return p.end();
}
