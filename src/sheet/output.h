#pragma once
// Output of the sheet: the output picture rendered by "Вывести", and from it the clipboard,
// picture files, HTML pages and the printer.
#include "sheet/core/printgeometry.h"
#include "sheet/core/sheetrender.h"
#include "sheet/outputpanels.h"

#include <QImage>
#include <QString>
#include <memory>

class Exsystem;
class QPrinter;
class ScanReport;

class Output {
  public:
    explicit Output(Exsystem& x);
    ~Output();
    void OutputCommand(int code);

    // The sheet as the controls show it now: size, colour, background, element records.
    SheetScene sheetScene() const;
    // The sheet painted into a picture of its pixel size, with every visible element.
    QImage RenderSheet() const;
    // The picture rendered by the last "Вывести" (kept in the hidden Image0).
    QImage OutputPicture() const;

    // RadioGroup2Click: redraws the page sample from the panel, the printer and the picture.
    void PrintPreview();
    // Draws the output picture on one printer page. Returns false (after showing why) when the
    // page could not be printed.
    bool PrintSheet();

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
    void showPrintPanel();
    void setPrinterOrientation();
    void printerSetup(bool thenPreview);
    void connectPrintPanel();
    // The picture to put out, or nothing after telling the user that the sheet has no area.
    std::optional<QImage> pictureToPutOut();
    PrinterPage printerPage() const;
    PrintMarginsCm printMargins() const;
    FillMode fillMode() const;

    Exsystem& x_;
    int pictureFilterIndex_ = 1; // the save dialog remembers its filter entry
    std::unique_ptr<ScanReport> scan_;
};
