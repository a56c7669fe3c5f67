#pragma once
// The sheet as the scan checks see it: the scene the outputs draw, with the element controls and
// their names in the project tree side by side with its elements.
#include "sheet/core/sheetrender.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class Exsystem;

struct ScanScene {
    SheetScene scene;
    std::vector<QPointer<QWidget>> controls; // parallel to scene.Elements
    std::vector<QString> names;              // the node texts, parallel to scene.Elements
};

ScanScene scanSceneOf(Exsystem& x);
// Index of `control` among the scene's elements, or -1.
qsizetype indexOfControl(const ScanScene& s, const QWidget* control);
