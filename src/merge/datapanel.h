#pragma once
// The panel "Данные" of the main window: the data table of a merge (file, delimiter, encoding,
// sheet, columns, rows), the record navigator with the switch between the design and a record, and
// the merge outputs. A dock at the right of the main window, hidden until "Слияние с таблицей…".
class QCheckBox;
class QComboBox;
class QDockWidget;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;
class TForm1;

struct DataPanel {
    QDockWidget* Dock = nullptr;
    QLineEdit* FileEdit = nullptr;       // the data file, read only
    QToolButton* ChooseButton = nullptr; // "Выбрать…"
    QComboBox* DelimiterBox = nullptr;   // "Авто", ",", ";", "Табуляция"
    QComboBox* EncodingBox = nullptr;    // "Авто", "UTF-8", "Windows-1251"
    QComboBox* SheetBox = nullptr;       // the sheets of a spreadsheet, the first by default
    QLabel* ColumnsLabel = nullptr;      // "Столбцы: …"
    QLabel* RowsLabel = nullptr;         // "Строк: N"
    QLabel* WarningLabel = nullptr;      // unknown fields, a missing or unreadable file
    // Record navigator.
    QToolButton* FirstButton = nullptr;
    QToolButton* PreviousButton = nullptr;
    QSpinBox* RowSpin = nullptr;
    QToolButton* NextButton = nullptr;
    QToolButton* LastButton = nullptr;
    QCheckBox* RecordCheck = nullptr; // on: the sheet shows the record; off: the design
    QCheckBox* ShrinkCheck = nullptr; // the selected text's merged caption shrinks to its frame
    // "Картинки из колонок": picture elements showing each row's picture from a column.
    QListWidget* PicturesList = nullptr;       // "element ← column (fit)", one line per element
    QComboBox* PictureElementBox = nullptr;    // the design's picture elements, by title
    QComboBox* PictureColumnBox = nullptr;     // the table's columns
    QComboBox* PictureFitBox = nullptr;        // item = PictureFit
    QToolButton* PictureAddButton = nullptr;   // "Добавить": sets the element's column
    QToolButton* PictureRemoveButton = nullptr; // "Убрать": the chosen line
    // Outputs.
    QLineEdit* PatternEdit = nullptr;   // names of per-row files
    QComboBox* ResolutionBox = nullptr; // pictures one per row: 76, 150, 300 (default), 600 dpi
    QToolButton* FilesButton = nullptr; // "Файлы по строкам…"
    // The pages of every row: paper and orientation (the PDF; printing takes the printer's
    // paper), fill mode (item = FillMode, "Максимальное" by default) and margins in centimetres.
    QComboBox* PaperBox = nullptr;       // item data: QPageSize::PageSizeId
    QComboBox* OrientationBox = nullptr; // "Книжная", "Альбомная"
    QComboBox* FillBox = nullptr; // "Отсутствует", "Максимальное", …, "Лист этикеток"
    QDoubleSpinBox* MarginTop = nullptr;
    QDoubleSpinBox* MarginLeft = nullptr;
    QDoubleSpinBox* MarginRight = nullptr;
    QDoubleSpinBox* MarginBottom = nullptr;
    // A label product instead (the last fill item): its labels, paper and order place the cards.
    QPushButton* StockButton = nullptr; // the product's name; opens the chooser
    QSpinBox* StartAt = nullptr;        // "Начать с этикетки"
    QCheckBox* OutlinesCheck = nullptr; // "Контуры этикеток"
    QToolButton* PdfButton = nullptr;   // "Все строки в PDF…"
    QToolButton* PrintButton = nullptr; // "Печать всех строк"
};

// Builds the panel as a dock of `f1`, hidden.
DataPanel buildDataPanel(TForm1& f1);

// Delimiters and encodings in the order of the two lists.
inline constexpr char kDelimiterItems[] = {0, ',', ';', '\t'};
