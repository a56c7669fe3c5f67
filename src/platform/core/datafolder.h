#pragma once
// Where this user's settings and data of the program live, before any window exists: the
// program reads its language there before it decides what to load.
#include <QString>

// "Quillora_QR" in the user's data folder (XDG_DATA_HOME, by default ~/.local/share).
QString standardDataFolder();
