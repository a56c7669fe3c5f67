/*
 * Adds label products to the print panel: it builds the controls, keeps the chosen product and
 * hands the settings to the printing code. options() and applyPaper() read the fill-mode group,
 * product_ and the controls at the moment they are called, so nothing has to be passed on
 * beforehand. A new product, start position, outline setting or correction ends in PrintPreview(),
 * so that the sample follows. refresh() only updates the controls, and code that changes product_
 * or the checked item must call it. Corrections are read from their file on first need, kept by
 * printer name and written back together.
 */
#include "sheet/stockpanel.h"

#include "app/exsystem.h"
#include "app/tform2.h"
#include "platform/platform.h"
#include "prefs/core/settingfile.h"
#include "prefs/settings.h"
#include "sheet/core/alignmentpage.h"
#include "sheet/core/sheetunits.h"
#include "sheet/output.h"
#include "sheet/sheet.h"
#include "sheet/stockchooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QThreadPool>
#include <QVBoxLayout>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace {

// The settings file of the printers' corrections.
const QString kCorrectionsFile = u"printer_corrections.dat"_s;

// Only for display: editCorrection() goes on using the unchanged name as the key of the
// correction.
QString shownPrinterName(const QString& name) {
    return name.isEmpty() ? QCoreApplication::translate("StockPanel", "печать в файл") : name;
}

QDoubleSpinBox* correctionField(QWidget* parent, double low, double high, double value,
                                const QString& suffix) {
    auto* field = new QDoubleSpinBox(parent);
    field->setRange(low, high);
    field->setDecimals(2);
    field->setSingleStep(0.1);
    field->setValue(value);
    field->setSuffix(suffix);
    return field;
}

} // namespace

// The print panel's RadioGroup2Items and GroupBox6 must exist by now, because build() connects the
// first and refresh() hides or shows the second.
StockPanel::StockPanel(Exsystem& x, PrintPanel& print) : x_(x), print_(print) {
    build();
    refresh();
}

void StockPanel::build() {
    Box = new QGroupBox(tr("Лист этикеток"));
    Box->setObjectName(u"GroupBoxStock"_s);
    auto* grid = new QGridLayout(Box);
    grid->setContentsMargins(4, 2, 4, 2);
    ProductButton = new QPushButton(Box);
    ProductButton->setObjectName(u"StockProduct"_s);
    ProductButton->setToolTip(tr("Выбор листа этикеток или карточек"));
    grid->addWidget(ProductButton, 0, 0, 1, 2);
    Difference = new QLabel(Box);
    Difference->setObjectName(u"StockDifference"_s);
    Difference->setWordWrap(true);
    grid->addWidget(Difference, 1, 0, 1, 2);
    FitSheet = new QPushButton(tr("Лист по размеру этикетки"), Box);
    FitSheet->setObjectName(u"StockFitSheet"_s);
    grid->addWidget(FitSheet, 2, 0, 1, 2);
    auto* start = new QHBoxLayout;
    start->addWidget(new QLabel(tr("Начать с этикетки"), Box));
    StartAt = new QSpinBox(Box);
    StartAt->setObjectName(u"StockStartAt"_s);
    // Only position 1 exists until setPositions() learns how many labels the product's sheet
    // holds.
    StartAt->setRange(1, 1);
    StartAt->setToolTip(tr("Первая свободная этикетка начатого листа: слева направо, сверху вниз"));
    start->addWidget(StartAt, 1);
    grid->addLayout(start, 3, 0, 1, 2);
    Outlines = new QCheckBox(tr("Контуры этикеток"), Box);
    Outlines->setObjectName(u"StockOutlines"_s);
    Outlines->setToolTip(tr("Напечатать контуры этикеток тонкой серой линией"));
    grid->addWidget(Outlines, 4, 0, 1, 2);
    TestPage = new QPushButton(tr("Пробная страница"), Box);
    TestPage->setObjectName(u"StockTestPage"_s);
    TestPage->setToolTip(tr("Напечатать только контуры этикеток и сетку с линейками, чтобы "
                            "приложить отпечаток к листу этикеток"));
    grid->addWidget(TestPage, 5, 0);
    Correction = new QPushButton(tr("Поправка…"), Box);
    Correction->setObjectName(u"StockCorrection"_s);
    Correction->setToolTip(tr("Сдвиг и масштаб печати для этого принтера"));
    grid->addWidget(Correction, 5, 1);
    // Takes the slot right after the fill-mode group. If the group is not in the column, indexOf()
    // gives -1 and the box goes to the top, slot 0.
    if (print_.LeftColumn)
        print_.LeftColumn->insertWidget(print_.LeftColumn->indexOf(print_.RadioGroup2) + 1, Box);

    auto redraw = [this] { x_.output().PrintPreview(); };
    // idClicked comes from the user's clicks, not from setChecked(), so the code that checks an
    // item itself does not come through here. Choosing the item without a product opens the
    // chooser at once, and refresh() then shows whatever came of it. Box is the context of these
    // connections, but the lambdas use this panel, so the panel must live as long as Box can send
    // signals.
    QObject::connect(print_.RadioGroup2Items, &QButtonGroup::idClicked, Box, [this](int id) {
        if (id == kStockItem && !product_)
            openChooser();
        refresh();
    });
    QObject::connect(ProductButton, &QPushButton::clicked, Box, [this] { openChooser(); });
    QObject::connect(FitSheet, &QPushButton::clicked, Box, [this] { fitSheetToLabel(); });
    QObject::connect(StartAt, &QSpinBox::valueChanged, Box, redraw);
    QObject::connect(Outlines, &QCheckBox::toggled, Box, redraw);
    QObject::connect(TestPage, &QPushButton::clicked, Box, [this] { printTestPage(); });
    QObject::connect(Correction, &QPushButton::clicked, Box, [this] { editCorrection(); });
}

// Later calls do nothing, as call_once lets a single job be queued. The job drops the registry it
// gets: its purpose is only to have labelRegistry() called before openChooser() needs it.
void StockPanel::preload() {
    static std::once_flag started;
    std::call_once(started, [] { QThreadPool::globalInstance()->start([] { labelRegistry(); }); });
}

// Both conditions are needed. product_ stays set when the user goes over to a fill mode, so that
// coming back to this item finds the same product.
bool StockPanel::active() const {
    return product_ && print_.RadioGroup2Items->checkedId() == kStockItem;
}

// The start position and outlines depend on the checked item alone, while the product needs
// active(). The correction is filled in only for printing, so the sample is laid out without it.
LabelStockOptions StockPanel::options(const QPrinter& printer, bool printing) const {
    LabelStockOptions o;
    if (active())
        o.Product = product_;
    if (print_.RadioGroup2Items->checkedId() == kStockItem) {
        o.StartAt = StartAt->value();
        o.Outlines = Outlines->isChecked();
    }
    if (printing)
        o.Correction = correction(printer.printerName());
    return o;
}

void StockPanel::applyPaper(QPrinter& printer) const {
    if (!active())
        return;
    // ExactMatch keeps the product's own measures; the default matching could replace them with a
    // standard size that is merely close.
    const QPageSize paper(product_->Paper, QPageSize::Point, product_->PaperId,
                          QPageSize::ExactMatch);
    // The comparison goes by size and not by name, so a printer already set to paper of the same
    // size keeps its own entry.
    if (!printer.pageLayout().pageSize().isEquivalentTo(paper))
        printer.setPageSize(paper);
    // Set even when the size already matched, since a landscape setting left from before would
    // swap the paper's width and height.
    printer.setPageOrientation(QPageLayout::Portrait);
}

// Keeps a copy, so the caller's product need not live on. product_ is set first because refresh()
// decides by it. setPositions() is silent and setChecked() does not emit idClicked, which leaves
// one redraw, at the end.
void StockPanel::chooseProduct(const LabelProduct& product) {
    product_ = product;
    setPositions(product.labelsPerSheet());
    print_.RadioGroup2Items->button(kStockItem)->setChecked(true);
    refresh();
    x_.output().PrintPreview();
}

void StockPanel::setPositions(int count) {
    // Lowering the maximum can change the value, and the signal would redraw the sample in the
    // middle of a choice. With the start at 20, a product of 10 labels moves it to 10 without a
    // redraw.
    const QSignalBlocker quiet(StartAt);
    // A maximum of 0 would pull the minimum down to 0 as well, so an empty count still leaves
    // position 1.
    StartAt->setMaximum(std::max(count, 1));
}

void StockPanel::refresh() {
    const bool stock = print_.RadioGroup2Items->checkedId() == kStockItem;
    ProductButton->setText(product_ ? product_->name() : tr("Выбрать изделие…"));
    ProductButton->setToolTip(product_ ? product_->Description
                                       : tr("Выбор листа этикеток или карточек"));
    // active() guards the access to product_. An empty text means there is nothing to tell, and it
    // hides both the label and the button that would adjust the sheet.
    const QString difference = active() ? sizeDifferenceText(*product_, sheetMm()) : QString();
    Difference->setText(difference);
    Difference->setVisible(!difference.isEmpty());
    FitSheet->setVisible(!difference.isEmpty());
    // The product's controls take the place of the fill modes' margins, which mean nothing to
    // a product: it places its labels itself.
    Box->setVisible(stock);
    print_.GroupBox6->setVisible(!stock);
}

// Pixels divided by PixelsPerCm are centimetres, and the factor 10 makes them millimetres: at 40
// pixels per centimetre, 360 pixels give 90 mm. The size is that of the output scene, so
// fitSheetToLabel() takes the output again before it calls refresh().
QSizeF StockPanel::sheetMm() const {
    const QSize px = x_.output().outputScene().Size;
    return QSizeF(px) * (10.0 / PixelsPerCm);
}

// Cancelling leaves a product chosen earlier as it was. Only without one does the panel leave its
// own item, since that item has nothing to lay out.
void StockPanel::openChooser() {
    StockChooser chooser(labelRegistry(), sheetMm(), product_ ? product_->name() : QString(),
                         &x_.f2);
    chooser.exec();
    if (const LabelProduct* chosen = chooser.chosen()) {
        chooseProduct(*chosen);
        return;
    }
    if (!product_ && print_.RadioGroup2Items->checkedId() == kStockItem) {
        // Nothing chosen: back to the fill mode of the sample before.
        print_.RadioGroup2Items->button(0)->setChecked(true);
        // setChecked() does not emit idClicked, so the controls and the sample are updated by
        // hand.
        refresh();
        x_.output().PrintPreview();
    }
}

// The sheet takes the label's size as a standard size would (one undo step), and the output is
// taken again so that the sample and the print show the new sheet.
void StockPanel::fitSheetToLabel() {
    if (!product_)
        return;
    // Points to millimetres to centimetres. A label of 90 × 50 mm is passed on as the product's
    // name followed by "(9,00x5,00)", with a decimal comma whatever the locale.
    const QSizeF cm = product_->labelSize() / kPointsPerMm / 10;
    auto number = [](double v) { return QString::number(v, 'f', 2).replace(u'.', u','); };
    // Its own step: what was pending before is committed first, the new size right after.
    x_.CheckpointCommand(1);
    x_.sheet().SheetCommand(
        20, u"%1 (%2x%3)"_s.arg(product_->name(), number(cm.width()), number(cm.height())));
    x_.sheet().SheetCommand(11);
    x_.CheckpointCommand(1);
    x_.output().OutputCommand(0);
    x_.output().OutputCommand(5);
    refresh();
}

// Prints one page straight away, without a print dialog. The product's paper goes in first,
// because the imposition and the page geometry are then taken from the printer. The printer is
// reached by reference, so the paper stays set afterwards.
void StockPanel::printTestPage() {
    QPrinter& printer = x_.platform.printer();
    applyPaper(printer);
    const PageImposition imposition = x_.output().printImposition(printer, true);
    QPainter p;
    if (!p.begin(&printer)) {
        x_.platform.renewPrinter();
        x_.ServiceCommand(21, tr("Не удалось начать печать: принтер недоступен."));
        return;
    }
    // The full sheet, including the margins, rather than the printable area.
    const QSizeF paperMm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    drawAlignmentPage(p, imposeOn(printer, imposition, x_.output().outputScene().Size),
                      printerPageOf(printer), paperCornerOf(printer), paperMm,
                      imposition.Stock.Correction);
    if (!p.end())
        x_.ServiceCommand(21, tr("Не удалось завершить печать: принтер не принял страницу."));
}

// Reads the file once for the life of the panel. When nothing is stored, an empty text is parsed
// and corrections_ is set all the same, so the file is not tried again. The method is const for
// the sake of correction(), hence the mutable member.
void StockPanel::loadCorrections() const {
    if (corrections_)
        return;
    const SettingStore store(x_.settings().folder());
    corrections_ = parsePrinterCorrections(store.peek(kCorrectionsFile).value_or(QString()));
}

// Uses find() so that asking about an unknown printer adds no entry, which the next save would
// write to the file.
PrinterCorrection StockPanel::correction(const QString& printerName) const {
    loadCorrections();
    const auto it = corrections_->find(printerName);
    return it == corrections_->end() ? PrinterCorrection() : it->second;
}

// The bounded value enters the map before the file is written. If the save fails, the user is told
// why, and the new correction still applies while this panel lives.
void StockPanel::setCorrection(const QString& printerName, const PrinterCorrection& c) {
    loadCorrections();
    (*corrections_)[printerName] = c.bounded();
    SettingStore store(x_.settings().folder());
    if (!store.save(kCorrectionsFile, printerCorrectionsText(*corrections_)))
        x_.ServiceCommand(21, tr("Не удалось сохранить поправку принтера: %1")
                                  .arg(store.takeWriteErrors().join(u"; "_s)));
    x_.output().PrintPreview();
}

// The name is taken once, before the dialog opens, so the values shown and the values stored
// belong to the same printer. Cancelling changes nothing.
void StockPanel::editCorrection() {
    const QString name = x_.platform.printer().printerName();
    const PrinterCorrection c = correction(name);
    QDialog dialog(&x_.f2);
    dialog.setObjectName(u"PrinterCorrection"_s);
    dialog.setWindowTitle(tr("Поправка принтера «%1»").arg(shownPrinterName(name)));
    auto* form = new QFormLayout(&dialog);
    const double shift = PrinterCorrection::MaxShiftMm;
    const double low = PrinterCorrection::MinScalePercent,
                 high = PrinterCorrection::MaxScalePercent;
    auto* shiftX = correctionField(&dialog, -shift, shift, c.ShiftXMm, tr(" мм"));
    auto* shiftY = correctionField(&dialog, -shift, shift, c.ShiftYMm, tr(" мм"));
    auto* scaleX = correctionField(&dialog, low, high, c.ScaleXPercent, u" %"_s);
    auto* scaleY = correctionField(&dialog, low, high, c.ScaleYPercent, u" %"_s);
    form->addRow(tr("Сдвиг вправо"), shiftX);
    form->addRow(tr("Сдвиг вниз"), shiftY);
    form->addRow(tr("Масштаб по ширине"), scaleX);
    form->addRow(tr("Масштаб по высоте"), scaleY);
    auto* note = new QLabel(tr("Только для печати на этом принтере; файлы PDF не меняются. "
                               "Значения помогает найти пробная страница с линейками."));
    note->setWordWrap(true);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Changes only the fields, to no shift and 100 %; the stored correction stays until the user
    // confirms with Ok.
    QObject::connect(buttons->button(QDialogButtonBox::Reset), &QPushButton::clicked, &dialog, [=] {
        shiftX->setValue(0), shiftY->setValue(0);
        scaleX->setValue(100), scaleY->setValue(100);
    });
    // The four values are all doubles and are matched by position, so a swapped pair would still
    // compile. The order is shift right, shift down, width scale, height scale.
    if (dialog.exec() == QDialog::Accepted)
        setCorrection(name, {shiftX->value(), shiftY->value(), scaleX->value(), scaleY->value()});
}
