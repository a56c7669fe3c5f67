#pragma once
// The pictures of the tool buttons, menu items and tree nodes, known by index. Element kinds
// draw their own icon from the kind itself (a text "T", the shape's figure, a small symbol), fill
// patterns and outline styles show themselves, standard-size items show a sheet or a card;
// standard actions take the desktop theme's icon with a drawn fallback.
#include <QIcon>

QIcon imageListIcon(int index);
// The picture of a command: its index names a standard action first (the same index may be an
// element kind in the tree: 129 prints as a command and is a link QR code as a kind).
QIcon actionIcon(int index);
// Whether the index has a picture of its own (drawn from what it means or a themed standard
// icon); any other index gets a plain sheet picture.
bool imageListHasPicture(int index);
