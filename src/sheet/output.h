#pragma once
// Output of the sheet: "Вывести" keeps the sheet as it is then (its scene) and its 76-dpi output
// picture. The clipboard and HTML pages take the picture; picture files at other resolutions,
// PDF, SVG and the printer draw the kept scene at their own resolution.
#include "sheet/core/pressmarks.h"
#include "sheet/core/printgeometry.h"
#include "sheet/core/sheetrender.h"
#include "sheet/outputpanels.h"

#include <QImage>
#include <QString>
#include <memory>

class Exsystem;
class PressControls;
class QPrinter;
class ScanReport;
class StockPanel;
struct PageImposition;

class Output {
  public:
    explicit Output(Exsystem& x);
    ~Output();
    void OutputCommand(int code);

    // The sheet as the controls show it now: size, colour, background, element records.
    SheetScene sheetScene() const;
    // The sheet painted into a picture of its pixel size, with every visible element. Callers
    // check the size against the output budget first (outputSizeProblem).
    QImage RenderSheet() const;
    // The part `source` of the sheet as a thumbnail of `size`, at a cost that follows `size`.
    QImage RenderSheetPreview(const QRect& source, const QSize& size) const;
    // The picture rendered by the last "Вывести" (kept in the hidden Image0).
    QImage OutputPicture() const;
    // The sheet as it was at the last "Вывести".
    const SheetScene& outputScene() const { return outputScene_; }

    // RadioGroup2Click: redraws the page sample from the panel, the printer and the picture.
    void PrintPreview();
    // Draws the sheet's copies on one printer page at the printer's resolution. Returns false
    // (after showing why) when the page could not be printed.
    bool PrintSheet();
    // The print panel's margins and fill mode (the merge imposes every row by them too).
    PrintMarginsCm printMargins() const;
    FillMode fillMode() const;
    // The page as the panel lays it out on `printer`'s paper: the fill mode and margins, or the
    // label product, with the start position, the outlines and, when `printing`, the printer's
    // correction.
    PageImposition printImposition(const QPrinter& printer, bool printing) const;
    StockPanel& stock() { return *stock_; }
    // Bleed, crop marks and the duplex turn of the output and print panels (the merge's too).
    PressOptions pressOptions();
    PressControls& press() { return *press_; }

    OutputPanel panel;
    PrintPanel print;
    // The sheet check and its list (code 9, and before the outputs).
    ScanReport& scanReport() { return *scan_; }

  private:
    void renderOutput();
    void showOutputPanel();
    void toClipboard();
    void toPictureFile();
    void toHtmlPage();
    void printAndReturn();
    void savePrintedPdf();
    void showPrintPanel();
    void setPrinterOrientation();
    void printerSetup(bool thenPreview);
    void connectPrintPanel();
    // The picture to put out, or nothing after telling the user that the sheet has no area.
    std::optional<QImage> pictureToPutOut();

    Exsystem& x_;
    SheetScene outputScene_;
    int pictureFilterIndex_ = 1; // the save dialog remembers its filter entry
    std::unique_ptr<ScanReport> scan_;
    std::unique_ptr<StockPanel> stock_;
    std::unique_ptr<PressControls> press_;
};
