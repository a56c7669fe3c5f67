#pragma once
class QLabel;
class TForm2;

// Builds the QR parameter panel GroupBox12 of the auxiliary window with its three track bars at
// the standard parameters, the line that tells whether the element's symbol reads, and its "Ok"
// button, and adds it to the window's stack. Returns that line.
QLabel* buildQrParameterPanel(TForm2& f2);
