// The live scan check of the selected QR element: the verdict line of the parameter panel and of
// the status bar, and what a check copies of the sheet before it runs on a worker thread.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "qr/qrkind.h"
#include "qr/qrscanwatch.h"
#include "qr/tqrimage.h"
#include "sheet/core/sheetscan.h"
#include "sheet/scanscene.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>

namespace {

// Leaving the QR tool box (another element or none selected) ends the live check.
class HideWatch : public QObject {
  public:
    explicit HideWatch(std::function<void()> onHide) : onHide_(std::move(onHide)) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide)
            onHide_();
        return false;
    }

  private:
    std::function<void()> onHide_;
};

} // namespace

void QrKind::buildScanDisplay() {
    TForm1& f = x_.f1;
    scanStatusLine_ = new QLabel(f.StatusBar1);
    scanStatusLine_->setObjectName(QStringLiteral("StatusPanelScan"));
    scanStatusLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f.StatusBar1->addWidget(scanStatusLine_, 1);
    scan_ = std::make_unique<QrScanWatch>([this] { return scanSnapshot(); },
                                          [this](const auto& v) { showScanVerdict(v); });
    // The verdict and a drawing problem speak of the selected element: they go with it.
    toolBoxWatch_ = std::make_unique<HideWatch>([this] {
        scan_->watch(nullptr);
        clearProblem();
    });
    f.GroupBox11->installEventFilter(toolBoxWatch_.get());
}

// Runs when a check is due: the element as it stands on the sheet, with what lies under it and
// what covers it, checked as the sheet check checks it (for pictures and for print), so the two
// never disagree. Nothing to check for a hidden element or a symbol that was not drawn.
std::function<ScanVerdict()> QrKind::scanSnapshot() {
    Tqrimage* qr = current();
    if (!qr || qr->isHidden() || !LastProblem.isEmpty())
        return {};
    ScanScene s = scanSceneOf(x_);
    const qsizetype index = indexOfControl(s, qr);
    if (index < 0)
        return {};
    prepareSceneForWorkers(s.scene);
    return [scene = std::move(s.scene), names = std::move(s.names), index] {
        return scanElementForOutputs(scene, size_t(index), names);
    };
}

void QrKind::showScanVerdict(const std::optional<ScanVerdict>& verdict) {
    // A payload that could not be drawn: the panel says why, as the hint box and the problem
    // panel of the status bar already do.
    const bool problem = current() && !LastProblem.isEmpty();
    const QString text = problem   ? QStringLiteral("⚠ ") + LastProblem
                         : verdict ? scanVerdictText(*verdict)
                                   : QString();
    const bool readable = verdict && verdict->readable && !problem;
    const QString style =
        readable ? QStringLiteral("color: #006400;") : QStringLiteral("color: #b00000;");
    scanPanelLine_->setText(text);
    scanPanelLine_->setStyleSheet(style);
    scanStatusLine_->setText(problem ? QString() : text);
    scanStatusLine_->setToolTip(problem ? QString() : text);
    scanStatusLine_->setStyleSheet(style);
}
