#pragma once
#include "platform/platform.h"

#include <QFileDialog>
#include <QLocale>
#include <memory>

// Sets up Qt's file dialog for `spec`: caption, filters, suffix, file name and mode.
void prepareFileDialog(QFileDialog& dlg, const FileDialogSpec& spec, QFileDialog::AcceptMode mode,
                       bool multiple);

// While it lives, a file dialog speaks the interface's language where that differs from the
// system's: the desktop's own dialog speaks the system's language, so Qt's dialog (translated
// with the interface) is used instead; and the default locale takes the interface's language,
// which names the file types ("Папка", not "Folder"). Numbers and dates keep the locale's
// conventions; the previous default locale comes back at the end.
class FileDialogLanguage {
  public:
    explicit FileDialogLanguage(QFileDialog& dlg);
    ~FileDialogLanguage();
    FileDialogLanguage(const FileDialogLanguage&) = delete;
    FileDialogLanguage& operator=(const FileDialogLanguage&) = delete;

  private:
    QLocale previous_;
};

// Gives Qt's colour dialog the main window's twenty custom colours (customColors()). Qt's dialog
// has sixteen custom slots: the first sixteen colours fill them and the last four take the last
// four places of the basic colours, so that all twenty can be picked.
void installCustomColors();

// The real platform: Qt's dialogs, the system clipboard, QDesktopServices and the user's folders.
class QtPlatform : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;

    std::optional<FileDialogAnswer> openFileDialog(QWidget* parent, const FileDialogSpec& spec,
                                                   bool multiple) override;
    std::optional<FileDialogAnswer> saveFileDialog(QWidget* parent,
                                                   const FileDialogSpec& spec) override;
    std::optional<TColor> colorDialog(QWidget* parent, TColor initial) override;
    std::optional<FontProps> fontDialog(QWidget* parent, const FontProps& initial) override;
    bool printerSetupDialog(QWidget* parent, QPrinter& printer) override;
    void clipboardSetImage(const QImage& image) override;
    bool clipboardHasImage() override;
    QImage clipboardImage() override;
    bool openUrl(const QUrl& url) override;
    QString dataFolder() override;
    // The per-user data folder of the program; also read before the application object exists.
    static QString standardDataFolder();
    QString newGuid() override;
    qint64 nowMs() override;
    QPoint cursorPos() override;
    QPrinter& printer() override;
    void renewPrinter() override;

  private:
    std::unique_ptr<QPrinter> printer_;
    bool customColorsInstalled_ = false; // once: colours the user adds later stay
};
