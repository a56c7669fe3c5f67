#pragma once
// The About panel of the auxiliary window: a picture, the product name, a read-only text with
// the description and the version, and an "Ok" button.
#include <QStringList>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TForm2;

struct AboutPanel {
    QGroupBox* GroupBox18 = nullptr;
    QLabel* Image11 = nullptr;
    QLabel* Label4 = nullptr;        // "Quillora_QR "
    QPlainTextEdit* Memo1 = nullptr; // the lines of aboutLines()
    QPushButton* BitBtn6 = nullptr;  // "Ok": the shared handler of the window's "Ok" buttons
};

// The text of the panel, line by line; the version line carries the program's version.
QStringList aboutLines();
// Builds the panel and adds it to the window's stack; the window owns it.
AboutPanel buildAboutPanel(TForm2& form);
