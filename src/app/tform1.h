#pragma once
// The main window. Its controls are public, named as the command procedures know them, and each
// carries the same objectName so tests and the command table find it by name. The window is
// built region by region (tform1_*.cpp); all document logic lives in Exsystem.
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QSlider;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QFrame;
class QColor;
class QKeyEvent;
class QWidget;
class QDoubleSpinBox;
class QStatusBar;
class Platform;
class Exsystem;
class TForm2;
class TImage;
class TShape;
class TBevel;
class TLabel;
class QComboBox;
class SheetView;
struct CommandRow;

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(Platform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    Exsystem& x() { return *x_; }
    TForm2& form2() { return *form2_; }
    Platform& platform() { return platform_; }

    // The action of the command table with this name (nullptr when there is none).
    QAction* action(const QString& name) const;
    // Text of a status-bar panel (0..5).
    void setStatusText(int panel, const QString& text);
    QString statusText(int panel) const;

    // --- Top band: a band of fixed height at the top of the central widget
    QWidget* ToolBar1 = nullptr;
    QLabel* Image4 = nullptr;       // background picture of the top band
    QGroupBox* GroupBox1 = nullptr; // "Проект"
    QToolBar *ToolBar3 = nullptr, *ToolBar4 = nullptr;
    QToolButton *ToolButton22 = nullptr, *ToolButton24 = nullptr, *ToolButton25 = nullptr;
    QToolButton *ToolButton18 = nullptr, *ToolButton16 = nullptr, *ToolButton19 = nullptr,
                *ToolButton20 = nullptr;
    QToolButton* ToolButton87 = nullptr; // "Слияние с таблицей…": the panel "Данные"
    QGroupBox* GroupBox2 = nullptr; // "Создание "
    QToolBar *ToolBar9 = nullptr, *ToolBar11 = nullptr;
    QToolButton* ToolButton67 = nullptr; // "Изображение": starts placing a picture
    QToolButton* ToolButton68 = nullptr; // "Текст": starts placing a text element
    QToolButton* ToolButton14 = nullptr; // shapes, drop-down PopupMenu4
    QToolButton* ToolButton15 = nullptr; // lines and decorations, drop-down PopupMenu5
    QToolButton* ToolButton41 = nullptr; // "QR код", drop-down PopupMenu3
    QToolButton* ToolButton17 = nullptr; // "Группа": creates a group at once
    QGroupBox* GroupBox4 = nullptr;      // "Изменение "
    QToolBar *ToolBar2 = nullptr, *ToolBar12 = nullptr;
    QToolButton *ToolButton5 = nullptr, *ToolButton6 = nullptr, *ToolButton7 = nullptr,
                *ToolButton11 = nullptr, *ToolButton12 = nullptr, *ToolButton13 = nullptr;
    QToolButton *ToolButton43 = nullptr, *ToolButton44 = nullptr, *ToolButton45 = nullptr,
                *ToolButton4 = nullptr;

    // --- Editing panels of the top band (hidden until their kind is selected). They live in
    // EditHost, the client of the scroll area EditBand that takes the rest of the band's width.
    QScrollArea* EditBand = nullptr;
    QWidget* EditHost = nullptr;
    QGroupBox* GroupBox14 = nullptr; // project node and groups
    QToolBar* ToolBar13 = nullptr;
    QToolButton *ToolButton47 = nullptr, *ToolButton69 = nullptr, *ToolButton46 = nullptr;
    TImage* Image7 = nullptr;        // thumbnail / group preview, 70 x 70
    QPlainTextEdit* Memo1 = nullptr; // node text
    QGroupBox* GroupBox5 = nullptr;  // text elements
    QPlainTextEdit* Memo3 = nullptr; // text of the element
    QToolBar* ToolBar5 = nullptr;
    QToolButton *ToolButton1 = nullptr, *ToolButton21 = nullptr, *ToolButton2 = nullptr,
                *ToolButton3 = nullptr, *ToolButton8 = nullptr, *ToolButton10 = nullptr,
                *ToolButton9 = nullptr, *ToolButton23 = nullptr, *ToolButton26 = nullptr,
                *ToolButton56 = nullptr, *ToolButton27 = nullptr, *ToolButton57 = nullptr,
                *ToolButton58 = nullptr, *ToolButton59 = nullptr, *ToolButton60 = nullptr,
                *ToolButton61 = nullptr;
    QGroupBox* GroupBox6 = nullptr; // pictures
    QToolBar* ToolBar6 = nullptr;
    QToolButton *ToolButton28 = nullptr, *ToolButton29 = nullptr, *ToolButton30 = nullptr,
                *ToolButton31 = nullptr, *ToolButton62 = nullptr, *ToolButton63 = nullptr;
    TImage* Image6 = nullptr;       // picture preview
    QGroupBox* GroupBox7 = nullptr; // shapes and lines
    QToolBar* ToolBar7 = nullptr;
    QToolButton *ToolButton70 = nullptr, *ToolButton64 = nullptr, *ToolButton65 = nullptr,
                *ToolButton71 = nullptr, *ToolButton32 = nullptr, *ToolButton33 = nullptr;
    QGroupBox* GroupBox13 = nullptr;
    TShape* Shape8 = nullptr;       // colour sample
    QGroupBox* GroupBox3 = nullptr; // "Толщина линии"
    QSlider* TrackBar1 = nullptr;
    QGroupBox* GroupBox8 = nullptr; // decorations
    QToolBar* ToolBar8 = nullptr;
    QToolButton *ToolButton72 = nullptr, *ToolButton73 = nullptr, *ToolButton74 = nullptr,
                *ToolButton75 = nullptr, *ToolButton76 = nullptr, *ToolButton77 = nullptr,
                *ToolButton78 = nullptr, *ToolButton79 = nullptr, *ToolButton34 = nullptr;
    QWidget* Panel2 = nullptr;       // holds the sample
    TBevel* Bevel1 = nullptr;        // sample
    QGroupBox* GroupBox11 = nullptr; // QR elements
    QToolBar* ToolBar14 = nullptr;
    QToolButton *ToolButton66 = nullptr, *ToolButton81 = nullptr, *ToolButton80 = nullptr,
                *ToolButton82 = nullptr, *ToolButton83 = nullptr, *ToolButton86 = nullptr;
    // The edit commands for the payload editors: cut, copy, paste, select all, undo, delete.
    QToolButton *ToolButton50 = nullptr, *ToolButton51 = nullptr, *ToolButton52 = nullptr,
                *ToolButton53 = nullptr, *ToolButton54 = nullptr, *ToolButton55 = nullptr;
    QWidget* Panel3 = nullptr;      // payload editors of the QR element
    QGroupBox* GroupBox9 = nullptr; // sheet parameters
    QToolBar* ToolBar10 = nullptr;
    QToolButton *ToolButton35 = nullptr, *ToolButton36 = nullptr, *ToolButton37 = nullptr,
                *ToolButton38 = nullptr, *ToolButton39 = nullptr, *ToolButton40 = nullptr;
    QGroupBox* GroupBox10 = nullptr; // "Отступы (см)"
    QGroupBox* GroupBox12 = nullptr; // never shown

    // --- Left: tree and hint box
    QWidget* Panel13 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QGroupBox* GroupBox17 = nullptr; // "Подсказка"
    QLabel* Label18 = nullptr;
    QSplitter* Splitter1 = nullptr;

    // --- Work area
    QWidget* Panel11 = nullptr;
    TImage* Image2 = nullptr; // theme background of the work area, behind the scroll box
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* ScrollContent = nullptr; // the scroll box's client, holding rulers, sheet, splitters
    QWidget* Panel1 = nullptr;        // the sheet: elements and frame shapes, in sheet pixels
    SheetView* SheetView1 = nullptr;  // the sheet on screen, at the zoom
    TImage* Image1 = nullptr;         // sheet background picture
    TImage* Image9 = nullptr;
    TImage* Image0 = nullptr; // hidden: the sheet drawn into a picture
    TImage* Image3 = nullptr; // top ruler
    TImage* Image5 = nullptr; // left ruler
    TImage* Image8 = nullptr; // work area background
    TImage* Image10 = nullptr;
    TShape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr,
           *Shape5 = nullptr, *Shape7 = nullptr;
    TShape* Shape6 = nullptr;                      // placement overlay
    QLabel* StaticText1 = nullptr;                 // floating name during placement
    TShape *Shape11 = nullptr, *Shape12 = nullptr; // ruler marks of the frame
    QFrame* Splitter2 = nullptr;                   // right edge of the sheet
    QFrame* Splitter3 = nullptr;                   // bottom edge of the sheet
    QToolButton* SpeedButton1 = nullptr;           // sheet-size handle

    // --- Status bar
    QStatusBar* StatusBar1 = nullptr;
    QComboBox* ZoomBox = nullptr; // the zoom in percent

    // --- Menus
    QMenu *PopupMenu2 = nullptr, *PopupMenu3 = nullptr, *PopupMenu4 = nullptr,
          *PopupMenu5 = nullptr, *PopupMenu6 = nullptr, *PopupMenu7 = nullptr,
          *PopupMenu8 = nullptr, *PopupMenu9 = nullptr, *PopupMenu10 = nullptr;
    QMenu* MenuQrServices = nullptr; // "Социальные сети и сервисы" inside PopupMenu3

    // Named menu items that are not actions of the command table.
    QAction* menuItem(const QString& name) const;

    // --- Sheet geometry: the sheet sits at (25, 25) in the scroll box; its right and bottom
    // edges are the splitters, so every size change moves them.
    QSize sheetSize() const;
    // Width and height are kept between 0 and 30 000 pixels.
    void setSheetSize(int width, int height);
    void moveSheetEdges(int dx, int dy);
    // Colour of the two edge splitters; an invalid colour gives back the usual one.
    void setSplitterColor(const QColor& colour);

    // --- Zoom of the work area (tform1_zoom.cpp), kZoomMin..kZoomMax percent. The sheet point
    // under `pointer` (a point of the scroll box's visible area) stays where it is; without one
    // the middle of the visible area does. The choice is remembered in the settings.
    int zoom() const;
    void setZoom(int percent, std::optional<QPoint> pointer = std::nullopt);
    void zoomIn();
    void zoomOut();
    // The largest zoom at which the whole sheet with its edges shows in the work area.
    void zoomToFit();

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildActions();
    void scrollDockContents();
    void buildTopBand();
    void buildProjectBoxes();
    void buildEditingBoxes();
    void buildTextBox();
    void buildPictureBox();
    void buildShapeBoxes();
    void buildQrBox();
    void buildSheetBoxes();
    void buildLeftPanel();
    void buildWorkArea();
    void buildFrameShapes();
    void buildStatusBar();
    void buildZoomBox();
    void buildZoomMenu(QMenu* view);
    void showZoom();
    void buildMainMenu();
    void buildPopupMenus();
    void connectHandlers();
    void connectSheetEvents();
    QToolButton* addButton(QToolBar* bar, const char* name, const char* actionName);
    QToolButton* addPlainButton(QToolBar* bar, const char* name, const QString& caption,
                                const QString& hint, int image);
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, int image = -1);
    // A menu item with its own caption that carries an action: it triggers the action and
    // shares its enabled and checked state.
    QAction* addActionItem(QMenu* menu, const char* name, const char* actionName,
                           const QString& caption = {});
    void layoutSheet();
    QToolBar* newBar(QWidget* box, const char* name);
    QGroupBox* newBox(QWidget* row, const char* name, const QString& title, bool visible);
    void buildEditArea();
    void fitHintBox();
    bool sheetKeyPress(QKeyEvent* e);
    void buildKeys();
    void runStartupOnce();

    Platform& platform_;
    std::map<QString, QAction*> actions_;
    std::map<QString, QAction*> menuItems_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<Exsystem> x_;
    bool startupScheduled_ = false;
};
