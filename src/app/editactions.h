#pragma once
// The standard edit actions: they act on the focused text control, whatever it is.
enum class EditOp { Cut, Copy, Paste, SelectAll, Undo, Delete };

void editFocusedText(EditOp op);
