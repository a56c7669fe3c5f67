#pragma once
// Everything the editor asks of the outside world, behind one interface: the program uses
// QtPlatform, the tests a scripted fake that answers dialogs and records what was opened.
#include "platform/core/controlprops.h"
#include "platform/core/filewriter.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

struct FileDialogSpec {
    QString caption;
    QString filter;        // "Text (*.txt)|*.txt|All |*.*" as the command table writes it
    QString defaultSuffix; // without the dot
    QString fileName;      // proposed name
    int filterIndex = 1;   // 1-based, as chosen or proposed
};

struct FileDialogAnswer {
    QStringList fileNames; // first one is the chosen file
    int filterIndex = 1;   // 1-based entry of the filter chosen by the user
};

class Platform {
  public:
    virtual ~Platform() = default;

    virtual std::optional<FileDialogAnswer>
    openFileDialog(QWidget* parent, const FileDialogSpec& spec, bool multiple = false) = 0;
    virtual std::optional<FileDialogAnswer> saveFileDialog(QWidget* parent,
                                                           const FileDialogSpec& spec) = 0;
    virtual std::optional<TColor> colorDialog(QWidget* parent, TColor initial) = 0;
    virtual std::optional<FontProps> fontDialog(QWidget* parent, const FontProps& initial) = 0;
    virtual bool printerSetupDialog(QWidget* parent, QPrinter& printer) = 0;

    virtual void clipboardSetImage(const QImage& image) = 0;
    virtual bool clipboardHasImage() = 0;
    virtual QImage clipboardImage() = 0;

    // The desktop's "open this address or document".
    virtual bool openUrl(const QUrl& url) = 0;

    // Per-user data folder of the program (…/Quillora_QR), not created here.
    virtual QString dataFolder() = 0;
    virtual QString newGuid() = 0; // 32 upper-case hexadecimal digits
    virtual qint64 nowMs() = 0;
    virtual QPoint cursorPos() = 0;
    // The printer that print commands draw on; owned by the platform.
    virtual QPrinter& printer() = 0;
    // Where project files, checkpoints and output files are written; tests fail writes here.
    virtual const FileWriter& fileWriter() { return systemFileWriter(); }
    // Replaces the printer by a fresh one with the same settings (printer or file, paper,
    // orientation, resolution). A QPrinter whose job could not start stays marked as printing
    // and refuses every later job and setting; print commands call this after such a failure.
    virtual void renewPrinter() = 0;
};

// A new printer with the settings of `printer`.
std::unique_ptr<QPrinter> printerLike(const QPrinter& printer);

// Splits "Caption|*.a;*.b|Caption2|*.c" into the filter strings of a Qt file dialog.
QStringList qtNameFilters(const QString& filter);
