#pragma once
// The sheet's own parameters: size and orientation (carried by the edge splitters), margins and
// trimming, background colour and picture, and the two toolbar panels that edit them.
#include "platform/core/tcolor.h"

#include <QSize>
#include <QString>

class Exsystem;
class QDoubleSpinBox;
class QGroupBox;
class QWidget;
struct ContentBox;
struct SheetMargins;

class Sheet {
  public:
    explicit Sheet(Exsystem& x);
    void SheetCommand(int code, const QString& text = {});

    // Set while the spin edits are written by the program; their change events do nothing then.
    bool SheetFieldsUpdating = false;

    // The sheet colour as the project file stores it (0x00BBGGRR or a system colour).
    TColor sheetColor() const { return color_; }
    void setSheetColor(TColor colour);

    // Elements of the project, every kind, hidden ones included, in stacking order.
    QList<QWidget*> elementControls() const;
    ContentBox contentBox() const;

    // Controls of the sheet panel GroupBox9 and the margin panel GroupBox10 of the main window.
    QGroupBox* GroupBox15 = nullptr;          // "Ширина(см)"
    QGroupBox* GroupBox16 = nullptr;          // "Высота(см)"
    QDoubleSpinBox* FloatSpinEdit1 = nullptr; // sheet width, cm
    QDoubleSpinBox* FloatSpinEdit2 = nullptr; // sheet height, cm
    QDoubleSpinBox* FloatSpinEdit3 = nullptr; // left margin
    QDoubleSpinBox* FloatSpinEdit5 = nullptr; // top margin
    QDoubleSpinBox* FloatSpinEdit6 = nullptr; // bottom margin
    QDoubleSpinBox* FloatSpinEdit4 = nullptr; // right margin

    // The count of elements outside the sheet follows a change of the elements while it shows.
    void refreshOutsideCount() {
        if (outsideReported_ > 0)
            reportElementsOutside(false);
    }

  private:
    void buildPanels();
    void buildStandardSizeMenu();
    void refreshFields();
    void openPanels();
    void applySizeFields();
    void exchangeSizeFields();
    void backgroundColour();
    void backgroundFromFile();
    void backgroundFromClipboard();
    void defaultBackground();
    void applyMargins(bool trimming);
    void sizeFromCaption(const QString& caption);
    void setField(QDoubleSpinBox* field, int pixels);
    void reportElementsOutside(bool shrank);

    Exsystem& x_;
    TColor color_ = clWhite;
    QSize shownSize_;         // the size the fields last showed
    int outsideReported_ = 0; // the count last written to the status bar
};
