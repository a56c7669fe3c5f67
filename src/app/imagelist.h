#pragma once
// The pictures of the tool buttons, menu items and tree nodes, known by index. Element kinds
// draw their own icon from the kind itself (a text "T", the shape's figure, a small symbol);
// standard actions take the desktop theme's icon with a drawn fallback.
#include <QIcon>

QIcon imageListIcon(int index);
// Pictures of the buttons of the auxiliary window's panels.
QIcon imageList2Icon(int index);
