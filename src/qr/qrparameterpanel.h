#pragma once
class TForm2;

// Builds the QR parameter panel GroupBox12 of the auxiliary window with its three track bars at
// the standard parameters and its "Ok" button, and adds it to the window's stack.
void buildQrParameterPanel(TForm2& f2);
