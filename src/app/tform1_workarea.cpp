// The left panel (hint box and project tree), the work area with the sheet, its rulers, edge
// splitters and frame shapes, and the status bar.
#include "app/tform1.h"

#include "document/treeview.h"
#include "platform/controls.h"
#include "prefs/assistant.h"
#include "sheet/core/rulers.h"
#include "sheet/sheetview.h"

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
constexpr int kSheetOrigin = 25; // rulers take the 25-pixel strips above and left of the sheet
constexpr int kSplitterSize = 7;
constexpr int kMaxSheetSide = 30000;
constexpr int kRulerThickness = 22;
constexpr TColor kFrameRed = clRed;

// The yellow mark of the selection's extent on a ruler. It tints the ruler under it instead of
// covering it, so that the ruler's numbers and marks stay readable through it.
class RulerMark : public TShape {
  public:
    explicit RulerMark(QWidget* parent) : TShape(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(rect(), QColor(Qt::yellow));
    }
};
} // namespace

void TForm1::buildLeftPanel() {
    Splitter1 = new QSplitter(Qt::Horizontal, centralWidget());
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(5);
    Splitter1->setChildrenCollapsible(false);
    static_cast<QBoxLayout*>(centralWidget()->layout())->addWidget(Splitter1, 1);
    Panel13 = new QFrame;
    Panel13->setObjectName(QStringLiteral("Panel13"));
    static_cast<QFrame*>(Panel13)->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel13->setStyleSheet(QStringLiteral("#Panel13 { background: #fffedc; }")); // 14483455
    auto* col = new QVBoxLayout(Panel13);
    col->setContentsMargins(2, 2, 2, 2);
    GroupBox17 = new QGroupBox(tr("Подсказка"), Panel13);
    GroupBox17->setObjectName(QStringLiteral("GroupBox17"));
    auto* hintCol = new QVBoxLayout(GroupBox17);
    // The hint scrolls inside the box when a message is longer than every hint step.
    auto* hintScroll = new QScrollArea(GroupBox17);
    hintScroll->setObjectName(QStringLiteral("HintScroll"));
    hintScroll->setFrameShape(QFrame::NoFrame);
    hintScroll->setWidgetResizable(true);
    hintScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hintScroll->viewport()->setAutoFillBackground(false);
    Label18 = new QLabel;
    Label18->setObjectName(QStringLiteral("Label18"));
    Label18->setWordWrap(true);
    Label18->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hintScroll->setWidget(Label18);
    Label18->setAutoFillBackground(false);
    hintCol->addWidget(hintScroll);
    col->addWidget(GroupBox17);
    hintScroll->installEventFilter(this); // the hint box keeps one height (fitHintBox)
    TreeView1 = new ProjectTreeView(Panel13);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setDragEnabled(true);
    TreeView1->setAcceptDrops(true);
    TreeView1->setDropIndicatorShown(true);
    TreeView1->setDragDropMode(QAbstractItemView::DragDrop);
    TreeView1->setDefaultDropAction(Qt::MoveAction);
    TreeView1->setIconSize(QSize(18, 18));
    TreeView1->setMouseTracking(true);
    col->addWidget(TreeView1, 1);
    Splitter1->addWidget(Panel13);
}

// The hint box is as high as the longest hint needs at its width, whichever hint it shows, so
// that the tree below it keeps its place and height while the hints change.
void TForm1::fitHintBox() {
    auto* scroll = GroupBox17->findChild<QScrollArea*>(QStringLiteral("HintScroll"));
    // The text's width when a scroll bar is shown, so that the height never depends on it.
    const int width =
        scroll->width() - scroll->verticalScrollBar()->sizeHint().width() - Label18->margin() * 2;
    if (width <= 0)
        return;
    const QFontMetrics metrics(Label18->font());
    int tallest = 0;
    for (int step = 10; step <= 15; ++step)
        tallest = std::max(tallest, metrics
                                        .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                                      Assistant::hintText(step))
                                        .height());
    const int height = tallest + Label18->margin() * 2 + 2;
    if (scroll->height() != height)
        scroll->setFixedHeight(height);
}

void TForm1::buildWorkArea() {
    Panel11 = new QWidget;
    Panel11->setObjectName(QStringLiteral("Panel11"));
    auto* col = new QVBoxLayout(Panel11);
    col->setContentsMargins(0, 0, 0, 0);
    Image2 = new TImage(Panel11);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->hide();
    Panel11->installEventFilter(this); // Image2 covers the whole panel
    ScrollBox1 = new QScrollArea(Panel11);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    // The work area's theme picture (Image2) shows around the sheet and its rulers.
    ScrollBox1->viewport()->setAutoFillBackground(false);
    ScrollBox1->viewport()->installEventFilter(this); // the content covers the visible area
    col->addWidget(ScrollBox1);
    ScrollContent = new QWidget;
    ScrollContent->setObjectName(QStringLiteral("ScrollContent"));
    ScrollBox1->setWidget(ScrollContent);
    Splitter1->addWidget(Panel11);
    Splitter1->setSizes({182, 713});
    Splitter1->setStretchFactor(1, 1);

    auto image = [](QWidget* parent, const char* name) {
        auto* img = new TImage(parent);
        img->setObjectName(QLatin1String(name));
        return img;
    };
    Image8 = image(ScrollContent, "Image8");
    Image10 = image(ScrollContent, "Image10");
    Image8->hide();
    Image10->hide();
    Image3 = image(ScrollContent, "Image3");
    Image5 = image(ScrollContent, "Image5");
    Image3->setGeometry(kSheetOrigin, 2, RulerLength, kRulerThickness);
    Image5->setGeometry(2, kSheetOrigin, kRulerThickness, RulerLength);
    Image0 = image(this, "Image0");
    Image0->hide();

    // The sheet's widgets keep the project in sheet pixels and take the mouse through the view;
    // their holder has no area, so they are never on screen themselves.
    auto* holder = new QWidget(ScrollContent);
    holder->setObjectName(QStringLiteral("SheetHolder"));
    holder->setGeometry(0, 0, 0, 0);
    Panel1 = new QWidget(holder);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(pal);
    Panel1->setGeometry(kSheetOrigin, kSheetOrigin, 430, 344);
    Image1 = image(Panel1, "Image1");
    Image1->hide();
    Image9 = image(Panel1, "Image9");
    Image9->hide();

    auto edge = [this](const char* name, Qt::CursorShape cursor) {
        auto* f = new QFrame(ScrollContent);
        f->setObjectName(QLatin1String(name));
        f->setFrameStyle(QFrame::Panel | QFrame::Raised);
        f->setAutoFillBackground(true);
        f->setCursor(cursor);
        return f;
    };
    Splitter2 = edge("Splitter2", Qt::SizeHorCursor);
    Splitter3 = edge("Splitter3", Qt::SizeVerCursor);
    setSplitterColor(QColor());
    SpeedButton1 = new QToolButton(ScrollContent);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(tr("Изменение размеров листа"));
    SpeedButton1->setText(QStringLiteral("⇲"));
    SpeedButton1->setFixedSize(20, 20);
    SpeedButton1->setCursor(Qt::SizeFDiagCursor);
    buildFrameShapes();
    SheetView1 = new SheetView(Panel1, ScrollContent);
    SheetView1->setMap(SheetViewMap(kZoomDefault, QPoint(kSheetOrigin, kSheetOrigin)));
    SheetView1->installEventFilter(this); // arrow keys
    layoutSheet();
}

void TForm1::buildFrameShapes() {
    auto shape = [](QWidget* parent, const char* name, TShapeType type, TColor pen,
                    TBrushStyle brushStyle, TColor brush) {
        auto* s = new TShape(parent);
        s->setObjectName(QLatin1String(name));
        ShapeProps p;
        p.Shape = type;
        p.PenColor = pen;
        p.BrushStyle = brushStyle;
        p.BrushColor = brush;
        s->setProps(p);
        s->hide();
        return s;
    };
    Shape1 =
        shape(Panel1, "Shape1", TShapeType::stRoundRect, kFrameRed, TBrushStyle::bsClear, clWhite);
    Shape1->setCursor(Qt::SizeAllCursor);
    // The frame lies above its element, so a press anywhere inside the element starts a move.
    Shape2 =
        shape(Panel1, "Shape2", TShapeType::stCircle, kFrameRed, TBrushStyle::bsSolid, kFrameRed);
    Shape3 =
        shape(Panel1, "Shape3", TShapeType::stCircle, kFrameRed, TBrushStyle::bsSolid, kFrameRed);
    Shape4 =
        shape(Panel1, "Shape4", TShapeType::stCircle, kFrameRed, TBrushStyle::bsSolid, kFrameRed);
    Shape5 =
        shape(Panel1, "Shape5", TShapeType::stCircle, kFrameRed, TBrushStyle::bsSolid, kFrameRed);
    for (TShape* h : {Shape2, Shape3, Shape4, Shape5}) {
        h->resize(7, 7);
        h->setProperty("keepsScreenSize", true); // the same size on screen at every zoom
    }
    Shape2->setCursor(Qt::SizeFDiagCursor);
    Shape4->setCursor(Qt::SizeFDiagCursor);
    Shape3->setCursor(Qt::SizeBDiagCursor);
    Shape5->setCursor(Qt::SizeBDiagCursor);
    Shape7 =
        shape(Panel1, "Shape7", TShapeType::stRectangle, kFrameRed, TBrushStyle::bsClear, clWhite);
    Shape6 =
        shape(Panel1, "Shape6", TShapeType::stRectangle, clYellow, TBrushStyle::bsClear, clWhite);
    Shape6->setCursor(Qt::PointingHandCursor);
    Shape6->setMouseTracking(true);
    StaticText1 = new QLabel(Panel1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setStyleSheet(QStringLiteral("background: #ffff00;"));
    StaticText1->setAttribute(Qt::WA_TransparentForMouseEvents);
    StaticText1->hide();
    for (auto [mark, name] : {std::pair{&Shape11, "Shape11"}, std::pair{&Shape12, "Shape12"}}) {
        *mark = new RulerMark(ScrollContent);
        (*mark)->setObjectName(QLatin1String(name));
        (*mark)->hide();
    }
}

void TForm1::buildStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    const int widths[] = {100, 20, 150, 200, 100, 100};
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFixedWidth(widths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i <= 2)
            panel->setAlignment(Qt::AlignCenter);
        StatusBar1->addWidget(panel);
    }
    setStatusText(0, tr("Лист"));
    buildZoomBox();
}

// --- Sheet geometry

QSize TForm1::sheetSize() const {
    return Panel1->size();
}

void TForm1::setSheetSize(int width, int height) {
    Panel1->resize(std::clamp(width, 0, kMaxSheetSide), std::clamp(height, 0, kMaxSheetSide));
    layoutSheet();
}

void TForm1::moveSheetEdges(int dx, int dy) {
    const QSize s = sheetSize();
    setSheetSize(s.width() + dx, s.height() + dy);
}

// The sheet on screen, its edge splitters, the corner handle and the rulers follow the sheet's
// size at the view's zoom.
void TForm1::layoutSheet() {
    const QRect onScreen = SheetView1->map().toScreen(QRect(QPoint(0, 0), sheetSize()));
    const int w = onScreen.width(), h = onScreen.height();
    SheetView1->setGeometry(onScreen);
    Splitter2->setGeometry(kSheetOrigin + w, kSheetOrigin, kSplitterSize, h + kSplitterSize);
    Splitter3->setGeometry(kSheetOrigin, kSheetOrigin + h, w, kSplitterSize);
    SpeedButton1->move(kSheetOrigin + w, kSheetOrigin + h);
    SpeedButton1->raise();
    const int extra = 60;
    // At least the visible area, so that the work area's background covers all of it.
    const QSize visible = ScrollBox1->viewport()->size();
    ScrollContent->resize(std::max(kSheetOrigin + w + kSplitterSize + extra, visible.width()),
                          std::max(kSheetOrigin + h + kSplitterSize + extra, visible.height()));
    const int rulerLong = rulerLength(SheetView1->map().scale());
    Image3->resize(std::min(rulerLong, w + extra), kRulerThickness);
    Image5->resize(kRulerThickness, std::min(rulerLong, h + extra));
    Image8->setGeometry(ScrollContent->rect());
    Image10->setGeometry(ScrollContent->rect());
    Image8->lower();
}

void TForm1::setSplitterColor(const QColor& colour) {
    for (QFrame* s : {Splitter2, Splitter3}) {
        QPalette pal = s->palette();
        pal.setColor(QPalette::Window,
                     colour.isValid() ? colour : resolveColor(clMenuBar, QColor(Qt::lightGray)));
        s->setPalette(pal);
    }
}
