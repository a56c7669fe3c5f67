#include "storage/history.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/frame.h"
#include "document/tree.h"
#include "platform/platform.h"
#include "qr/qrkind.h"
#include "qr/qrscanwatch.h"
#include "sheet/sheet.h"
#include "sheet/core/sheetunits.h"
#include "storage/core/exitonsignal.h"
#include "storage/storage.h"

#include <QDir>
#include <QTimer>
#include <QTreeWidget>

History::History(Exsystem& x) : x_(x), afterChange_(std::make_unique<QTimer>()) {
    afterChange_->setSingleShot(true);
    afterChange_->setInterval(0);
    afterChange_->callOnTimeout([this] { refreshAfterChange(); });
}

History::~History() = default;

void History::CheckpointCommand(int code) {
    if (HistoryBusy)
        return;
    switch (code) {
    case 0: markModified(); break;
    case 1: commit(); break;
    case 2: readCheckpoint(-1); break;
    case 3: readCheckpoint(+1); break;
    case 9: markClean(); break;
    case 10: showSelection(); break;
    default: break;
    }
}

QString History::checkpointRoot() const {
    return QDir(x_.platform.dataFolder()).filePath(QStringLiteral("chk_files"));
}

void History::removeAbandonedCheckpoints() {
    storage::CheckpointFolder::removeAbandoned(checkpointRoot());
}

QString History::checkpointPath(int number) const {
    return folder_ ? folder_->filePath(number) : QString();
}

void History::markModified() {
    ModifiedFlag = true;
    CheckpointPending = true;
    x_.f1.setStatusText(1, QStringLiteral("*"));
    showSheetOnly();
    afterChange_->start();
}

void History::markClean() {
    ModifiedFlag = false;
    CheckpointPending = false;
    x_.f1.setStatusText(1, QString());
    showSheetOnly();
    afterChange_->start();
}

// What the status bar says about the whole sheet follows every change once it is done (a change
// is announced before it is made): the count of elements outside the sheet, and the live scan
// verdict, which elements around the QR code and the sheet itself can change as well.
void History::refreshAfterChange() {
    x_.sheet().refreshOutsideCount();
    x_.qr().scanWatch().redrawn();
}

// Panel 2: the sheet size; panels 3 and 4 emptied.
void History::showSheetOnly() {
    const QSize sheet = x_.f1.sheetSize();
    x_.f1.setStatusText(2, SheetSizeText(sheet.width(), sheet.height()));
    x_.f1.setStatusText(3, QString());
    x_.f1.setStatusText(4, QString());
}

// Panel 3: the selected node's text; panel 4: the frame's size in centimetres.
void History::showSelection() {
    const QTreeWidgetItem* node = x_.f1.TreeView1->currentItem();
    x_.f1.setStatusText(3, node ? node->text(0) : QString());
    const QSize frame = x_.frame().frameSize();
    x_.f1.setStatusText(4, SheetSizeText(frame.width(), frame.height()));
}

// Writes the pending change as the next numbered checkpoint; any redo beyond it is lost.
void History::commit() {
    if (!CheckpointPending)
        return;
    CheckpointPending = false;
    TopCheckpoint = CurrentCheckpoint + 1;
    CurrentCheckpoint = TopCheckpoint;
    if (!folder_) {
        folder_ = std::make_unique<storage::CheckpointFolder>(checkpointRoot());
        // A termination request then ends the event loop, and the folder goes with the editor.
        exitEventLoopOnTerminationSignals();
    }
    if (const QString error = folder_->prepare(); !error.isEmpty()) {
        x_.ServiceCommand(21, error);
        return;
    }
    Tree& t = x_.tree();
    QTreeWidgetItem* remembered = t.selectedNode();
    t.selectNode(t.projectNode());
    Committing = true;
    x_.StorageCommand(11, folder_->filePath(CurrentCheckpoint));
    Committing = false;
    t.selectNode(remembered);
}

// Undo (step -1) and redo (+1): the project is replaced by the neighbouring checkpoint; every
// checkpoint call made while it is read does nothing. A change not committed yet becomes a
// checkpoint first, so undo steps back from it and redo brings it back instead of losing it.
// The project on screen is then no longer the one saved (undo after a save steps behind the
// file), so it is marked modified: closing, New and Open ask before they discard it.
void History::readCheckpoint(int step) {
    commit();
    if (step < 0 ? CurrentCheckpoint <= 1 : CurrentCheckpoint == TopCheckpoint)
        return;
    HistoryBusy = true;
    CurrentCheckpoint += step;
    x_.StorageCommand(12, checkpointPath(CurrentCheckpoint));
    CheckpointPending = false;
    HistoryBusy = false;
    if (x_.storage().LastSucceeded) {
        ModifiedFlag = true;
        x_.f1.setStatusText(1, QStringLiteral("*"));
    }
    afterChange_->start();
}
