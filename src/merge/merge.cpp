/*
 * Connects the data panel to the table behind it and keeps the link between a project and its data
 * file. Panel signals become numbered commands in MergeCommand(), unless filling_ says that the
 * code itself is changing the widgets. The handlers update link_, the description of the file,
 * dialect, sheet and element settings, and then call loadTable(), which rebuilds source_, index_
 * and currentRow_ from it. refreshPanel() shows the result, and saveLink() stores the link beside
 * the project after a successful load. Opening a project runs the other way, from the stored link
 * to the panel and the table.
 */
#include "merge/merge.h"

#include "merge/core/tablefiles.h"

#include "app/exsystem.h"
#include "app/project.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "sheet/output.h"
#include "sheet/presscontrols.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidgetItem>

using namespace Qt::Literals::StringLiterals;

namespace {

// Indexed by the position in EncodingBox: automatic, UTF-8, Windows-1251, in the order
// datapanel.cpp adds them.
constexpr CsvEncoding kEncodingItems[] = {CsvEncoding::Auto, CsvEncoding::Utf8,
                                          CsvEncoding::Windows1251};

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// The panel is built in the initializer list, as the body already uses its widgets. The cast
// relies on the output box having a QBoxLayout. Signals are connected before the first
// refreshPanel(), whose changes are kept quiet by filling_.
Merge::Merge(Exsystem& x) : panel(buildDataPanel(x.f1)), x_(x) {
    // Above the PDF and print buttons, which put the backs out.
    auto* column = static_cast<QBoxLayout*>(panel.PdfButton->parentWidget()->layout());
    back_ = new BackChooser(x, u"DataBack"_s, panel.PdfButton->parentWidget());
    column->insertWidget(column->indexOf(panel.PdfButton), back_);
    connectPanel();
    refreshPanel();
}

Merge::~Merge() = default;

// Codes 2 to 24 come from the connections in connectPanel(); 1 and 30 to 32 have no widget there.
// Unknown codes are ignored. Rows count from 1, so the last row is number rowCount().
void Merge::MergeCommand(int code) {
    switch (code) {
    case 1: showPanel(); break;
    case 2: chooseDataFile(); break;
    case 3: dialectChanged(); break;
    case 4: sheetChanged(); break;
    case 10: goToRow(1); break;
    case 11: stepRow(-1); break;
    case 12: rowNumberChanged(); break;
    case 13: stepRow(1); break;
    case 14: goToRow(rowCount()); break;
    case 15: recordSwitchChanged(); break;
    case 16: shrinkChanged(); break;
    case 17:
        refreshShrinkCheck();
        refreshPictures();
        break;
    case 18: addPictureColumn(); break;
    case 19: removePictureColumn(); break;
    case 20: putOutRowFiles(); break;
    case 21: putOutPdf(); break;
    case 22: printAllRows(); break;
    case 23: fillChanged(); break;
    case 24: chooseStock(); break;
    case 30: projectOpened(); break;
    case 31: projectSaved(); break;
    case 32: projectOpened(); break; // a new project has no file, so no link
    default: break;
    }
}

void Merge::connectPanel() {
    // Makes a slot for one code. The filling_ test runs when the signal arrives, not when it is
    // connected, so one flag silences every control during a refill. panel.Dock as context ends
    // the connections with the dock.
    auto run = [this](int code) {
        return [this, code] {
            if (!filling_)
                MergeCommand(code);
        };
    };
    QObject::connect(panel.ChooseButton, &QToolButton::clicked, panel.Dock, run(2));
    QObject::connect(panel.DelimiterBox, &QComboBox::currentIndexChanged, panel.Dock, run(3));
    QObject::connect(panel.EncodingBox, &QComboBox::currentIndexChanged, panel.Dock, run(3));
    QObject::connect(panel.SheetBox, &QComboBox::currentIndexChanged, panel.Dock, run(4));
    QObject::connect(panel.FirstButton, &QToolButton::clicked, panel.Dock, run(10));
    QObject::connect(panel.PreviousButton, &QToolButton::clicked, panel.Dock, run(11));
    QObject::connect(panel.RowSpin, &QSpinBox::valueChanged, panel.Dock, run(12));
    QObject::connect(panel.NextButton, &QToolButton::clicked, panel.Dock, run(13));
    QObject::connect(panel.LastButton, &QToolButton::clicked, panel.Dock, run(14));
    QObject::connect(panel.RecordCheck, &QCheckBox::toggled, panel.Dock, run(15));
    QObject::connect(panel.ShrinkCheck, &QCheckBox::toggled, panel.Dock, run(16));
    QObject::connect(x_.f1.TreeView1, &QTreeWidget::currentItemChanged, panel.Dock, run(17));
    QObject::connect(panel.PictureAddButton, &QToolButton::clicked, panel.Dock, run(18));
    QObject::connect(panel.PictureRemoveButton, &QToolButton::clicked, panel.Dock, run(19));
    QObject::connect(panel.FilesButton, &QToolButton::clicked, panel.Dock, run(20));
    QObject::connect(panel.PdfButton, &QToolButton::clicked, panel.Dock, run(21));
    QObject::connect(panel.PrintButton, &QToolButton::clicked, panel.Dock, run(22));
    QObject::connect(panel.FillBox, &QComboBox::currentIndexChanged, panel.Dock, run(23));
    QObject::connect(panel.StockButton, &QPushButton::clicked, panel.Dock, run(24));
}

void Merge::showPanel() {
    panel.Dock->show();
    panel.Dock->raise();
    // The design may have changed while the panel was hidden, so its fields are compared with the
    // columns again.
    refreshWarnings();
}

// Takes a snapshot of the current design. The scene's own element list is emptied and refilled
// from the project tree, so that design.scene.Elements[i] and design.elements[i] describe the same
// node; nodes without a graphic control enter neither. Without a project node the element lists
// stay empty.
MergeDesign Merge::designFromEditor() const {
    MergeDesign design;
    design.scene = x_.output().sheetScene();
    design.scene.Elements.clear();
    const QTreeWidgetItem* root = x_.tree().projectNode();
    if (!root)
        return design;
    for (const QTreeWidgetItem* node : descendants(root))
        if (const auto* control = qobject_cast<TGraphicControl*>(nodeControl(node))) {
            design.scene.Elements.push_back(control->record());
            design.elements.push_back({nodeKind(node), node->text(0)});
        }
    if (link_) {
        setShrinkToFit(design, link_->shrinkToFit);
        setPictureColumns(design, link_->pictures); // the panel names those it cannot use
        // Relative picture paths start from the folder of the table, not of the project: for
        // /data/list.csv it is /data.
        design.pictures.folder = QFileInfo(link_->dataPath).absolutePath();
    }
    return design;
}

CsvDialect Merge::panelDialect() const {
    // A combo box without a current item reports -1, which max() turns into 0, the automatic
    // choice. Delimiter item 2 with encoding item 0 gives ';' and Auto.
    return {kDelimiterItems[std::max(0, panel.DelimiterBox->currentIndex())],
            kEncodingItems[std::max(0, panel.EncodingBox->currentIndex())]};
}

void Merge::setPanelDialect(CsvDialect dialect) {
    // Without the flag, setting the delimiter would at once run dialectChanged(), which would
    // store the new delimiter with the old encoding in link_ and reload the table.
    filling_ = true;
    for (int i = 0; i < int(std::size(kDelimiterItems)); ++i)
        if (kDelimiterItems[i] == dialect.delimiter)
            panel.DelimiterBox->setCurrentIndex(i);
    for (int i = 0; i < int(std::size(kEncodingItems)); ++i)
        if (kEncodingItems[i] == dialect.encoding)
            panel.EncodingBox->setCurrentIndex(i);
    filling_ = false;
}

void Merge::chooseDataFile() {
    FileDialogSpec spec{QCoreApplication::translate("Merge", "Файл данных"), tableFileFilter(),
                        u"csv"_s, link_ ? link_->dataPath : QString(), 1};
    // Cancelling leaves the link and the loaded table as they were.
    const auto answer = x_.platform.openFileDialog(panel.Dock, spec);
    if (!answer || answer->fileNames.isEmpty())
        return;
    // Another file starts from its first sheet.
    link_ = MergeLink{QFileInfo(answer->fileNames.front()).absoluteFilePath(), panelDialect(),
                      link_ ? link_->shrinkToFit : QStringList(), QString(),
                      link_ ? link_->pictures : std::vector<PictureColumn>()};
    // If loading fails, the new link stays in memory for another dialect or sheet to be tried, but
    // the stored one is not overwritten.
    if (loadTable(true))
        saveLink();
}

void Merge::dialectChanged() {
    if (!link_)
        return;
    link_->dialect = panelDialect();
    if (loadTable(true))
        saveLink();
}

// The sheet chosen in the panel; the first is kept as no choice, so that it follows the file.
void Merge::sheetChanged() {
    if (!link_ || tableKindOf(link_->dataPath) != TableKind::Spreadsheet)
        return;
    const int index = panel.SheetBox->currentIndex();
    // For sheets A, B, C, choosing C stores "C", while choosing A stores an empty name. Index -1,
    // an empty list, also gives the empty name.
    link_->sheet = index > 0 ? panel.SheetBox->currentText() : QString();
    if (loadTable(true))
        saveLink();
}

// Needs link_ to be set. The old table is dropped first, so a failed load leaves no rows of the
// previous file in use; returns whether the new one is ready.
bool Merge::loadTable(bool tellUser) {
    clearTable();
    QString error;
    // The sheets are listed even when the chosen one is missing, so that another can be chosen.
    if (tableKindOf(link_->dataPath) == TableKind::Spreadsheet)
        sheetNames_ = tableSheetNames(link_->dataPath, nullptr).value_or(QStringList());
    // The index is built by reading through the opened source, so a file that opens can still fail
    // here. Either failure ends up in `error`, which alone decides the branch below.
    source_ = openTable(link_->dataPath, link_->dialect, link_->sheet, &error);
    if (source_ && !index_.build(*source_))
        error = source_->error();
    if (!error.isEmpty()) {
        source_.reset();
        index_ = {};
        // The text survives refreshPanel(), which calls refreshWarnings() only with a loaded
        // table.
        panel.WarningLabel->setText(error);
        if (tellUser)
            x_.ServiceCommand(21, error);
        refreshPanel();
        return false;
    }
    // Rows count from 1; 0 means that there is no record to show, as in a table with a header
    // only.
    currentRow_ = index_.rowCount() > 0 ? 1 : 0;
    refreshPanel();
    refreshRecordView();
    return true;
}

// Drops the table but not link_, which loadTable() still needs afterwards.
void Merge::clearTable() {
    source_.reset();
    sheetNames_.clear();
    index_ = {};
    currentRow_ = 0;
    hideRecordView();
}

// Rewrites the panel from link_, source_ and currentRow_. filling_ is a single flag and not a
// counter, so nothing called while it is set may clear it, as setPanelDialect() would.
void Merge::refreshPanel() {
    filling_ = true;
    const bool loaded = source_ != nullptr;
    panel.FileEdit->setText(link_ ? shown(link_->dataPath) : QString());
    refreshSheetBox();
    panel.ColumnsLabel->setText(loaded ? QCoreApplication::translate("Merge", "Столбцы (%1): %2")
                                             .arg(source_->columns().size())
                                             .arg(source_->columns().join(u", "_s))
                                       : QString());
    panel.RowsLabel->setText(
        loaded ? QCoreApplication::translate("Merge", "Строк: %1").arg(rowCount()) : QString());
    // The range goes before the value, which would otherwise be clamped to the range of the
    // previous table. The row count is 64-bit and the spin box holds an int, hence the cap.
    panel.RowSpin->setRange(rowCount() > 0 ? 1 : 0, int(std::min<qint64>(rowCount(), INT_MAX)));
    panel.RowSpin->setValue(int(currentRow_));
    // A table without rows still shows its columns and a count of 0, but navigation and output
    // stay off.
    const bool rows = loaded && rowCount() > 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{panel.FirstButton, panel.PreviousButton, panel.RowSpin,
                                         panel.NextButton, panel.LastButton, panel.RecordCheck,
                                         panel.FilesButton, panel.PdfButton, panel.PrintButton})
        w->setEnabled(rows);
    if (!rows)
        panel.RecordCheck->setChecked(false);
    filling_ = false;
    refreshShrinkCheck();
    refreshPictures();
    if (loaded)
        refreshWarnings();
}

// The sheet list of a spreadsheet; the delimiter and the encoding only for CSV text.
void Merge::refreshSheetBox() {
    // Must run with filling_ set: clearing and refilling the list changes its index, and
    // sheetChanged() would then overwrite link_->sheet. Without a link the kind counts as CSV, so
    // the dialect can be chosen before the file.
    const TableKind kind = link_ ? tableKindOf(link_->dataPath) : TableKind::Csv;
    panel.DelimiterBox->setEnabled(kind == TableKind::Csv);
    panel.EncodingBox->setEnabled(kind == TableKind::Csv);
    panel.SheetBox->clear();
    panel.SheetBox->addItems(sheetNames_);
    if (link_ && !link_->sheet.isEmpty() && !sheetNames_.contains(link_->sheet))
        panel.SheetBox->addItem(link_->sheet); // missing from the file: still shown as chosen
    // With sheets A and B and a stored name C, the list becomes A, B, C and index 2 is selected.
    // No stored name means the first sheet.
    panel.SheetBox->setCurrentIndex(
        link_ && !link_->sheet.isEmpty() ? int(panel.SheetBox->findText(link_->sheet)) : 0);
    panel.SheetBox->setEnabled(kind == TableKind::Spreadsheet && !sheetNames_.isEmpty());
}

// Fields of the design that are no column of the table, named in the panel.
void Merge::refreshWarnings() {
    if (!source_)
        return;
    const MergeDesign design = designFromEditor();
    const QStringList unknown = unknownDesignFields(design, FieldColumns(source_->columns()));
    QStringList braced;
    for (const QString& name : unknown)
        braced << u"{%1}"_s.arg(name);
    QStringList lines;
    if (!unknown.isEmpty())
        lines << QCoreApplication::translate(
                     "Merge", "Нет столбцов для полей %1: они останутся в карточках как написаны.")
                     .arg(braced.join(u", "_s));
    lines << pictureWarnings(design);
    // Empty entries would show as blank lines. With nothing to report the label is emptied, which
    // also removes an earlier message.
    lines.removeAll(QString());
    panel.WarningLabel->setText(lines.join(u'\n'));
}

void Merge::saveLink() {
    const QString project = x_.project().CurrentFileName;
    QString error;
    // A project without a file name has no place for the link, so it waits in link_ until
    // projectSaved(). A failed write is reported and link_ is kept.
    if (link_ && !project.isEmpty() && !writeMergeLink(project, *link_, &error))
        x_.ServiceCommand(21, error);
}

// A project was opened or made: its own link (if any) replaces the table in use. A data file
// that cannot be found is said plainly; the design is open either way.
void Merge::projectOpened() {
    // The old table and link go first, so a project without a link, or with an unreadable one,
    // does not inherit the data of the one before.
    clearTable();
    link_.reset();
    panel.WarningLabel->clear();
    const QString project = x_.project().CurrentFileName;
    if (!project.isEmpty() && hasMergeLink(project)) {
        panel.Dock->show(); // a project made for merging opens with its data
        QString error;
        link_ = readMergeLink(project, &error);
        if (!link_) {
            x_.ServiceCommand(21, error);
        } else if (!QFileInfo::exists(link_->dataPath)) {
            // link_ is kept although its file is missing: the panel still shows the path, and the
            // file dialog starts from it.
            const QString message =
                QCoreApplication::translate(
                    "Merge", "Файл данных «%1», связанный с проектом, не найден: макет открыт "
                             "без данных. Выберите файл на панели «Данные».")
                    .arg(shown(link_->dataPath));
            panel.WarningLabel->setText(message);
            x_.ServiceCommand(21, message);
        } else {
            // loadTable() takes the dialect from link_, but the lists must agree with it: a later
            // change of one list makes dialectChanged() read both. The link was just read, so it
            // is not saved again.
            setPanelDialect(link_->dialect);
            loadTable(true);
        }
    }
    // Needed for the branches that never reach loadTable(); after a load it only repeats the
    // refresh.
    refreshPanel();
}

// Saved, perhaps under a new name: the link goes beside the project file it was saved to.
void Merge::projectSaved() {
    saveLink();
}
