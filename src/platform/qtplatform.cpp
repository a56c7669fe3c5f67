/*
 * Carries out the Platform interface with Qt's dialogs, clipboard, desktop services and printer.
 * Both file dialogs go through runDialog(), which sets the dialog's language, fills it from the
 * spec and turns the user's choice back into file names and a 1-based filter index. A dismissed
 * file, colour or font dialog gives an empty optional. The object keeps two things between calls:
 * whether the custom colours have been installed, and the printer, which is created on first use
 * and replaced by renewPrinter().
 */
#include "platform/qtplatform.h"

#include "platform/core/customcolors.h"
#include "platform/core/datafolder.h"
#include "platform/core/painters.h"
#include "prefs/core/language.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontDialog>
#include <QFontInfo>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

// Takes the parts in pairs: "Text (*.txt)|*.txt|All |*.*" gives "Text (*.txt)" and "All (*.*)". A
// last part without a partner is dropped. The order is kept, since filter indexes count on it.
QStringList qtNameFilters(const QString& filter) {
    // A caption that shows patterns of its own ("Файлы Quillora (*.qlrdoc)") loses them: the
    // dialog shows the patterns it filters by, once.
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString caption = parts[i].trimmed();
        caption.remove(shownPatterns);
        out << QStringLiteral("%1 (%2)").arg(caption, patterns.trimmed());
    }
    return out;
}

void prepareFileDialog(QFileDialog& dlg, const FileDialogSpec& spec, QFileDialog::AcceptMode mode,
                       bool multiple) {
    QString caption = spec.caption;
    // Captions may come with a menu mnemonic mark, which a window title would show as a plain
    // character.
    caption.remove(QLatin1Char('&'));
    dlg.setWindowTitle(caption);
    dlg.setAcceptMode(mode);
    dlg.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                    : multiple                      ? QFileDialog::ExistingFiles
                                                    : QFileDialog::ExistingFile);
    // The filters must be set before one can be selected. The index is 1-based, so 2 selects
    // filters[1]; an index out of range leaves the dialog's own choice.
    const QStringList filters = qtNameFilters(spec.filter);
    dlg.setNameFilters(filters);
    if (spec.filterIndex >= 1 && spec.filterIndex <= filters.size())
        dlg.selectNameFilter(filters[spec.filterIndex - 1]);
    if (!spec.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(spec.defaultSuffix);
    if (!spec.fileName.isEmpty())
        dlg.selectFile(spec.fileName);
}

namespace {

// Names a folder in the interface's language: Qt's own translations lack the name its icon
// provider gives folders. Files keep the kind their MIME type names in the default locale.
class FolderNamingIconProvider : public QFileIconProvider {
  public:
    // Roots are left to the base class, so that a drive is not called a folder.
    QString type(const QFileInfo& info) const override {
        if (info.isDir() && !info.isRoot())
            return QCoreApplication::translate("FileDialog", "Папка");
        return QFileIconProvider::type(info);
    }
};

} // namespace

// Changes the process-wide default locale for as long as this object lives, so keep it only around
// one dialog. Native dialogs follow the system's language, hence Qt's own dialog when the two
// differ.
FileDialogLanguage::FileDialogLanguage(QFileDialog& dlg) {
    // The default locale is the system's: when it speaks the interface's language, so does
    // every dialog.
    const QLocale interface = interfaceLocale();
    if (interface == previous_)
        return;
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // Stateless, and it outlives every dialog.
    static FolderNamingIconProvider folderNames;
    dlg.setIconProvider(&folderNames);
    QLocale::setDefault(interface);
}

// Runs also when the constructor returned early; the locale put back is then the one already
// compared as equal.
FileDialogLanguage::~FileDialogLanguage() {
    QLocale::setDefault(previous_);
}

namespace {

std::optional<FileDialogAnswer> runDialog(QWidget* parent, const FileDialogSpec& spec,
                                          QFileDialog::AcceptMode mode, bool multiple) {
    QFileDialog dlg(parent);
    // Comes before prepareFileDialog() because Qt wants DontUseNativeDialog set before other
    // dialog properties. Declared after `dlg`, it is destroyed first, but it still covers the
    // whole of exec().
    const FileDialogLanguage language(dlg);
    prepareFileDialog(dlg, spec, mode, multiple);
    const QStringList filters = dlg.nameFilters();
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    // The second filter has position 1 and is answered as 2. A filter not found in the list gives
    // -1 + 1 = 0, which callers can tell from a real choice.
    return FileDialogAnswer{dlg.selectedFiles(),
                            int(filters.indexOf(dlg.selectedNameFilter())) + 1};
}

} // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

std::optional<FileDialogAnswer>
QtPlatform::openFileDialog(QWidget* parent, const FileDialogSpec& spec, bool multiple) {
    return runDialog(parent, spec, QFileDialog::AcceptOpen, multiple);
}

std::optional<FileDialogAnswer> QtPlatform::saveFileDialog(QWidget* parent,
                                                           const FileDialogSpec& spec) {
    return runDialog(parent, spec, QFileDialog::AcceptSave, false);
}

// Colours beyond the dialog's custom slots replace the end of its basic palette. With 20 colours
// and 16 slots, say, colours 16 to 19 would go to basic places 44 to 47, the last of the 48.
void installCustomColors() {
    const auto colours = customColors();
    const int customSlots = QColorDialog::customCount();
    constexpr int kBasicColours = 48;
    for (int i = 0; i < kCustomColorCount; ++i) {
        const QColor colour = rgbColor(colours[size_t(i)]);
        if (i < customSlots)
            QColorDialog::setCustomColor(i, colour);
        else
            QColorDialog::setStandardColor(kBasicColours - kCustomColorCount + i, colour);
    }
}

std::optional<TColor> QtPlatform::colorDialog(QWidget* parent, TColor initial) {
    // Qt keeps the custom colours for the whole process, so installing them again would overwrite
    // those the user has defined in the dialog since.
    if (!customColorsInstalled_) {
        installCustomColors();
        customColorsInstalled_ = true;
    }
    const QColor c = QColorDialog::getColor(resolveColor(initial, Qt::white), parent);
    if (!c.isValid())
        return std::nullopt;
    return fromQColor(c);
}

std::optional<FontProps> QtPlatform::fontDialog(QWidget* parent, const FontProps& initial) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, fontFromProps(initial), parent);
    if (!ok)
        return std::nullopt;
    // Starts from `initial` so that properties the dialog does not offer keep their values.
    FontProps out = initial;
    out.Name = f.family();
    // A font sized in points reports a pixel size of -1; QFontInfo then gives the size really
    // used. The height is stored negative: 16 pixels become -16.
    const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    out.Height = -px;
    out.Style = (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
                (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0);
    return out;
}

// The dialog writes the user's choices straight into `printer`, so nothing is copied back here.
bool QtPlatform::printerSetupDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

void QtPlatform::clipboardSetImage(const QImage& image) {
    QApplication::clipboard()->setImage(image);
}

bool QtPlatform::clipboardHasImage() {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    return m && m->hasImage();
}

QImage QtPlatform::clipboardImage() {
    return QApplication::clipboard()->image();
}

bool QtPlatform::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

QString QtPlatform::dataFolder() {
    return standardDataFolder();
}

// The leading :: is needed: without it the name would find this member again and the call would
// never end.
QString QtPlatform::standardDataFolder() {
    return ::standardDataFolder();
}

QString QtPlatform::newGuid() {
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

// Wall-clock time, which can jump when the system clock is set.
qint64 QtPlatform::nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

QPoint QtPlatform::cursorPos() {
    return QCursor::pos();
}

// The reference is valid until renewPrinter() replaces the object; ask again after that call.
QPrinter& QtPlatform::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtPlatform::renewPrinter() {
    // The old printer is destroyed only after its settings have been read. Before the first
    // printer() call there is nothing to renew.
    if (printer_)
        printer_ = printerLike(*printer_);
}

std::unique_ptr<QPrinter> printerLike(const QPrinter& printer) {
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Naming a printer also changes the output format in Qt, and an empty name would select PDF,
    // so an empty one is skipped and the format is copied afterwards.
    if (!printer.printerName().isEmpty())
        fresh->setPrinterName(printer.printerName());
    fresh->setOutputFormat(printer.outputFormat());
    fresh->setOutputFileName(printer.outputFileName());
    fresh->setResolution(printer.resolution());
    fresh->setPageLayout(printer.pageLayout());
    fresh->setFullPage(printer.fullPage());
    fresh->setColorMode(printer.colorMode());
    fresh->setCopyCount(printer.copyCount());
    fresh->setCollateCopies(printer.collateCopies());
    fresh->setDuplex(printer.duplex());
    fresh->setDocName(printer.docName());
    return fresh;
}
