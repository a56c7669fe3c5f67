#pragma once
// The output panel ("Вывод готового проекта") and the print panel ("Вывод готового проекта на
// печать") of the auxiliary window. Their buttons carry actions of the main window.
class QAction;
class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QToolBar;
class QToolButton;
class PreviewImage;
class TForm1;
class TForm2;
class TImage;
class TShape;
class QWidget;

struct OutputPanel {
    QGroupBox* GroupBox1 = nullptr;
    QToolBar* ToolBar4 = nullptr;
    QToolButton* ToolButton28 = nullptr; // "На печать"
    QToolButton* ToolButton1 = nullptr;  // "В буфер"
    QToolButton* ToolButton2 = nullptr;  // "В файл"
    QToolButton* ToolButton4 = nullptr;  // "В html"
    QToolButton* ToolButton97 = nullptr; // "Проверка": checks the sheet's QR codes
    // Resolution of picture files: 76 dpi (the sheet's own pixels), 150, 300, 600; item data is
    // the resolution in dots per inch.
    QComboBox* PictureResolution = nullptr;
    PreviewImage* Image3 = nullptr; // the output picture, centred and scaled
};

class QVBoxLayout;

struct PrintPanel {
    QGroupBox* GroupBox2 = nullptr;
    QToolBar* ToolBar5 = nullptr;
    QGroupBox* RadioGroup1 = nullptr; // "Ориентация листа принтера"
    QButtonGroup* RadioGroup1Items = nullptr;
    QToolButton* ToolButton29 = nullptr; // "Печать"
    QToolButton* ToolButton6 = nullptr;  // "Принтер"
    QToolButton* ToolButton5 = nullptr;  // "Отмена"
    QAction* SavePdfAction = nullptr; // "Сохранить в PDF…": the printed page as a PDF file
    QToolButton* SavePdfButton = nullptr;
    QGroupBox* RadioGroup2 = nullptr; // "Заполнение страницы": the fill mode, or a label product
    QVBoxLayout* LeftColumn = nullptr; // the fill mode, the label product and the margins
    QButtonGroup* RadioGroup2Items = nullptr;
    QGroupBox* GroupBox6 = nullptr;           // "Поля отступа (см)"
    QDoubleSpinBox* FloatSpinEdit3 = nullptr; // top margin
    QDoubleSpinBox* FloatSpinEdit5 = nullptr; // left margin
    QDoubleSpinBox* FloatSpinEdit6 = nullptr; // right margin
    QDoubleSpinBox* FloatSpinEdit7 = nullptr; // bottom margin
    QGroupBox* GroupBox4 = nullptr;           // "Образец печати"
    TShape* Shape1 = nullptr;                 // the printer page
    TShape* Shape2 = nullptr;                 // the area inside the margins
    TImage* Image4 = nullptr;                 // the sheet as it will print
};

OutputPanel buildOutputPanel(TForm1& f1, TForm2& f2);
// The row "Разрешение рисунка:" with the resolutions of picture files (76 dpi first), added to
// `column` of `panel`; the data panel offers the same choice for its pictures one per row.
QComboBox* resolutionChoice(QWidget* panel, QBoxLayout* column);
PrintPanel buildPrintPanel(TForm1& f1, TForm2& f2);
