/*
 * Answers the program's platform calls from what a test has queued or set, and records requests
 * for the test to inspect. The open and save file dialogs share one queue, so answers must be
 * pushed in the order the dialogs will appear. Data folder and printed output default to places
 * under the test's temporary folder.
 */
#include "support/fakeplatform.h"

FakePlatform::FakePlatform() = default;
FakePlatform::~FakePlatform() = default;

void FakePlatform::answerFile(const QString& fileName, int filterIndex) {
    fileAnswers.push_back(FileDialogAnswer{QStringList{fileName}, filterIndex});
}

std::optional<FileDialogAnswer> FakePlatform::nextFile(const FileDialogSpec& spec) {
    // Recorded before the queue is looked at, so cancelled dialogs are listed too.
    fileRequests.push_back(spec);
    if (fileAnswers.empty())
        return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<FileDialogAnswer> FakePlatform::openFileDialog(QWidget*, const FileDialogSpec& spec,
                                                             bool) {
    return nextFile(spec);
}

std::optional<FileDialogAnswer> FakePlatform::saveFileDialog(QWidget*, const FileDialogSpec& spec) {
    return nextFile(spec);
}

std::optional<TColor> FakePlatform::colorDialog(QWidget*, TColor initial) {
    colorRequests.push_back(initial);
    if (colorAnswers.empty())
        return std::nullopt;
    auto answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

std::optional<FontProps> FakePlatform::fontDialog(QWidget*, const FontProps&) {
    if (fontAnswers.empty())
        return std::nullopt;
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

bool FakePlatform::printerSetupDialog(QWidget*, QPrinter& printer) {
    if (printerSetupAnswers.empty())
        return false;
    const bool answer = printerSetupAnswers.front();
    printerSetupAnswers.pop_front();
    // The choice touches the printer only when the scripted answer confirms the dialog.
    if (answer && printerSetupChoice)
        printerSetupChoice(printer);
    return answer;
}

bool FakePlatform::openUrl(const QUrl& url) {
    openedUrls.push_back(url);
    return true;
}

QString FakePlatform::dataFolder() {
    return dataPath.isEmpty() ? dir_.filePath(QStringLiteral("data/Quillora_QR")) : dataPath;
}

int FaultyFileWriter::injectedError(const QString& path, WriteStep step) const {
    if (step == WriteStep::Open)
        started << path;
    // Zero means no fault. The emptiness test is needed because every path contains an empty
    // string. With failAt at Commit, a matching path passes Open, Write and Flush with 0 and gets
    // `error` at Commit.
    return !failWhere.isEmpty() && path.contains(failWhere) && step == failAt ? error : 0;
}

QString FakePlatform::newGuid() {
    // Counter as 32 zero-padded uppercase hex digits: the first call ends in 01, the tenth in 0A.
    return QStringLiteral("%1").arg(++guidCounter, 32, 16, QLatin1Char('0')).toUpper();
}

QPrinter& FakePlatform::printer() {
    // Created on first use and set to write a PDF file.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(dir_.filePath(QStringLiteral("printed.pdf")));
    }
    return *printer_;
}

// The call is counted even when no printer exists yet. Replacing the printer ends the old object,
// so a reference taken from printer() earlier must not be used afterwards.
void FakePlatform::renewPrinter() {
    ++printersRenewed;
    if (printer_)
        printer_ = printerLike(*printer_);
}
