#pragma once
// The standard edit actions: they act on the focused text control, whatever it is.
enum class EditOp { Cut, Copy, Paste, SelectAll, Undo, Redo, Delete };

// Applies `op` to the focused text control; returns false, doing nothing, when the focus is not
// in a text control.
bool editFocusedText(EditOp op);
