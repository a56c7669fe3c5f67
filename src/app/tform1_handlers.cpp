// The event handlers of the two windows: each chooses a command procedure and its code.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "document/decorationkind.h"
#include "document/frame.h"
#include "document/placement.h"
#include "document/shapekind.h"
#include "document/textkind.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "prefs/settings.h"
#include "sheet/output.h"
#include "sheet/sheet.h"
#include "sheet/sheetview.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A button whose menu took the mouse never hears that the mouse left it: once the menu is gone,
// it stops drawing itself hovered unless the pointer is really over it.
void releaseHover(QToolButton* button) {
    if (button->rect().contains(button->mapFromGlobal(QCursor::pos())))
        return;
    // Qt clears this attribute when a leave event arrives; here it is cleared by hand, and
    // update() repaints the button without the hover.
    button->setAttribute(Qt::WA_UnderMouse, false);
    button->update();
}

// An item without data gets no handler. The menu is the context object, so the connections end
// with it.
void connectKindMenu(Exsystem& x, QMenu* menu) {
    for (QAction* item : menu->actions())
        if (item->data().isValid())
            QObject::connect(item, &QAction::triggered, menu,
                             [&x, item] { x.placement().MenuItem2Click(item); });
}

} // namespace

// Joins the controls' signals and callbacks to the command objects. It needs x_, the auxiliary
// window, the controls and the menus with their items, since it reads them here. The lambdas keep
// references to objects reached through x_, so the Exsystem must not be replaced after this call.
void TForm1::connectHandlers() {
    // Both callbacks ask the Exsystem anew at each call, so the view gets the sheet as it is at
    // that moment.
    SheetView1->sceneSource = [this] {
        SheetScene scene = x_->output().sheetScene();
        scene.ClipToBounds = true;
        return scene;
    };
    SheetView1->sceneWidgets = [this] {
        QList<QWidget*> drawn = x_->sheet().elementControls();
        drawn << Image1;
        return drawn;
    };
    Exsystem& x = *x_;
    Placement& pl = x.placement();
    Frame& fr = x.frame();

    // Creation
    for (QToolButton* b : {ToolButton67, ToolButton68})
        connect(b, &QToolButton::clicked, this, [&pl, b] { pl.ToolButton68Click(b); });
    connect(ToolButton17, &QToolButton::clicked, this,
            [&pl, this] { pl.ToolButton17Click(ToolButton17); });
    connectKindMenu(x, PopupMenu3);
    // actions() lists a menu's own entries and not those of its submenus, so the services submenu
    // inside PopupMenu3 is connected by itself.
    connectKindMenu(x, MenuQrServices);
    connectKindMenu(x, PopupMenu4);
    connectKindMenu(x, PopupMenu5);
    connect(PopupMenu3, &QMenu::aboutToShow, this, [&pl, this] { pl.kindMenuPopup(ToolButton41); });
    connect(PopupMenu4, &QMenu::aboutToShow, this, [&pl, this] { pl.kindMenuPopup(ToolButton14); });
    connect(PopupMenu5, &QMenu::aboutToShow, this, [&pl, this] { pl.kindMenuPopup(ToolButton15); });
    // Qt hides a menu before it reports the chosen item; the close handlers run after it.
    connect(
        PopupMenu3, &QMenu::aboutToHide, this, [&pl] { pl.PopupMenu3Close(); },
        Qt::QueuedConnection);
    connect(
        PopupMenu4, &QMenu::aboutToHide, this, [&pl] { pl.PopupMenu4Close(); },
        Qt::QueuedConnection);
    connect(
        PopupMenu5, &QMenu::aboutToHide, this, [&pl] { pl.PopupMenu5Close(); },
        Qt::QueuedConnection);
    connect(menuItem("MenuItem224"), &QAction::triggered, this,
            [&pl, this] { pl.popupAtCursor(PopupMenu3); });
    connect(menuItem("MenuItem227"), &QAction::triggered, this,
            [&pl, this] { pl.popupAtCursor(PopupMenu4); });
    connect(menuItem("MenuItem228"), &QAction::triggered, this,
            [&pl, this] { pl.popupAtCursor(PopupMenu5); });
    // These items click the tool buttons, so both ways run the same handler, and while a button is
    // disabled its item does nothing either.
    connect(menuItem("MenuItem225"), &QAction::triggered, ToolButton68, &QToolButton::click);
    connect(menuItem("MenuItem226"), &QAction::triggered, ToolButton67, &QToolButton::click);
    connect(menuItem("MenuItem210"), &QAction::triggered, ToolButton17, &QToolButton::click);
    Shape6->OnMouseMove = [&pl](int px, int py) { pl.Shape6MouseMove(px, py); };
    Shape6->OnClick = [&pl](QWidget*) { pl.Action4Execute(); };

    // Frame
    Shape1->OnMouseDown = [&fr](int px, int py) { fr.Shape1MouseDown(px, py); };
    Shape1->OnMouseMove = [&fr](int px, int py) { fr.Shape1MouseMove(px, py); };
    Shape1->OnMouseUp = [&fr](int, int) { fr.Shape1MouseUp(); };
    const std::pair<TShape*, FrameHandle> handles[] = {{Shape2, FrameHandle::TopLeft},
                                                       {Shape3, FrameHandle::TopRight},
                                                       {Shape4, FrameHandle::BottomRight},
                                                       {Shape5, FrameHandle::BottomLeft}};
    // The corners share press and release with Shape1; only the move differs, as it also passes
    // which corner is dragged.
    for (auto [shape, handle] : handles) {
        shape->OnMouseDown = [&fr](int px, int py) { fr.Shape1MouseDown(px, py); };
        // The init-capture copies the corner, because a structured binding cannot be captured by
        // its name before C++20.
        shape->OnMouseMove = [&fr, h = handle](int px, int py) { fr.HandleMouseMove(h, px, py); };
        shape->OnMouseUp = [&fr](int, int) { fr.Shape1MouseUp(); };
    }
    SpeedButton1->installEventFilter(this);
    Panel1->installEventFilter(this);
    TreeView1->installEventFilter(this);

    // Tree and project panel
    // The press that highlights a node selects it, so that a drag from the tree that ends
    // anywhere (on a node, below the nodes, outside the tree, cancelled) leaves the tree, the
    // sheet, the panels and the status bar showing the same node.
    connect(TreeView1, &QTreeWidget::itemPressed, this,
            [this] { action(QStringLiteral("Action25"))->trigger(); });
    // textChanged also comes when code sets the text. Memo1Live is read at each change, so its
    // value at that moment selects Action56 or Action55.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this, &x] {
        action(x.tree().Memo1Live ? QStringLiteral("Action56") : QStringLiteral("Action55"))
            ->trigger();
    });

    // Kind panels
    connect(Memo3, &QPlainTextEdit::textChanged, this, [&x] { x.text().Memo3Change(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [&x] { x.ShapeCommand(16); });
    connect(ToolButton32, &QToolButton::clicked, this, [&x] { x.ShapeCommand(11); });
    for (QMenu* menu : {PopupMenu6, PopupMenu7}) {
        const int code = menu == PopupMenu6 ? 14 : 15;
        for (QAction* item : menu->actions())
            connect(item, &QAction::triggered, this, [&x, item, code] {
                // Stored before the command runs, so that ShapeCommand() already finds the new
                // choice; the same number also goes along as its argument.
                x.shape().PatternChoice = item->data().toInt();
                x.ShapeCommand(code, item->data().toInt());
            });
    }
    for (QToolButton* b : {ToolButton72, ToolButton73, ToolButton74, ToolButton75, ToolButton76,
                           ToolButton77, ToolButton78, ToolButton79})
        connect(b, &QToolButton::clicked, this, [&x, b] { x.decoration().ToolButton72Click(b); });

    // Takes in the buttons that have a menu by now; one given a menu later would get no
    // releaseHover(). The call is queued, so it runs after the menu's hiding has been dealt with.
    for (QToolButton* b : findChildren<QToolButton*>())
        if (QMenu* menu = b->menu())
            connect(
                menu, &QMenu::aboutToHide, b, [b] { releaseHover(b); }, Qt::QueuedConnection);

    // Menu items of their own
    connect(menuItem("MenuItem192"), &QAction::triggered, this, [&x] { x.ServiceCommand(9); });
    connect(menuItem("MenuItem244"), &QAction::triggered, this, [&x] { x.OutputCommand(71); });
    connect(menuItem("MenuItem185"), &QAction::triggered, this, [&x] { x.OutputCommand(71); });
    connect(menuItem("MenuItem178"), &QAction::triggered, this, [&x] { x.ServiceCommand(23); });
    connect(menuItem("MenuItem236"), &QAction::triggered, this, [&x] { x.ServiceCommand(22); });
    connect(menuItem("MenuItem233"), &QAction::triggered, this,
            [&pl, this] { pl.popupAtCursor(PopupMenu8); });
    connect(menuItem("MenuItem235"), &QAction::triggered, this,
            [&pl, this] { pl.popupAtCursor(PopupMenu9); });

    // The auxiliary window's buttons carry actions of the main window.
    TForm2& f2 = *form2_;
    const std::pair<QToolButton*, const char*> carried[] = {
        {f2.ToolButton30, "Action70"}, {f2.ToolButton9, "FileSaveAs4"},
        {f2.ToolButton7, "Action73"},  {f2.ToolButton8, "Action74"},
        {f2.ToolButton31, "Action77"}, {f2.ToolButton13, "FileSaveAs6"},
        {f2.ToolButton11, "Action75"}, {f2.ToolButton12, "Action74"}};
    // A click on such a button triggers the main window's action and so its effect from the
    // command table. Action74 serves two buttons, and both follow its text and enabled state.
    for (auto [button, name] : carried)
        button->setDefaultAction(action(QLatin1String(name)));
    connect(f2.BitBtn2, &QPushButton::clicked, this, [&x] { x.settings().BitBtn2Click(); });
    for (QLineEdit* edit : {f2.LabeledEdit3, f2.LabeledEdit4})
        connect(edit, &QLineEdit::textChanged, this, [&x] { x.CipherCommand(2); });
    connect(f2.BitBtn5, &QPushButton::clicked, this, [&x] { x.CipherCommand(3); });
}

void TForm1::connectSheetEvents() {}

// Sees the events of watched controls before they do. Returning false lets the control process the
// event as usual, true keeps it from the control. The resize cases come first because they work on
// controls alone and can run while the window is being built, before x_ exists.
bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == ToolBar1 && e->type() == QEvent::Resize) {
        Image4->setGeometry(ToolBar1->rect());
        return false;
    }
    if (watched == Panel11 && e->type() == QEvent::Resize) {
        Image2->setGeometry(Panel11->rect());
        return false;
    }
    // ScrollBox1 is null until the work area is built, and events of other watched controls can
    // arrive earlier.
    if (ScrollBox1 && watched == ScrollBox1->viewport() && e->type() == QEvent::Resize) {
        layoutSheet();
        return false;
    }
    // This scroll area has no member pointer in the window, so its object name identifies it.
    if (e->type() == QEvent::Resize && watched->objectName() == QLatin1String("HintScroll")) {
        fitHintBox();
        return false;
    }
    // x_ is null during construction and again once the destructor has reset it; the command cases
    // below need it.
    if (!x_)
        return QMainWindow::eventFilter(watched, e);
    if ((watched == Panel1 || watched == SheetView1 || watched == ScrollBox1) &&
        e->type() == QEvent::KeyPress)
        return sheetKeyPress(static_cast<QKeyEvent*>(e));
    if (watched == Panel1) {
        // A size change made by code arrives here too, which is why start-up sends
        // CheckpointCommand(9) after the window is first shown.
        if (e->type() == QEvent::Resize)
            x_->SheetCommand(11);
        else if (e->type() == QEvent::MouseButtonRelease)
            action(QStringLiteral("Action24"))->trigger();
    } else if (watched == TreeView1) {
        if (e->type() == QEvent::Enter)
            x_->AssistantCommand(14);
        else if (e->type() == QEvent::Leave)
            x_->AssistantCommand(13);
    } else if (watched == SpeedButton1) {
        // These three types arrive as QMouseEvent, which the static_cast below relies on; other
        // events go to the base class.
        const auto type = e->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return QMainWindow::eventFilter(watched, e);
        // In sheet pixels, so that a drag resizes the sheet by the mouse's way at any zoom.
        const QPoint p = SheetView1->map().toSheetLength(
            static_cast<QMouseEvent*>(e)->position().toPoint());
        // position() is relative to the handle itself, so p counts from the handle's corner and
        // not from the sheet's.
        if (type == QEvent::MouseButtonPress)
            x_->frame().SpeedButton1MouseDown(p.x(), p.y());
        else if (type == QEvent::MouseMove)
            x_->frame().SpeedButton1MouseMove(p.x(), p.y());
        else
            x_->frame().SpeedButton1MouseUp();
        // Keeps the mouse events from the button, which therefore neither looks pressed nor emits
        // clicked.
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}
