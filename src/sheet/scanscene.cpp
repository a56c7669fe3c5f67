/*
 * Takes a snapshot of the sheet in which one index finds an element, its widget and its tree text,
 * and finds that index again from a widget.
 */
#include "sheet/scanscene.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "sheet/output.h"
#include "sheet/sheet.h"

#include <QHash>
#include <QTreeWidgetItem>

ScanScene scanSceneOf(Exsystem& x) {
    ScanScene s;
    s.scene = x.output().sheetScene();
    QHash<const QWidget*, QString> nodeTexts;
    for (const QTreeWidgetItem* node : nodesInOrder(x.f1.TreeView1))
        if (const QWidget* control = nodeControl(node))
            nodeTexts.insert(control, node->text(0));
    // The same controls, in the same order, as the scene's elements.
    for (QWidget* control : x.sheet().elementControls()) {
        // The scene holds graphic controls alone; letting another widget in would shift each later
        // name and control off its element.
        if (!qobject_cast<TGraphicControl*>(control))
            continue;
        s.controls.emplace_back(control);
        // A control without a tree node gets an empty name.
        s.names.push_back(nodeTexts.value(control));
    }
    Q_ASSERT(s.controls.size() == s.scene.Elements.size());
    return s;
}

qsizetype indexOfControl(const ScanScene& s, const QWidget* control) {
    for (size_t i = 0; i < s.controls.size(); ++i)
        if (s.controls[i] == control)
            return qsizetype(i);
    return -1;
}
