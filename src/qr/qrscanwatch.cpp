/*
 * Checks a watched widget on a worker thread once its changes have paused. Each redraw restarts a
 * single-shot timer; when it runs out, start takes a snapshot and hands it to the worker, and
 * finished publishes the verdict. At most one check runs at a time.
 */
#include "qr/qrscanwatch.h"

#include <QEvent>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// Long enough that a typist's next key comes first, short enough that the verdict follows the
// last key within a third of a second.
constexpr int kPauseMs = 120;
} // namespace

QrScanWatch::QrScanWatch(std::function<Check()> snapshot,
                         std::function<void(const std::optional<ScanVerdict>&)> publish)
    : snapshot_(std::move(snapshot)), publish_(std::move(publish)) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, [this] { start(); });
    connect(&worker_, &QFutureWatcher<ScanVerdict>::finished, this, [this] { finished(); });
}

QrScanWatch::~QrScanWatch() {
    // Disconnected first, so that the check being waited for can no longer publish.
    worker_.disconnect(this);
    worker_.waitForFinished();
}

void QrScanWatch::watch(QWidget* element) {
    if (element_ == element)
        return;
    if (element_)
        element_->removeEventFilter(this);
    element_ = element;
    if (element_)
        element_->installEventFilter(this);
    redrawn();
}

void QrScanWatch::redrawn() {
    ++requested_;
    pause_.start();
}

bool QrScanWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == element_) {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide: redrawn(); break;
        default: break;
        }
    }
    return false;
}

void QrScanWatch::start() {
    if (checking_) {
        // Remembered here and started by finished, since a second check must not overlap the
        // running one.
        again_ = true;
        return;
    }
    again_ = false;
    Check check = element_ ? snapshot_() : Check();
    if (!check) {
        publish_(std::nullopt);
        return;
    }
    running_ = requested_;
    checking_ = true;
    worker_.setFuture(QtConcurrent::run(std::move(check)));
}

void QrScanWatch::finished() {
    checking_ = false;
    // A verdict is dropped when a redraw came during its check: with running_ 4 and requested_ 5
    // it describes an outdated state.
    if (running_ == requested_)
        publish_(worker_.result());
    if (again_)
        start();
}
