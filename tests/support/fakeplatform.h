#pragma once
// A scripted platform for tests: each dialog answers from a queue (an empty queue cancels),
// the clipboard is a member, opened addresses are recorded, and the data folder is a
// temporary folder of the test.
#include "platform/platform.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <cerrno>
#include <deque>
#include <functional>
#include <memory>

// A file writer that fails as a full disk does: every write whose path contains `failWhere`
// fails at step `failAt` with the system error `error`, through the program's own write path.
// Nothing fails while `failWhere` is empty.
class FaultyFileWriter : public FileWriter {
  public:
    QString failWhere;
    WriteStep failAt = WriteStep::Write;
    int error = ENOSPC;
    // Every path a write was started for, oldest first.
    mutable QStringList started;

  protected:
    int injectedError(const QString& path, WriteStep step) const override;
};

class FakePlatform : public Platform {
  public:
    FakePlatform();
    ~FakePlatform() override;

    std::deque<std::optional<FileDialogAnswer>> fileAnswers;
    std::deque<std::optional<TColor>> colorAnswers;
    std::deque<std::optional<FontProps>> fontAnswers;
    std::deque<bool> printerSetupAnswers;
    // What a confirmed printer setup dialog changes on the printer (a printer or a file chosen).
    std::function<void(QPrinter&)> printerSetupChoice;
    int printersRenewed = 0;
    // What the dialogs were asked, newest last.
    std::vector<FileDialogSpec> fileRequests;
    std::vector<TColor> colorRequests;

    // Scripts the next file dialog to choose `fileName` (filter entry `filterIndex`).
    void answerFile(const QString& fileName, int filterIndex = 1);
    void cancelFile() { fileAnswers.push_back(std::nullopt); }

    QImage clipboard;
    std::vector<QUrl> openedUrls;
    QPoint cursor{0, 0};
    qint64 clock = 1'000'000;
    int guidCounter = 0;

    std::optional<FileDialogAnswer> openFileDialog(QWidget*, const FileDialogSpec& spec,
                                                   bool) override;
    std::optional<FileDialogAnswer> saveFileDialog(QWidget*, const FileDialogSpec& spec) override;
    std::optional<TColor> colorDialog(QWidget*, TColor initial) override;
    std::optional<FontProps> fontDialog(QWidget*, const FontProps& initial) override;
    bool printerSetupDialog(QWidget*, QPrinter&) override;
    void clipboardSetImage(const QImage& image) override { clipboard = image; }
    bool clipboardHasImage() override { return !clipboard.isNull(); }
    QImage clipboardImage() override { return clipboard; }
    bool openUrl(const QUrl& url) override;
    QString dataFolder() override;
    QString newGuid() override;
    qint64 nowMs() override { return clock; }
    QPoint cursorPos() override { return cursor; }
    QPrinter& printer() override;
    void renewPrinter() override;

    const FileWriter& fileWriter() override { return writer; }
    FaultyFileWriter writer;
    // When set, the data folder is here (for a data folder on a small disk of a test).
    QString dataPath;

    QString tempPath(const QString& name) const { return dir_.filePath(name); }

  private:
    std::optional<FileDialogAnswer> nextFile(const FileDialogSpec& spec);
    QTemporaryDir dir_;
    std::unique_ptr<QPrinter> printer_;
};
