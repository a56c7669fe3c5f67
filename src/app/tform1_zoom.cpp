// The zoom of the work area: the "Вид" menu and its keys, Ctrl + wheel over the sheet, the zoom
// box of the status bar and the remembered choice. The mapping itself belongs to the sheet's
// view (SheetView); here the choice is made and the work area laid out for it.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/frame.h"
#include "platform/controls.h"
#include "prefs/settings.h"
#include "sheet/core/rulers.h"
#include "sheet/sheetview.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <functional>

namespace {
constexpr int kSheetOrigin = 25;
// Room kept around the sheet when it is fitted: its origin, an edge splitter and a gap.
constexpr int kFitRoom = kSheetOrigin + 7 + 8;

QString percentText(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}
} // namespace

int TForm1::zoom() const {
    return SheetView1->map().percent();
}

void TForm1::setZoom(int percent, std::optional<QPoint> pointer) {
    const SheetViewMap before = SheetView1->map();
    const SheetViewMap after(percent, before.origin());
    if (after.percent() != before.percent()) {
        const QPoint at = pointer.value_or(ScrollBox1->viewport()->rect().center());
        QScrollBar* h = ScrollBox1->horizontalScrollBar();
        QScrollBar* v = ScrollBox1->verticalScrollBar();
        const QPoint scroll = after.anchoredScroll(before, QPoint(h->value(), v->value()), at);
        SheetView1->setMap(after);
        Image3->setPicture(TPicture::fromImage(horizontalRuler(after.scale())));
        Image5->setPicture(TPicture::fromImage(verticalRuler(after.scale())));
        layoutSheet();
        h->setValue(scroll.x());
        v->setValue(scroll.y());
        if (x_)
            x_->frame().placeRulerMarks();
    }
    showZoom();
    if (x_)
        x_->settings().saveZoom(after.percent());
}

void TForm1::zoomIn() {
    setZoom(zoomStepIn(zoom()));
}

void TForm1::zoomOut() {
    setZoom(zoomStepOut(zoom()));
}

void TForm1::zoomToFit() {
    const QSize room = ScrollBox1->viewport()->size() - QSize(kFitRoom, kFitRoom);
    setZoom(fitZoom(sheetSize(), room, 0));
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void TForm1::showZoom() {
    if (ZoomBox)
        ZoomBox->setCurrentText(percentText(zoom()));
}

// The zoom box: the steps to choose from, or a percent typed in.
void TForm1::buildZoomBox() {
    ZoomBox = new QComboBox(StatusBar1);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    ZoomBox->setToolTip(tr("Масштаб листа"));
    ZoomBox->setEditable(true);
    ZoomBox->setInsertPolicy(QComboBox::NoInsert);
    ZoomBox->setFocusPolicy(Qt::ClickFocus);
    for (int step : kZoomSteps)
        ZoomBox->addItem(percentText(step), step);
    StatusBar1->addPermanentWidget(ZoomBox);
    connect(ZoomBox, &QComboBox::activated, this,
            [this](int index) { setZoom(ZoomBox->itemData(index).toInt()); });
    connect(ZoomBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString digits = ZoomBox->currentText();
        digits.remove(QLatin1Char('%'));
        bool ok = false;
        const int typed = digits.trimmed().toInt(&ok);
        if (ok)
            setZoom(typed);
        else
            showZoom(); // anything else gives back the zoom in use
    });
    showZoom();
    SheetView1->onZoomWheel = [this](int steps, QPoint pointer) {
        int percent = zoom();
        for (int i = 0; i < std::abs(steps); ++i)
            percent = steps > 0 ? zoomStepIn(percent) : zoomStepOut(percent);
        setZoom(percent, ScrollContent->mapTo(ScrollBox1->viewport(), pointer));
    };
}

void TForm1::buildZoomMenu(QMenu* view) {
    auto item = [this, view](const char* name, const QString& caption, QList<QKeySequence> keys,
                             std::function<void()> run) {
        auto* a = view->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a); // the keys work wherever the focus is in the window
        connect(a, &QAction::triggered, this, std::move(run));
        menuItems_[QLatin1String(name)] = a;
    };
    item("ZoomIn1", tr("Увеличить"),
         {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
         [this] { zoomIn(); });
    item("ZoomOut1", tr("Уменьшить"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         [this] { zoomOut(); });
    view->addSeparator();
    item("ZoomActual1", tr("Масштаб 100 %"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { setZoom(kZoomDefault); });
    item("ZoomFit1", tr("По размеру окна"), {QKeySequence(Qt::CTRL | Qt::Key_9)},
         [this] { zoomToFit(); });
}
