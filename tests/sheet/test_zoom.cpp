// The zoomed work area through its real widgets: the sheet's view, the edge splitters, the corner
// handle, the keys and the wheel. Whatever the zoom, a gesture changes the project by the sheet
// pixels the mouse travelled over the sheet, and at 100 % the work area is what it always was.
#include "document/frame.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrreaders.h"
#include "qr/qreditors.h"
#include "qr/qrkind.h"
#include "sheet/core/rulers.h"
#include "sheet/sheetview.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

class ZoomTest : public EditorFixture {
  protected:
    SheetView* view() { return f().SheetView1; }
    // A point of the sheet as a point of the view.
    QPoint onView(QPointF sheet) {
        return (view()->map().toScreen(sheet) - QPointF(view()->pos())).toPoint();
    }
    void press(QWidget* w, QPoint at) { QTest::mousePress(w, Qt::LeftButton, {}, at); }
    void moveTo(QWidget* w, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    void release(QWidget* w, QPoint at) { QTest::mouseRelease(w, Qt::LeftButton, {}, at); }
    void dragOnView(QPoint from, QPoint to) {
        press(view(), from);
        moveTo(view(), to);
        release(view(), to);
    }
    // Starts placing a text (kind 2) or a kind of the kind menus and clicks the view where the
    // sheet point `at` is on screen.
    QWidget* placeOnView(QPoint at, int kind = 2) {
        if (kind == 2)
            click(f().ToolButton68);
        for (QMenu* menu : {f().PopupMenu3, f().PopupMenu4})
            for (QAction* a : menu->actions())
                if (kind != 2 && a->data().toInt() == kind && !a->menu()) {
                    emit menu->aboutToShow();
                    a->trigger();
                    emit menu->aboutToHide();
                    QCoreApplication::processEvents();
                }
        const QPoint p = onView(at);
        moveTo(view(), p, Qt::NoButton);
        QTest::mouseClick(view(), Qt::LeftButton, {}, p);
        return x().tree().CurrentElement;
    }
    // Everything a gesture changed, in sheet pixels.
    struct Result {
        QRect placed, moved, resized, nudged;
        QSize sheetAfterEdge, sheetAfterCorner;
        QString frameStatus;
        bool operator==(const Result&) const = default;
    };
    Result gesturesAt(int percent);
};

ZoomTest::Result ZoomTest::gesturesAt(int percent) {
    f().setSheetSize(270, 150);
    f().setZoom(percent);
    const double s = percent / 100.0;
    Result r;
    QWidget* element = placeOnView(QPoint(40, 30), 64); // a rectangle
    if (!element)
        return r;
    r.placed = element->geometry();
    // The frame lies over the element: a drag anywhere on it moves the element.
    const QPoint grip = onView(QPointF(element->geometry().center()));
    dragOnView(grip, grip + QPoint(int(10 * s), int(20 * s)));
    r.moved = element->geometry();
    // The bottom-right handle, pressed 3 sheet pixels into it and dragged 20 x 10 sheet pixels:
    // its corner goes to the pointer.
    const QPoint handle = onView(QPointF(f().Shape4->pos() + QPoint(3, 3)));
    dragOnView(handle, handle + QPoint(int(20 * s), int(10 * s)));
    r.resized = element->geometry();
    r.frameStatus = f().statusText(4);
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Right);
    QTest::keyClick(view(), Qt::Key_Down, Qt::ShiftModifier);
    x().frame().endNudge();
    r.nudged = element->geometry();
    QWidget* edge = f().Splitter2;
    press(edge, QPoint(3, 10));
    moveTo(edge, QPoint(3 + int(40 * s), 10));
    release(edge, QPoint(3 + int(40 * s), 10));
    r.sheetAfterEdge = f().sheetSize();
    press(f().SpeedButton1, QPoint(4, 4));
    moveTo(f().SpeedButton1, QPoint(4 - int(20 * s), 4 + int(12 * s)));
    release(f().SpeedButton1, QPoint(4 - int(20 * s), 4 + int(12 * s)));
    r.sheetAfterCorner = f().sheetSize();
    return r;
}

} // namespace

// The same gestures over the same sheet distances give the same project at every zoom.
TEST_F(ZoomTest, GesturesChangeTheProjectBySheetPixelsAtEveryZoom) {
    const Result at100 = gesturesAt(100);
    EXPECT_EQ(at100.placed.topLeft(), QPoint(40, 30));
    EXPECT_EQ(at100.moved.topLeft(), QPoint(50, 50));
    EXPECT_EQ(at100.resized.size(), at100.moved.size() + QSize(23, 13));
    EXPECT_EQ(at100.nudged.topLeft(), at100.resized.topLeft() + QPoint(1, 10));
    EXPECT_EQ(at100.sheetAfterEdge, QSize(310, 150));
    EXPECT_EQ(at100.sheetAfterCorner, QSize(290, 162));
    for (int percent : {50, 200, 400}) {
        x().ProjectCommand(0);
        EXPECT_EQ(gesturesAt(percent), at100) << percent << " %";
    }
}

// A click lands on the element under the pointer, and the bare sheet beside it clears the
// selection, at any zoom.
TEST_F(ZoomTest, ClicksHitTheElementUnderThePointer) {
    f().setZoom(400);
    QWidget* first = placeOnView(QPoint(10, 10));
    QWidget* second = placeOnView(QPoint(10, 60));
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(view()->widgetAt(onView(QPointF(first->geometry().center()))), first);
    QTest::mouseClick(view(), Qt::LeftButton, {}, onView(QPointF(first->geometry().center())));
    EXPECT_EQ(x().tree().CurrentElement, first);
    QTest::mouseClick(view(), Qt::LeftButton, {}, onView(QPointF(200, 120)));
    EXPECT_TRUE(f().Shape1->isHidden());
}

// At 100 % the view draws, pixel for pixel, what the sheet's own widgets draw: the elements,
// the background and the selection frame; the edges and rulers stay where they always were.
TEST_F(ZoomTest, AtFullSizeTheWorkAreaIsUnchanged) {
    f().setSheetSize(300, 200);
    placeKind(64, 150, 20); // a rectangle
    placeKind(qrkind::FreeText, 20, 40);
    placeOnView(QPoint(120, 130));
    const QImage today = f().Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(f().Shape1->isHidden());
    ASSERT_EQ(shown.size(), QSize(300, 200));
    EXPECT_EQ(shown, today);
    EXPECT_EQ(view()->geometry(), QRect(25, 25, 300, 200));
    EXPECT_EQ(f().Splitter2->geometry(), QRect(325, 25, 7, 207));
    EXPECT_EQ(f().Splitter3->geometry(), QRect(25, 225, 300, 7));
    EXPECT_EQ(f().SpeedButton1->pos(), QPoint(325, 225));
    EXPECT_EQ(f().Image3->picture().image(), horizontalRuler());
    EXPECT_EQ(f().Shape11->x(), 25 + f().Shape1->x());
}

// The rulers are drawn for the zoom, and the frame's marks on them cover the frame on screen.
TEST_F(ZoomTest, RulersAndTheirMarksFollowTheZoom) {
    placeKind(64, 60, 40);
    for (int percent : {50, 200, 400}) {
        f().setZoom(percent);
        const double s = percent / 100.0;
        EXPECT_EQ(f().Image3->picture().image(), horizontalRuler(s)) << percent;
        EXPECT_EQ(f().Image5->picture().image(), verticalRuler(s)) << percent;
        const QRect frame = view()->map().toScreen(f().Shape1->geometry());
        EXPECT_EQ(f().Shape11->x(), frame.x()) << percent;
        EXPECT_EQ(f().Shape11->width(), frame.width()) << percent;
        EXPECT_EQ(f().Shape12->y(), frame.y()) << percent;
        EXPECT_EQ(f().Shape12->height(), frame.height()) << percent;
        EXPECT_EQ(view()->size(), view()->map().toScreen(f().sheetSize())) << percent;
        EXPECT_EQ(f().Splitter2->x(), view()->geometry().right() + 1) << percent;
    }
}

TEST_F(ZoomTest, KeysMenuWheelAndBoxChooseTheZoom) {
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    auto key = [this](int k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &f(), Qt::Key(k), m);
    };
    key(Qt::Key_Equal);
    EXPECT_EQ(f().zoom(), 150);
    key(Qt::Key_Plus);
    EXPECT_EQ(f().zoom(), 200);
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    EXPECT_EQ(f().zoom(), 75);
    key(Qt::Key_0);
    EXPECT_EQ(f().zoom(), 100);
    EXPECT_EQ(f().ZoomBox->currentText(), QStringLiteral("100 %"));
    for (int i = 0; i < 12; ++i)
        key(Qt::Key_Equal);
    EXPECT_EQ(f().zoom(), 800);

    // Ctrl + wheel zooms around the pointer: the sheet point under it stays under it.
    f().setSheetSize(1500, 1200); // larger than the work area, so that it can scroll
    f().setZoom(100);
    const QPoint pointer = onView(QPointF(100, 80));
    const QPoint inViewport = view()->mapTo(f().ScrollBox1->viewport(), pointer);
    QWheelEvent wheel(QPointF(pointer), view()->mapToGlobal(QPointF(pointer)), {}, {0, 240},
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view(), &wheel);
    EXPECT_EQ(f().zoom(), 200);
    const QPoint after = view()->mapFromGlobal(f().ScrollBox1->viewport()->mapToGlobal(inViewport));
    EXPECT_EQ(view()->map().toSheet(QPointF(after + view()->pos())), QPointF(100, 80));
    // Without Ctrl the wheel scrolls and leaves the zoom.
    QWheelEvent plain(QPointF(pointer), view()->mapToGlobal(QPointF(pointer)), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view(), &plain);
    EXPECT_EQ(f().zoom(), 200);

    // The "Вид" menu and the status bar's box.
    f().menuItem(QStringLiteral("ZoomActual1"))->trigger();
    EXPECT_EQ(f().zoom(), 100);
    f().ZoomBox->setCurrentText(QStringLiteral("250"));
    emit f().ZoomBox->lineEdit()->editingFinished();
    EXPECT_EQ(f().zoom(), 250);
    f().ZoomBox->setCurrentText(QStringLiteral("много"));
    emit f().ZoomBox->lineEdit()->editingFinished();
    EXPECT_EQ(f().zoom(), 250);
    EXPECT_EQ(f().ZoomBox->currentText(), QStringLiteral("250 %"));
}

// "По размеру окна" (Ctrl+9) shows the whole sheet with its edges, as large as it fits.
TEST_F(ZoomTest, FitShowsTheWholeSheet) {
    f().resize(1000, 700);
    QCoreApplication::processEvents();
    QWidget* viewport = f().ScrollBox1->viewport();
    for (QSize sheet : {QSize(270, 150), QSize(630, 891), QSize(2000, 200)}) {
        f().setSheetSize(sheet.width(), sheet.height());
        f().menuItem(QStringLiteral("ZoomFit1"))->trigger();
        const QRect shown(f().ScrollContent->mapTo(viewport, view()->geometry().topLeft()),
                          view()->size() + QSize(7, 7)); // with the edge splitters
        EXPECT_TRUE(viewport->rect().contains(shown)) << sheet.width() << " x " << sheet.height();
        // One percent more would not fit.
        const QSize larger = SheetViewMap(f().zoom() + 1, {}).toScreen(sheet) + QSize(40, 40);
        EXPECT_FALSE(larger.width() <= viewport->width() && larger.height() <= viewport->height())
            << f().zoom();
    }
}

// A QR symbol on the view at 200 % reads back, and the project is what it was at 100 %.
TEST_F(ZoomTest, QrSymbolReadsAtDoubleSizeAndTheProjectIgnoresTheZoom) {
    placeKind(qrkind::FreeText, 20, 20);
    x().qr().editors().Memo2->setPlainText(QStringLiteral("https://example.org/zoom"));
    const QRect bounds = x().tree().CurrentElement->geometry();
    x().FrameCommand(0);
    f().setZoom(200);
    f().ScrollBox1->horizontalScrollBar()->setValue(0);
    f().ScrollBox1->verticalScrollBar()->setValue(0);
    // As the window shows it: the view drawn at its place in the window.
    const QRect symbol = view()->map().toScreen(bounds).adjusted(-20, -20, 20, 20);
    const QImage shown =
        f().grab(QRect(f().ScrollContent->mapTo(&f(), symbol.topLeft()), symbol.size())).toImage();
    const std::vector<DecodedSymbol> found = decodeQrSymbols(shown);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().bytes, QByteArray("https://example.org/zoom"));
    EXPECT_EQ(x().tree().CurrentElement->geometry(), bounds);
}

// Checkpoints are project files: undo and redo at 400 % give back the sheet of 100 %.
TEST_F(ZoomTest, UndoAtAnotherZoomKeepsTheSheet) {
    f().setSheetSize(270, 150);
    f().setZoom(400);
    placeOnView(QPoint(20, 20), 64);
    placeOnView(QPoint(100, 60), 64);
    f().action(QStringLiteral("Action58"))->trigger(); // "Отменить"
    EXPECT_EQ(f().sheetSize(), QSize(270, 150));
    EXPECT_EQ(f().zoom(), 400);
    EXPECT_EQ(view()->size(), QSize(1080, 600));
}
