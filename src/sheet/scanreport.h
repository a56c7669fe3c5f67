#pragma once
// The sheet check: the command "Проверить читаемость QR кодов" and the check that runs before
// the sheet goes out. Each visible QR element is read back from the sheet drawn as the output
// draws it; the list window names every element with its verdict.
#include "sheet/scanlistwindow.h"

#include <QImage>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Exsystem;
struct ScanScene;
struct ScanTarget;

class ScanReport {
  public:
    explicit ScanReport(Exsystem& x);
    ~ScanReport();

    // The command: the sheet as pictures and as print draw it; the list is always shown.
    void checkSheet();
    // "Вывести" drew `picture` from the sheet as it stands now: its symbols are read from it and
    // the result is kept for the outputs made from that picture.
    void outputRendered(const QImage& picture, const ScanTarget& target);
    // Before an output of the picture: when a symbol of it fails, the list is shown again,
    // without stopping the output. Returns whether every symbol reads.
    bool beforeOutput();
    // Before printing and the PDF of the sheet kept at "Вывести": they draw it at the printer's
    // resolution, so its symbols are read from it drawn at 300 dpi (once per "Вывести"). When one
    // fails the list is shown, without stopping the output. Returns whether every symbol reads.
    bool beforePrint();
    // Before a picture file of the kept sheet at `dpi`: above the sheet's own resolution it is
    // drawn anew at that resolution, so its symbols are read from the sheet drawn so (once per
    // "Вывести" and resolution); at the sheet's own, from the picture "Вывести" drew. When one
    // fails the list is shown, without stopping the output. Returns whether every symbol reads.
    bool beforePictureFile(double dpi);

    ScanListWindow& window() { return *window_; }

  private:
    // Shows `lines` (the check of `checked`) when one of them does not read.
    bool showWhenUnreadable(const QString& checked, const std::vector<ScanListLine>& lines);

    Exsystem& x_;
    std::unique_ptr<ScanListWindow> window_;
    // The check of the last output picture: what was checked and its lines.
    QString outputChecked_;
    std::vector<ScanListLine> outputLines_;
    // The sheet as "Вывести" took it, and the check of its print once made.
    std::unique_ptr<ScanScene> outputScene_;
    std::optional<std::vector<ScanListLine>> printLines_;
    std::map<int, std::vector<ScanListLine>> pictureFileLines_; // by whole dots per inch
};
