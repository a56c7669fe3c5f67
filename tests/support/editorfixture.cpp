/*
 * Builds a real form over the fake platform and drives it with synthetic Qt mouse events and menu
 * triggers, so the program's own handlers do the work. SetUp leaves a shown form on which
 * ProjectCommand(0) has run. Placing takes two stages: a button or menu item starts it, then a
 * click on the overlay Shape6 ends it. Tree lookups go through nodesInOrder.
 */
#include "support/editorfixture.h"

#include "document/treenodes.h"
#include "platform/controls.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

void EditorFixture::SetUp() {
    platform = std::make_unique<FakePlatform>();
    form = std::make_unique<TForm1>(*platform);
    form->show();
    x().ProjectCommand(0);
}

void EditorFixture::TearDown() {
    // The form was constructed on *platform, so it has to be destroyed first.
    form.reset();
    platform.reset();
}

void EditorFixture::click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void EditorFixture::clickSheetAt(int px, int py) {
    QWidget* overlay = f().Shape6;
    QTest::mouseMove(overlay, QPoint(px, py));
    // Offscreen windows may not deliver synthetic moves without a pressed button: send one.
    QMouseEvent move(QEvent::MouseMove, QPointF(px, py), overlay->mapToGlobal(QPointF(px, py)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &move);
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(px, py));
}

void EditorFixture::placeWith(QToolButton* button, int px, int py) {
    click(button);
    clickSheetAt(px, py);
}

// The first action whose data equals `kind` wins, and entries that only open a submenu are
// skipped. Triggering an action does not open its menu, so the show and hide signals are emitted
// by hand around it, and pending events run before the sheet is clicked. With no match the test is
// marked failed but keeps running.
void EditorFixture::placeKind(int kind, int px, int py) {
    for (QMenu* menu : {f().PopupMenu3, f().MenuQrServices, f().PopupMenu4, f().PopupMenu5})
        for (QAction* a : menu->actions())
            if (a->data().toInt() == kind && !a->menu()) {
                emit menu->aboutToShow();
                a->trigger();
                emit menu->aboutToHide();
                QCoreApplication::processEvents();
                clickSheetAt(px, py);
                return;
            }
    ADD_FAILURE() << "no menu item for kind " << kind;
}

QTreeWidgetItem* EditorFixture::node(const QString& text) const {
    for (QTreeWidgetItem* n : nodesInOrder(form->TreeView1))
        if (n->text(0) == text)
            return n;
    return nullptr;
}

void EditorFixture::clickNode(QTreeWidgetItem* n) {
    QTreeWidget* tv = f().TreeView1;
    // The rectangle is in viewport coordinates and depends on scrolling, so scroll first and click
    // the viewport, not the tree.
    tv->scrollToItem(n);
    const QRect r = tv->visualItemRect(n);
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, r.center());
}

void EditorFixture::drag(QWidget* shape, QPoint from, QPoint to) {
    QTest::mousePress(shape, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), shape->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shape, &move);
    QTest::mouseRelease(shape, Qt::LeftButton, {}, to);
}

QStringList EditorFixture::nodeTexts() const {
    QStringList out;
    for (QTreeWidgetItem* n : nodesInOrder(form->TreeView1))
        out << n->text(0);
    return out;
}
