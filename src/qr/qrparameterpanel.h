#pragma once
class QLabel;
class QWidget;
class TForm2;

// Builds the QR parameter panel GroupBox12 of the auxiliary window with its three track bars at
// the standard parameters, the line that tells whether the element's symbol reads, and its "Ok"
// button, and adds it to the window's stack. Returns that line.
QLabel* buildQrParameterPanel(TForm2& f2);

// Puts the auxiliary window with the panel at the top right corner of `workArea` (the sheet's
// area of the main window), so that it covers neither the menu bar nor the editing band above it,
// where the element's fields are.
void placeQrParameterWindow(TForm2& f2, const QWidget& workArea);
