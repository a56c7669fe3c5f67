#include "storage/history.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/frame.h"
#include "document/tree.h"
#include "sheet/core/sheetunits.h"

#include <QTreeWidget>

void History::CheckpointCommand(int code) {
    switch (code) {
    case 0: markModified(); break;
    case 9: markClean(); break;
    case 10: showSelection(); break;
    default: break;
    }
}

void History::markModified() {
    ModifiedFlag = true;
    CheckpointPending = true;
    x_.f1.setStatusText(1, QStringLiteral("*"));
}

void History::markClean() {
    ModifiedFlag = false;
    CheckpointPending = false;
    x_.f1.setStatusText(1, QString());
}

// Panel 3: the selected node's text; panel 4: the frame's size in centimetres.
void History::showSelection() {
    const QTreeWidgetItem* node = x_.f1.TreeView1->currentItem();
    x_.f1.setStatusText(3, node ? node->text(0) : QString());
    const QSize frame = x_.frame().frameSize();
    x_.f1.setStatusText(4, SheetSizeText(frame.width(), frame.height()));
}
