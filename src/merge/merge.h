#pragma once
// The merge in the editor: one design, a card for every row of a table. The data panel chooses
// the table, navigates its records and shows a record's card on the sheet, and puts every row
// out as files, one PDF or printed pages. The link to the table is kept beside the project in
// "<project>.qlrmerge" (merge/core/mergelink.h).
#include "merge/core/mergecard.h"
#include "merge/core/mergelink.h"
#include "merge/core/rowsource.h"
#include "merge/datapanel.h"
#include "sheet/core/labelproduct.h"
#include "sheet/core/sheetdocuments.h"

#include <QPointer>
#include <memory>
#include <optional>

class BackChooser;
class Exsystem;
class ProgressMonitor;
class QPrinter;
class TImage;
struct MergeRunResult;

class Merge {
  public:
    explicit Merge(Exsystem& x);
    ~Merge();

    // Codes: 1 show the panel; 2 choose the data file; 3 the delimiter or encoding changed;
    // 4 the sheet of a spreadsheet changed;
    // 10 first, 11 previous, 12 the record number changed, 13 next, 14 last record;
    // 15 the record switch changed; 16 the selected text's "shrink to fit" changed;
    // 17 another element was selected; 18 add, 19 remove a picture column; 20 one file per row,
    // 21 every row into a PDF, 22 print every row; 23 the fill mode changed; 24 choose the label
    // product; 30 a project was opened, 31 the project was saved, 32 a new project was made.
    void MergeCommand(int code);

    DataPanel panel;

    // The table in use (nothing when none is loaded), its rows, the record shown.
    const RowSource* table() const { return source_.get(); }
    qint64 rowCount() const { return index_.rowCount(); }
    qint64 currentRow() const { return currentRow_; }
    // The design as the editor holds it now: the sheet and each element's kind and title.
    MergeDesign designFromEditor() const;
    // The picture laid over the sheet while a record is shown (hidden otherwise).
    TImage* recordView() const;

  private:
    void connectPanel();
    void showPanel();
    void chooseDataFile();
    void dialectChanged();
    void sheetChanged();
    CsvDialect panelDialect() const;
    void setPanelDialect(CsvDialect dialect);
    // Opens the linked table and indexes its rows; a failure is shown and leaves no table.
    bool loadTable(bool tellUser);
    void clearTable();
    void refreshPanel();
    void refreshSheetBox();
    void refreshWarnings();
    void saveLink();
    void projectOpened();
    void projectSaved();

    // Record navigator and the record view (mergerecord.cpp).
    void goToRow(qint64 row);
    void stepRow(qint64 delta);
    void rowNumberChanged();
    void recordSwitchChanged();
    // The "shrink to fit" option of the selected text (mergerecord.cpp).
    void shrinkChanged();
    void refreshShrinkCheck();
    QString selectedMergedText() const;
    void refreshRecordView();
    void hideRecordView();

    // "Картинки из колонок" (mergepictures.cpp).
    void refreshPictures();
    void addPictureColumn();
    void removePictureColumn();
    QString pictureWarnings(const MergeDesign& design) const;

    // Outputs of every row (mergeruns.cpp).
    void putOutRowFiles();
    void putOutPdf();
    void printAllRows();
    std::unique_ptr<RowSource> openRunSource();
    // The pages of the panel: paper, orientation, fill mode and margins, or the label product
    // with its start and outlines; for `printer`, also that printer's correction.
    PageImposition panelImposition(const QPrinter* printer = nullptr) const;

    // "Лист этикеток" of the panel (mergestock.cpp).
    bool stockChosen() const;
    void fillChanged();
    void chooseStock();
    void refreshStockRow();
    LabelStockOptions panelStock(const QPrinter* printer) const;
    // The back's design chosen with "Оборот…" for fronts of `front` sheet pixels: nothing without
    // a back; false (after showing why) when it cannot be read or does not fit.
    bool backDesign(QSize front, std::optional<MergeDesign>* back) const;
    void reportRun(const MergeRunResult& result, const QString& target,
                   const ProgressMonitor& monitor);

    Exsystem& x_;
    std::optional<MergeLink> link_;
    std::unique_ptr<RowSource> source_;
    QStringList sheetNames_; // of the linked spreadsheet
    RowIndex index_;
    qint64 currentRow_ = 0;
    QPointer<TImage> preview_;
    bool filling_ = false; // the panel's controls are being set by the program
    std::optional<LabelProduct> stockProduct_;
    BackChooser* back_ = nullptr; // "Оборот…" of the data panel
};
