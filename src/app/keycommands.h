#pragma once
// The keyboard habits of the main window. Text fields keep their own keys: Ctrl+Z, Ctrl+Y,
// Ctrl+Shift+Z and Delete act on the focused text field when there is one, and on the project
// otherwise.
class Exsystem;

// Ctrl+Z: undo typing in the focused text field, or the last project change.
void undoKey(Exsystem& x);
// Ctrl+Y, Ctrl+Shift+Z: redo in the focused text field, or the next project change.
void redoKey(Exsystem& x);
// Delete: delete in the focused text field, or the selected element while the sheet or the
// tree has the focus.
void deleteKey(Exsystem& x);
// Escape: cancel a pending placement, or close the auxiliary window.
void escapeKey(Exsystem& x);
// Arrow keys on the sheet: the selected element or group moves by (dx, dy) pixels. Returns
// whether something was selected to move.
bool arrowKey(Exsystem& x, int dx, int dy);
