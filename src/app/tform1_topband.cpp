// The top band of the main window: the always visible "Проект", "Создание " and "Изменение "
// boxes, and the editing boxes of which exactly the one that fits the selection is shown.
#include "app/tform1.h"

#include "app/imagelist.h"
#include "platform/controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The band's height holds the "Создание " box (two rows of buttons with captions) and the
// tallest editing panel; it never changes with the selection, so the tree and the sheet below it
// stay where they are.
constexpr int kMinBandHeight = 156;
// The editing area always keeps at least this width, whatever the window's width; what does not
// fit scrolls inside it, so the window never has to grow for a panel.
constexpr int kMinEditAreaWidth = 120;
// The payload editors keep one width, so that switching between QR kinds moves nothing.
constexpr int kPayloadEditorWidth = 420;
} // namespace

// Creates a titled box with a tight vertical layout and appends it to the layout of row, which
// must already exist. Boxes stand from left to right in the order of the calls. The box is owned
// by row, or by the widget row's layout belongs to, which is the same one here.
QGroupBox* TForm1::newBox(QWidget* row, const char* name, const QString& title, bool visible) {
    auto* box = new QGroupBox(title, row);
    box->setObjectName(QLatin1String(name));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(2, 2, 2, 2);
    col->setSpacing(0);
    row->layout()->addWidget(box);
    // An explicit false matters: a child that was hidden by hand stays hidden when its parent is
    // shown, so the editing boxes do not flash up together with the window.
    box->setVisible(visible);
    return box;
}

// Creates an icon-only bar and appends it to the layout of box if there is one. In a box from
// newBox, which has a vertical layout, two calls therefore give two rows of buttons. A caller that
// wants captions changes the button style afterwards, as ToolBar9 and ToolBar11 do.
QToolBar* TForm1::newBar(QWidget* box, const char* name) {
    auto* bar = new QToolBar(box);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(22, 22));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (box->layout())
        box->layout()->addWidget(bar);
    return bar;
}

// The band spans the window's whole width above the work area and above any dock beside it (the
// data panel), so that a dock never narrows the editing panels: the always visible boxes at its
// left, then the editing area, a scroll area in which exactly the panels that fit the selection
// are shown. It is the window's one tool bar, fixed in its place.
void TForm1::buildTopBand() {
    // The central widget gets only an empty column without margins here; this method puts nothing
    // into it. The band is not part of it but a tool bar of the window, which is why docks lie
    // below the band.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Workspace"));
    auto* centralCol = new QVBoxLayout(central);
    centralCol->setContentsMargins(0, 0, 0, 0);
    centralCol->setSpacing(0);
    setCentralWidget(central);

    auto* bandBar = new QToolBar(this);
    bandBar->setObjectName(QStringLiteral("BandBar"));
    bandBar->setMovable(false);
    bandBar->setFloatable(false);
    // A right click on the band must not bring up the main window's own list of bars and docks,
    // from which the band could be switched off. Hiding the toggle action on the next line also
    // removes the band from that list when it is opened elsewhere.
    bandBar->setContextMenuPolicy(Qt::PreventContextMenu);
    bandBar->toggleViewAction()->setVisible(false);
    bandBar->layout()->setContentsMargins(0, 0, 0, 0);
    bandBar->layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, bandBar);
    // Despite its name this is a plain widget. It fills the real tool bar and is the parent of the
    // background picture, the fixed boxes and the editing area.
    ToolBar1 = new QWidget(bandBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bandBar->addWidget(ToolBar1);
    auto* row = new QHBoxLayout(ToolBar1);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    // The picture is in no layout, so nothing sizes it automatically; that is left to the event
    // filter installed below. Scaled contents stretch the image to the label, and lower() keeps it
    // behind the boxes.
    Image4 = new QLabel(ToolBar1);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setScaledContents(true);
    Image4->lower();
    ToolBar1->installEventFilter(this); // keeps the background picture under the whole band
    // The order of these steps is binding. The fixed boxes enter the row first and so stand at the
    // left, buildEditArea creates EditHost and its layout, and only then can buildEditingBoxes add
    // panels to them.
    buildProjectBoxes();
    buildEditArea();
    // The stretch factor of 1 gives the editing area the width that the fixed boxes leave over.
    row->addWidget(EditBand, 1);
    buildEditingBoxes();
    // The stretch comes after the last panel and pushes the shown one to the left. A widget
    // appended to this layout later would land to the right of the gap. The cast holds because
    // buildEditArea gives EditHost a QHBoxLayout.
    static_cast<QBoxLayout*>(EditHost->layout())->addStretch(1);
    // Tool bars inside the boxes keep room for all their buttons instead of folding them away.
    for (QToolBar* bar : ToolBar1->findChildren<QToolBar*>())
        bar->setMinimumSize(bar->sizeHint());
    // Only the three permanent boxes can raise the height; an editing panel that is too tall
    // scrolls in EditBand. The 4 stands for the row's margins, 2 above and 2 below. A box of 150
    // needs 154 and leaves the height at 156, while one of 160 raises it to 164. The bars must
    // have their minimum sizes before this, since the size hints of the boxes depend on them.
    int fixedHeight = kMinBandHeight;
    for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox4})
        fixedHeight = std::max(fixedHeight, box->sizeHint().height() + 4);
    ToolBar1->setFixedHeight(fixedHeight);
}

// Sets up the scroll area and the empty row inside it that later receives the panels. EditHost
// starts without a parent and is owned by the scroll area after setWidget.
void TForm1::buildEditArea() {
    EditBand = new QScrollArea(ToolBar1);
    EditBand->setObjectName(QStringLiteral("EditBand"));
    EditBand->setFrameShape(QFrame::NoFrame);
    // The host grows with the visible area but never shrinks below the minimum its panels need.
    // Panel3, for example, is 420 pixels wide: in a visible width of 300 the host stays at least
    // 420 wide and scrolls.
    EditBand->setWidgetResizable(true);
    EditBand->setMinimumWidth(kMinEditAreaWidth);
    EditBand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The band's background picture shows through the editing area.
    EditBand->setAutoFillBackground(false);
    EditBand->viewport()->setAutoFillBackground(false);
    EditHost = new QWidget;
    EditHost->setObjectName(QStringLiteral("EditHost"));
    auto* row = new QHBoxLayout(EditHost);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The layout has to be in place before this call, because QScrollArea does not show a widget
    // that gets its layout only afterwards.
    EditBand->setWidget(EditHost);
    EditHost->setAutoFillBackground(false); // setWidget turned it on; the band shows through
}

// Buttons from addButton are given the name of an action, and those from addPlainButton a text, a
// hint and a number of their own. Several of the plain ones open menus that do not exist yet;
// buildPopupMenus attaches them later.
void TForm1::buildProjectBoxes() {
    GroupBox1 = newBox(ToolBar1, "GroupBox1", tr("Проект"), true);
    ToolBar3 = newBar(GroupBox1, "ToolBar3");
    ToolButton22 = addButton(ToolBar3, "ToolButton22", "Action76");
    ToolButton24 = addButton(ToolBar3, "ToolButton24", "FileSaveAs1");
    ToolButton24->setText(tr("Сохранить как..."));
    ToolButton25 = addButton(ToolBar3, "ToolButton25", "Action39");
    ToolBar4 = newBar(GroupBox1, "ToolBar4");
    ToolButton18 = addButton(ToolBar4, "ToolButton18", "Action1");
    ToolButton16 = addPlainButton(ToolBar4, "ToolButton16", tr("Настройка"), tr("Настройка"), 122);
    ToolButton16->setPopupMode(QToolButton::InstantPopup);
    ToolButton19 = addButton(ToolBar4, "ToolButton19", "Action92");
    ToolButton20 = addButton(ToolBar4, "ToolButton20", "Action45");
    ToolButton87 = addButton(ToolBar4, "ToolButton87", "Action98");

    GroupBox2 = newBox(ToolBar1, "GroupBox2", tr("Создание "), true);
    ToolBar9 = newBar(GroupBox2, "ToolBar9");
    // Captions are shown under the icons here, so the texts of these buttons are visible, unlike
    // those in the icon-only bars. This makes the box taller and is allowed for in the height
    // calculation of buildTopBand.
    ToolBar9->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolButton67 =
        addPlainButton(ToolBar9, "ToolButton67", tr("Изображение"), tr("Создать изображение"), 3);
    ToolButton68 = addPlainButton(ToolBar9, "ToolButton68", tr("Текст"), tr("Создать текст"), 2);
    ToolButton14 = addPlainButton(ToolBar9, "ToolButton14", tr("Фигура"), tr("Создать фигуру"), 64);
    ToolButton15 = addPlainButton(ToolBar9, "ToolButton15", tr("Линия"), tr("Создать линию"), 96);
    ToolBar11 = newBar(GroupBox2, "ToolBar11");
    ToolBar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolButton41 =
        addPlainButton(ToolBar11, "ToolButton41", tr("QR код"), tr("Создать QR код"), 10);
    ToolButton17 = addPlainButton(ToolBar11, "ToolButton17", tr("Группа"),
                                  tr("Создать группу объединенных объектов"), 23);
    // These five can stay pressed, while ToolButton17 remains an ordinary push button. They are
    // not made exclusive here, so pressing one does not release another by itself.
    for (QToolButton* b : {ToolButton67, ToolButton68, ToolButton14, ToolButton15, ToolButton41})
        b->setCheckable(true);

    GroupBox4 = newBox(ToolBar1, "GroupBox4", tr("Изменение "), true);
    ToolBar2 = newBar(GroupBox4, "ToolBar2");
    ToolButton5 = addButton(ToolBar2, "ToolButton5", "Action68");
    ToolButton6 = addButton(ToolBar2, "ToolButton6", "Action69");
    ToolButton7 = addButton(ToolBar2, "ToolButton7", "Action65");
    ToolButton11 = addPlainButton(ToolBar2, "ToolButton11", tr("Порядок"),
                                  tr("Положение объекта относительно других"), 115);
    ToolButton11->setPopupMode(QToolButton::InstantPopup);
    ToolButton12 = addButton(ToolBar2, "ToolButton12", "Action66");
    ToolButton13 = addButton(ToolBar2, "ToolButton13", "Action67");
    ToolBar12 = newBar(GroupBox4, "ToolBar12");
    ToolButton43 = addButton(ToolBar12, "ToolButton43", "Action58");
    ToolButton44 = addButton(ToolBar12, "ToolButton44", "Action59");
    ToolButton45 = addButton(ToolBar12, "ToolButton45", "Action79");
    ToolButton4 = addButton(ToolBar12, "ToolButton4", "Action34");
    // Changes the text of this button only; Action34 keeps its caption in the page menu.
    ToolButton4->setText(tr("Лист"));
}

// All panels are created once, hidden, and stay in EditHost for good, so changing the selection
// only has to show and hide them. The order of the calls is their order from left to right.
void TForm1::buildEditingBoxes() {
    GroupBox14 = newBox(EditHost, "GroupBox14", tr("Страница"), false);
    // A box from newBox stacks its contents vertically. Panels that need things side by side put
    // them into an inner widget with a horizontal layout and add that widget as a single row; the
    // text, picture, shape and line panels do the same.
    auto* projectRow = new QWidget(GroupBox14);
    auto* pr = new QHBoxLayout(projectRow);
    pr->setContentsMargins(0, 0, 0, 0);
    ToolBar13 = newBar(projectRow, "ToolBar13");
    pr->addWidget(ToolBar13);
    ToolButton47 = addButton(ToolBar13, "ToolButton47", "FileSaveAs3");
    ToolButton69 = addButton(ToolBar13, "ToolButton69", "Action00");
    ToolButton46 = addButton(ToolBar13, "ToolButton46", "FileOpen1");
    Image7 = new TImage(projectRow);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->setFixedSize(70, 70);
    pr->addWidget(Image7);
    Memo1 = new QPlainTextEdit(projectRow);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedSize(150, 70);
    Memo1->setStyleSheet(QStringLiteral("background: #ffff80;"));
    pr->addWidget(Memo1);
    GroupBox14->layout()->addWidget(projectRow);

    buildTextBox();
    buildPictureBox();
    buildShapeBoxes();
    buildQrBox();
    buildSheetBoxes();
    // The box gets only its title here, as does GroupBox10 in buildSheetBoxes.
    GroupBox12 = newBox(EditHost, "GroupBox12", tr("Страница"), false);
}

void TForm1::buildTextBox() {
    GroupBox5 = newBox(EditHost, "GroupBox5", tr("Страница"), false);
    auto* content = new QWidget(GroupBox5);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    // The text commands in two rows beside the memo: the file and edit commands, then the look.
    auto* bars = new QWidget(content);
    // This layout must exist before the two newBar calls, because newBar places a bar only if its
    // parent already has a layout. The stretch added after them keeps both rows at the top.
    auto* rows = new QVBoxLayout(bars);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    ToolBar5 = newBar(bars, "ToolBar5");
    // No member points to this bar, so other code can reach it only by its object name or through
    // its buttons.
    QToolBar* lookBar = newBar(bars, "ToolBar5Look");
    rows->addStretch(1);
    row->addWidget(bars);
    Memo3 = new QPlainTextEdit(content);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setMinimumSize(200, 60);
    Memo3->setStyleSheet(QStringLiteral("background: #ffff80;"));
    // The memo takes the spare width of the panel and may shrink to its minimum of 200 by 60; the
    // bars beside it do not stretch.
    row->addWidget(Memo3, 1);
    ToolButton1 = addButton(ToolBar5, "ToolButton1", "FileOpen2");
    ToolButton21 = addButton(ToolBar5, "ToolButton21", "FileSaveAs2");
    // The edit buttons name the same actions as the Edit menu and the first row of the QR panel,
    // so a change to one of these actions shows in all three places.
    ToolButton2 = addButton(ToolBar5, "ToolButton2", "EditCut1");
    ToolButton3 = addButton(ToolBar5, "ToolButton3", "EditCopy1");
    ToolButton8 = addButton(ToolBar5, "ToolButton8", "EditPaste1");
    ToolButton10 = addButton(ToolBar5, "ToolButton10", "EditUndo1");
    ToolButton9 = addButton(ToolBar5, "ToolButton9", "EditSelectAll1");
    ToolButton23 = addButton(ToolBar5, "ToolButton23", "EditDelete1");
    ToolButton26 = addButton(lookBar, "ToolButton26", "Action5");
    ToolButton56 = addButton(lookBar, "ToolButton56", "Action13");
    ToolButton27 = addButton(lookBar, "ToolButton27", "Action14");
    ToolButton57 = addButton(lookBar, "ToolButton57", "Action15");
    ToolButton58 = addButton(lookBar, "ToolButton58", "Action21");
    ToolButton59 = addButton(lookBar, "ToolButton59", "Action22");
    ToolButton60 = addButton(lookBar, "ToolButton60", "Action23");
    ToolButton61 = addButton(lookBar, "ToolButton61", "Action00");
    GroupBox5->layout()->addWidget(content);
}

void TForm1::buildPictureBox() {
    GroupBox6 = newBox(EditHost, "GroupBox6", tr("Страница"), false);
    auto* content = new QWidget(GroupBox6);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    ToolBar6 = newBar(content, "ToolBar6");
    row->addWidget(ToolBar6);
    ToolButton28 = addButton(ToolBar6, "ToolButton28", "FileOpen3");
    ToolButton29 = addButton(ToolBar6, "ToolButton29", "FileSaveAs5");
    ToolButton30 = addButton(ToolBar6, "ToolButton30", "Action26");
    ToolButton31 = addButton(ToolBar6, "ToolButton31", "Action27");
    ToolButton62 = addButton(ToolBar6, "ToolButton62", "Action28");
    ToolButton63 = addButton(ToolBar6, "ToolButton63", "Action00");
    Image6 = new TImage(content);
    Image6->setObjectName(QStringLiteral("Image6"));
    // The preview has a fixed size, so a picture of any dimensions leaves the width of the panel
    // unchanged.
    Image6->setFixedSize(70, 70);
    row->addWidget(Image6);
    GroupBox6->layout()->addWidget(content);
}

void TForm1::buildShapeBoxes() {
    GroupBox7 = newBox(EditHost, "GroupBox7", tr("Страница"), false);
    auto* content = new QWidget(GroupBox7);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    ToolBar7 = newBar(content, "ToolBar7");
    row->addWidget(ToolBar7);
    ToolButton64 = addButton(ToolBar7, "ToolButton64", "Action31");
    ToolButton65 = addPlainButton(ToolBar7, "ToolButton65", QStringLiteral("Action32"),
                                  tr("Тип штриховки фигуры"), 77);
    ToolButton65->setPopupMode(QToolButton::InstantPopup);
    ToolButton70 = addButton(ToolBar7, "ToolButton70", "Action30");
    ToolButton71 = addPlainButton(ToolBar7, "ToolButton71", QStringLiteral("Action33"),
                                  tr("Стиль контура фигуры"), 90);
    ToolButton71->setPopupMode(QToolButton::InstantPopup);
    ToolButton32 =
        addPlainButton(ToolBar7, "ToolButton32", tr("Лист (страница)"), tr("Лист документа"), 64);
    ToolButton33 = addButton(ToolBar7, "ToolButton33", "Action00");
    // Built without newBox, because the shape inside is placed by coordinates and needs no layout.
    // In the frame of 70 by 70 it leaves 8 pixels at the left, right and bottom (8 + 54 + 8 and 12
    // + 50 + 8) and 12 at the top, where the frame's edge runs.
    GroupBox13 = new QGroupBox(content);
    GroupBox13->setObjectName(QStringLiteral("GroupBox13"));
    GroupBox13->setFixedSize(70, 70);
    Shape8 = new TShape(GroupBox13);
    Shape8->setObjectName(QStringLiteral("Shape8"));
    Shape8->setGeometry(8, 12, 54, 50);
    row->addWidget(GroupBox13);
    GroupBox3 = new QGroupBox(tr("Толщина линии"), content);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* col = new QVBoxLayout(GroupBox3);
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox3);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // The slider delivers whole numbers from 1 to 15, so a thickness of 0 cannot be chosen with
    // it.
    TrackBar1->setRange(1, 15);
    TrackBar1->setValue(1);
    TrackBar1->setToolTip(tr("Толщина линии"));
    col->addWidget(TrackBar1);
    row->addWidget(GroupBox3);
    GroupBox7->layout()->addWidget(content);

    GroupBox8 = newBox(EditHost, "GroupBox8", tr("Страница"), false);
    auto* dcontent = new QWidget(GroupBox8);
    auto* drow = new QHBoxLayout(dcontent);
    drow->setContentsMargins(0, 0, 0, 0);
    ToolBar8 = newBar(dcontent, "ToolBar8");
    ToolBar8->setToolButtonStyle(Qt::ToolButtonIconOnly);
    drow->addWidget(ToolBar8);
    struct Style {
        const char* name;
        int image;
        const char* hint;
    };
    // The rows repeat kLineItems of the menu code. The hints use the same "ElementKinds" context,
    // so one translation serves both the menu entry and the button.
    static constexpr Style styles[] = {
        {"ToolButton72", 96, QT_TRANSLATE_NOOP("ElementKinds", "Горизонтальная линия приподнятая")},
        {"ToolButton73", 95, QT_TRANSLATE_NOOP("ElementKinds", "Горизонтальная линия утопленная")},
        {"ToolButton74", 98, QT_TRANSLATE_NOOP("ElementKinds", "Вертикальная линия приподнятая")},
        {"ToolButton75", 97, QT_TRANSLATE_NOOP("ElementKinds", "Вертикальная линия утопленная")},
        {"ToolButton76", 94, QT_TRANSLATE_NOOP("ElementKinds", "Рамка приподнятая")},
        {"ToolButton77", 93, QT_TRANSLATE_NOOP("ElementKinds", "Рамка утопленная")},
        {"ToolButton78", 92, QT_TRANSLATE_NOOP("ElementKinds", "Платформа приподнятая")},
        {"ToolButton79", 91, QT_TRANSLATE_NOOP("ElementKinds", "Платформа утопленная")}};
    // Holds the addresses of the member pointers so that the loop can fill them. Position i must
    // match row i of styles: position 0 pairs ToolButton72 with image 96. A new style needs a row
    // in both arrays and a higher loop limit.
    QToolButton** styleButtons[] = {&ToolButton72, &ToolButton73, &ToolButton74, &ToolButton75,
                                    &ToolButton76, &ToolButton77, &ToolButton78, &ToolButton79};
    // Checkable and auto-exclusive buttons with the same parent act like radio buttons, so
    // pressing one style releases the previous one. ToolButton34 is added after the loop and takes
    // no part in this.
    for (int i = 0; i < 8; ++i) {
        *styleButtons[i] = addPlainButton(
            ToolBar8, styles[i].name, QString(),
            QCoreApplication::translate("ElementKinds", styles[i].hint), styles[i].image);
        (*styleButtons[i])->setCheckable(true);
        (*styleButtons[i])->setAutoExclusive(true);
    }
    ToolButton34 = addButton(ToolBar8, "ToolButton34", "Action00");
    Panel2 = new QWidget(dcontent);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The panel has no layout. The starting geometry of Bevel1 leaves an edge of 2 pixels on each
    // side, 2 + 60 + 2 = 64.
    Panel2->setFixedSize(64, 64);
    drow->addWidget(Panel2);
    Bevel1 = new TBevel(Panel2); // placed and sized by the decoration panel
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(2, 2, 60, 60);
    GroupBox8->layout()->addWidget(dcontent);
}

// The bars go straight into the box, whose vertical layout stacks them in two rows. The payload
// editors get a place of their own beside the box, in Panel3.
void TForm1::buildQrBox() {
    GroupBox11 = newBox(EditHost, "GroupBox11", tr("QR код"), false);
    // The first row: the edit commands, acting on the focused payload editor.
    QToolBar* editBar = newBar(GroupBox11, "ToolBar14Edit");
    ToolButton50 = addButton(editBar, "ToolButton50", "EditCut1");
    ToolButton51 = addButton(editBar, "ToolButton51", "EditCopy1");
    ToolButton52 = addButton(editBar, "ToolButton52", "EditPaste1");
    ToolButton54 = addButton(editBar, "ToolButton54", "EditUndo1");
    ToolButton53 = addButton(editBar, "ToolButton53", "EditSelectAll1");
    ToolButton55 = addButton(editBar, "ToolButton55", "EditDelete1");
    ToolBar14 = newBar(GroupBox11, "ToolBar14");
    ToolButton66 = addButton(ToolBar14, "ToolButton66", "Action81");
    ToolButton81 = addButton(ToolBar14, "ToolButton81", "Action82");
    ToolButton80 = addButton(ToolBar14, "ToolButton80", "Action83");
    ToolButton82 = addButton(ToolBar14, "ToolButton82", "Action84");
    ToolButton83 = addButton(ToolBar14, "ToolButton83", "Action85");
    ToolButton86 = addButton(ToolBar14, "ToolButton86", "Action00");
    // The parent is EditHost and not GroupBox11, so hiding the box does not hide this panel. Code
    // that switches panels has to show and hide both.
    Panel3 = new QWidget(EditHost);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedWidth(kPayloadEditorWidth);
    // The layout installs itself on the panel and is owned by it, which is why the pointer is not
    // kept. The panel stays empty here.
    new QVBoxLayout(Panel3);
    Panel3->layout()->setContentsMargins(0, 0, 0, 0);
    EditHost->layout()->addWidget(Panel3);
    // Panel3 does not come from newBox, so it has to be hidden explicitly to start like the other
    // panels.
    Panel3->hide();
}

void TForm1::buildSheetBoxes() {
    GroupBox9 = newBox(EditHost, "GroupBox9", tr("Страница"), false);
    ToolBar10 = newBar(GroupBox9, "ToolBar10");
    ToolButton35 = addButton(ToolBar10, "ToolButton35", "Action35");
    ToolButton36 = addButton(ToolBar10, "ToolButton36", "Action36");
    // The same action is behind the trimming item of the page menu, which follows its enabled,
    // checked and visible state.
    ToolButton37 = addButton(ToolBar10, "ToolButton37", "Action37");
    ToolButton38 =
        addPlainButton(ToolBar10, "ToolButton38", tr("  Фон   "), tr("Изменение фона листа"), 22);
    ToolButton38->setPopupMode(QToolButton::InstantPopup);
    ToolButton39 = addButton(ToolBar10, "ToolButton39", "Action00");
    ToolButton40 = addPlainButton(ToolBar10, "ToolButton40", tr("Стандарт"),
                                  tr("Выбор из стандартных размеров листа"), 124);
    ToolButton40->setPopupMode(QToolButton::InstantPopup);
    GroupBox10 = newBox(EditHost, "GroupBox10", tr("Отступы (см)"), false);
}

// The docks beside the work area (the data panel) lie below the band; on a low screen their
// contents scroll inside them instead of making the window taller than the screen.
void TForm1::scrollDockContents() {
    // Only docks that are direct children of the window are visited, and only those that exist at
    // this moment. The call therefore belongs after the docks have been created and filled.
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        QWidget* content = dock->widget();
        // Empty docks are left alone, and so are docks that already hold a scroll area. A second
        // call thus does not wrap the contents twice.
        if (!content || qobject_cast<QScrollArea*>(content))
            continue;
        auto* scroll = new QScrollArea(dock);
        scroll->setObjectName(dock->objectName() + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        // The contents fill the width of the dock and scroll once their minimum height no longer
        // fits. If they need 240 pixels of width and the scroll bar 16, the area asks for at least
        // 256, so the bar covers nothing.
        scroll->setWidgetResizable(true);
        // As wide as the contents with a vertical scroll bar beside them: only height scrolls.
        scroll->setMinimumWidth(content->minimumSizeHint().width() +
                                scroll->verticalScrollBar()->sizeHint().width());
        // The contents move into the scroll area first, which takes them out of the dock; the dock
        // then receives the scroll area as its new widget. Ownership runs from dock to scroll area
        // to contents afterwards.
        scroll->setWidget(content);
        dock->setWidget(scroll);
    }
}
