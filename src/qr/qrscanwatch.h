#pragma once
// The live scan check of one QR element: every redraw of the element (a new symbol after a
// keystroke, a new size, a move, a repaint of what shows through it) asks for a check; after a
// short pause without further redraws the element as it stands is copied on the interface thread
// and checked on a worker thread. At most one check runs at a time; a redraw after a check began
// makes its result stale, and a stale result is never shown.
#include "qr/core/scanrules.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

class QrScanWatch : public QObject {
  public:
    using Check = std::function<ScanVerdict()>;
    // `snapshot` runs on the interface thread when a check is due: it copies what the check needs
    // and returns the work for the worker, or nothing when there is nothing to check.
    // `publish` shows a verdict (nothing: clear it); it runs on the interface thread.
    QrScanWatch(std::function<Check()> snapshot,
                std::function<void(const std::optional<ScanVerdict>&)> publish);
    // Waits for a running check: its work must not outlive the application.
    ~QrScanWatch() override;

    // The element whose redraws ask for a check; nullptr watches nothing.
    void watch(QWidget* element);
    // Asks for a check after the pause (the element changed in a way no event tells).
    void redrawn();
    // Milliseconds without redraws before a check starts.
    void setPause(int ms) { pause_.setInterval(ms); }
    // Whether a check is due, or running or done without its result taken yet.
    bool pending() const { return pause_.isActive() || checking_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void start();
    void finished();

    std::function<Check()> snapshot_;
    std::function<void(const std::optional<ScanVerdict>&)> publish_;
    QPointer<QWidget> element_;
    QTimer pause_;
    QFutureWatcher<ScanVerdict> worker_;
    quint64 requested_ = 0; // redraws so far
    quint64 running_ = 0;   // the redraw count the running check started from
    bool again_ = false;    // the pause ended while a check was running
    bool checking_ = false; // a check was started and its result not taken yet
};
