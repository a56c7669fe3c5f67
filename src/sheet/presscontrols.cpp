/*
 * Builds the bleed, crop mark, duplex and card back controls and keeps the print settings in step
 * between two panels and the settings folder. The widgets themselves hold the values: the first
 * options() call reads the folder unless the user has already changed something, and later calls
 * return what the widgets show. A change of bleed or marks goes through adopt(), which shows it on
 * both panels, stores it and then calls the onChanged() callback. The duplex choice has a single
 * box, so its handler stores directly. The chosen back is not among the stored settings;
 * BackChooser holds its path.
 */
#include "sheet/presscontrols.h"

#include "app/exsystem.h"
#include "platform/platform.h"
#include "prefs/settings.h"
#include "sheet/core/projectexport.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The settings files: the bleed in tenths of a millimetre, the crop marks, the duplex turn.
const QString kBleedFile = u"press_bleed.dat"_s;
const QString kCropMarksFile = u"press_marks.dat"_s;
const QString kDuplexFile = u"press_duplex.dat"_s;

template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

BackChooser::BackChooser(Exsystem& x, const QString& objectName, QWidget* parent)
    : QWidget(parent), x_(x) {
    setObjectName(objectName);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    ChooseButton = named(new QToolButton(this), objectName + u"Choose"_s);
    ChooseButton->setText(QCoreApplication::translate("PressControls", "Оборот…"));
    ChooseButton->setToolTip(QCoreApplication::translate(
        "PressControls", "Второй проект того же размера - оборот карточки: страницы лица и "
                         "оборота чередуются, каждый оборот ложится за своё лицо"));
    NameLabel = named(new QLabel(this), objectName + u"Name"_s);
    ClearButton = named(new QToolButton(this), objectName + u"Clear"_s);
    ClearButton->setText(u"×"_s);
    ClearButton->setToolTip(QCoreApplication::translate("PressControls", "Без оборота"));
    row->addWidget(ChooseButton);
    row->addWidget(NameLabel, 1);
    row->addWidget(ClearButton);
    QObject::connect(ChooseButton, &QToolButton::clicked, this, [this] { choose(); });
    QObject::connect(ClearButton, &QToolButton::clicked, this, [this] { setPath({}); });
    setPath({});
}

// The constructor, the dialog and the clear button all set the back here, so the label, the
// tooltip and the clear button cannot disagree with path_. The file is not opened at this point;
// backScene() reads it when the page is put out.
void BackChooser::setPath(const QString& path) {
    path_ = path;
    NameLabel->setText(path.isEmpty()
                           ? QCoreApplication::translate("PressControls", "без оборота")
                           : QFileInfo(path).fileName());
    NameLabel->setToolTip(QDir::toNativeSeparators(path));
    ClearButton->setEnabled(!path.isEmpty());
}

void BackChooser::choose() {
    const FileDialogSpec spec{
        QCoreApplication::translate("PressControls", "Оборот карточки"),
        QCoreApplication::translate("PressControls",
                                    "Файлы Quillora (*.qlrdoc)|*.qlrdoc|Все файлы |*.*"),
        u"qlrdoc"_s,
        path_,
        1};
    const auto answer = x_.platform.openFileDialog(window(), spec);
    // A cancelled dialog leaves the previous back chosen.
    if (answer && !answer->fileNames.isEmpty())
        setPath(answer->fileNames.front());
}

// Callers must test both results: false means stop, while true with an empty `back` means the card
// has only a front. The reset comes first so that a scene left from an earlier call cannot pass
// for the current back.
bool BackChooser::backScene(QSize front, std::optional<SheetScene>* back) const {
    back->reset();
    if (path_.isEmpty())
        return true;
    QString error;
    *back = readBackScene(path_, {}, front, &error);
    if (!*back)
        x_.ServiceCommand(21, error);
    return bool(*back);
}

PressControls::PressControls(Exsystem& x, QBoxLayout* outputColumn, int outputRow,
                             QBoxLayout* printColumn, int printRow, QWidget* printPanel)
    : x_(x) {
    // The suffix goes in front of the object name, giving "BleedField" on the output panel and
    // "PrintBleedField" on the print panel. The order of the two entries fixes the order of
    // BleedFields and CropMarkBoxes.
    const struct {
        QBoxLayout* column;
        int at;
        const char* suffix;
    } panels[] = {{outputColumn, outputRow, ""}, {printColumn, printRow, "Print"}};
    for (const auto& panel : panels) {
        // A layout not yet installed on a widget has no parent widget; printPanel then stands in
        // as the parent.
        auto* parent = panel.column->parentWidget() ? panel.column->parentWidget() : printPanel;
        auto* row = new QHBoxLayout;
        row->setContentsMargins(8, 0, 0, 0);
        auto* label = new QLabel(QCoreApplication::translate("PressControls", "Вылет под обрез:"),
                                 parent);
        auto* bleed = named(new QDoubleSpinBox(parent),
                            u"%1BleedField"_s.arg(QLatin1String(panel.suffix)));
        bleed->setRange(0, PressOptions::MaxBleedMm);
        // One decimal matches the tenths of a millimetre in the settings file, so storing loses
        // nothing the user can enter.
        bleed->setDecimals(1);
        bleed->setSingleStep(0.5);
        bleed->setSuffix(QCoreApplication::translate("PressControls", " мм"));
        bleed->setToolTip(QCoreApplication::translate(
            "PressControls", "Фон и фигуры у края листа выходят за обрез на столько в PDF; "
                             "страница с копиями раздвигает их"));
        label->setBuddy(bleed);
        auto* marks = named(
            new QCheckBox(QCoreApplication::translate("PressControls", "Метки обреза"), parent),
            u"%1CropMarksBox"_s.arg(QLatin1String(panel.suffix)));
        row->addWidget(label);
        row->addWidget(bleed);
        row->addWidget(marks);
        row->addStretch(1);
        panel.column->insertLayout(panel.at, row);
        BleedFields.push_back(bleed);
        CropMarkBoxes.push_back(marks);
    }
    auto* sideRow = new QHBoxLayout;
    Back = new BackChooser(x, u"PrintBack"_s, printPanel);
    DuplexBox = named(new QComboBox(printPanel), u"DuplexBox"_s);
    DuplexBox->addItem(QCoreApplication::translate("PressControls", "через длинный край"));
    DuplexBox->addItem(QCoreApplication::translate("PressControls", "через короткий край"));
    DuplexBox->setToolTip(
        QCoreApplication::translate("PressControls", "Как лист переворачивается для оборота"));
    sideRow->addWidget(Back, 1);
    sideRow->addWidget(DuplexBox);
    // The loop has just put the bleed row at printRow, so the back and the duplex box go one place
    // below it.
    printColumn->insertLayout(printRow + 1, sideRow);

    // Signals are connected only after the ranges and items are set. Otherwise building would
    // count as a user's change: adding the first item to an empty combo box moves its index from
    // -1 to 0. Each handler takes its own new value from the signal and the other value from the
    // first panel.
    for (QDoubleSpinBox* field : BleedFields)
        QObject::connect(field, &QDoubleSpinBox::valueChanged, field, [this](double mm) {
            adopt(mm, CropMarkBoxes.front()->isChecked());
        });
    for (QCheckBox* box : CropMarkBoxes)
        QObject::connect(box, &QCheckBox::toggled, box, [this](bool on) {
            adopt(BleedFields.front()->value(), on);
        });
    QObject::connect(DuplexBox, &QComboBox::currentIndexChanged, DuplexBox, [this] {
        loaded_ = true;
        store();
        if (changed_)
            changed_();
    });
}

void PressControls::load() {
    if (loaded_)
        return;
    loaded_ = true;
    const SettingStore settings(x_.settings().folder());
    // The bleed file holds whole tenths, so "25" becomes 2.5 mm; an absent value or text that is
    // not a number gives 0. Marks and the short edge need exactly "1".
    show({settings.peek(kBleedFile).value_or(u"0"_s).toInt() / 10.0,
          settings.peek(kCropMarksFile).value_or(u"0"_s) == u"1"_s,
          settings.peek(kDuplexFile).value_or(u"0"_s) == u"1"_s ? DuplexFlip::ShortEdge
                                                                : DuplexFlip::LongEdge});
}

PressOptions PressControls::options() {
    load();
    return shown();
}

// Reads the first panel only, which is enough because show() gives both panels the same values.
PressOptions PressControls::shown() const {
    return {BleedFields.front()->value(), CropMarkBoxes.front()->isChecked(),
            DuplexBox->currentIndex() == 1 ? DuplexFlip::ShortEdge : DuplexFlip::LongEdge};
}

// Signals are blocked while the widgets are filled. Without that, setting the first bleed field
// would run adopt() while the mark boxes still held their old state, and merely loading would
// write the files again and call the callback.
void PressControls::show(const PressOptions& press) {
    for (QDoubleSpinBox* field : BleedFields) {
        const QSignalBlocker quiet(field);
        // A bleed that bleedProblem() objects to is shown as 0.
        field->setValue(bleedProblem(press.BleedMm).isEmpty() ? press.BleedMm : 0);
    }
    for (QCheckBox* box : CropMarkBoxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(press.CropMarks);
    }
    const QSignalBlocker quiet(DuplexBox);
    DuplexBox->setCurrentIndex(press.Flip == DuplexFlip::ShortEdge ? 1 : 0);
}

// A change on either panel shows on both and is kept.
void PressControls::adopt(double bleed, bool cropMarks) {
    loaded_ = true; // the user's choice wins over what the folder holds
    // After an edit on the print panel the first panel still holds the old value, so only the
    // duplex turn is really taken from shown(). If the print panel's bleed goes from 0 to 2,
    // shown() still says 0, press gets 2, and show() then writes 2 to both fields.
    PressOptions press = shown();
    press.BleedMm = bleed;
    press.CropMarks = cropMarks;
    show(press);
    // Must follow show(), since store() reads the values back from the widgets. The callback comes
    // last so that options() already returns the new values.
    store();
    if (changed_)
        changed_();
}

void PressControls::store() const {
    SettingStore settings(x_.settings().folder());
    const PressOptions press = shown();
    // Rounded, not cut off, because a decimal fraction times ten can land just beside the whole
    // number.
    settings.save(kBleedFile, QString::number(qRound(press.BleedMm * 10)));
    settings.save(kCropMarksFile, press.CropMarks ? u"1"_s : u"0"_s);
    settings.save(kDuplexFile, press.Flip == DuplexFlip::ShortEdge ? u"1"_s : u"0"_s);
}
