/*
 * Scans the sheet's QR elements and turns the verdicts into lines for a list window. Each check
 * takes the same path: a scene, a scan of it, listLines, then showWhenUnreadable, which opens the
 * window when a line fails; checkSheet alone opens it regardless. outputRendered fills the lines
 * and the scene that the three before-output checks share, so until it has run they return true
 * and show nothing.
 */
#include "sheet/scanreport.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "sheet/core/sheetscan.h"
#include "sheet/core/sheetunits.h"
#include "sheet/scanscene.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// scan.element indexes the parallel names and controls, so `s` must be the scene the scans were
// made from.
std::vector<ScanListLine> listLines(const ScanScene& s, const std::vector<ElementScan>& scans) {
    std::vector<ScanListLine> lines;
    for (const ElementScan& scan : scans) {
        const QString& name = s.names[scan.element];
        const QString text =
            scan.verdict.readable ? u"✔ "_s + name : u"⚠ %1: %2"_s.arg(name, scan.verdict.reason);
        lines.push_back({text, scan.verdict.readable, s.controls[scan.element]});
    }
    return lines;
}

} // namespace

ScanReport::ScanReport(Exsystem& x)
    : x_(x), window_(std::make_unique<ScanListWindow>(
                 &x.f1, [&x](QWidget* element) { x.SelectClickedElement(element); })) {
    window_->keepClearOf(&x.f2);
}

ScanReport::~ScanReport() = default;

void ScanReport::checkSheet() {
    const ScanScene s = scanSceneOf(x_);
    const std::vector<ElementScan> scans = scanSheetForOutputs(s.scene, s.names);
    window_->showLines(QCoreApplication::translate("ScanReport", "рисунок 76 dpi и печать 300 dpi"),
                       listLines(s, scans));
}

void ScanReport::outputRendered(const QImage& picture, const ScanTarget& target) {
    const ScanScene s = scanSceneOf(x_);
    outputChecked_ = QCoreApplication::translate("ScanRules", target.name);
    outputLines_ = listLines(s, scanSheetPicture(s.scene, picture, s.names));
    outputScene_ = std::make_unique<ScanScene>(s);
    // The cached lines belong to the previous scene and would otherwise answer for the new one.
    printLines_.reset();
    pictureFileLines_.clear();
    beforeOutput();
}

bool ScanReport::beforeOutput() {
    return showWhenUnreadable(outputChecked_, outputLines_);
}

bool ScanReport::beforePrint() {
    if (!outputScene_)
        return true;
    const ScanScene& s = *outputScene_;
    if (!printLines_)
        printLines_ = listLines(s, scanSheet(s.scene, kPrintTarget.scale, s.names));
    return showWhenUnreadable(QCoreApplication::translate("ScanRules", kPrintTarget.name),
                              *printLines_);
}

bool ScanReport::beforePictureFile(double dpi) {
    if (!outputScene_ || dpi <= SheetDpi)
        return beforeOutput();
    const ScanScene& s = *outputScene_;
    // Whole dpi is the cache key: 299.6 and 300.4 both give 300, so the second reuses the lines
    // scanned at the first.
    const int named = qRound(dpi);
    auto lines = pictureFileLines_.find(named);
    if (lines == pictureFileLines_.end())
        lines = pictureFileLines_
                    .emplace(named, listLines(s, scanSheet(s.scene, dpi / SheetDpi, s.names)))
                    .first;
    return showWhenUnreadable(
        QCoreApplication::translate("ScanReport", "рисунок %1 dpi").arg(named), lines->second);
}

bool ScanReport::showWhenUnreadable(const QString& checked,
                                    const std::vector<ScanListLine>& lines) {
    // all_of is true for an empty list, so a sheet with no QR codes passes without opening the
    // window.
    const bool readable =
        std::all_of(lines.begin(), lines.end(), [](const ScanListLine& l) { return l.readable; });
    if (!readable)
        window_->showLines(
            checked, lines,
            QCoreApplication::translate(
                "ScanReport", "Вывод можно продолжить или сначала исправить отмеченные коды."));
    return readable;
}
