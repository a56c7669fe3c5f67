// The keyboard habits of the main window, through real key events to whatever has the focus:
// undo and redo of project changes outside text fields, Delete, Escape, the arrow keys and
// Ctrl+D.
#include "app/tform2.h"
#include "document/frame.h"
#include "document/placement.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "prefs/assistant.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class KeysTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        f().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    }

    // A key as the keyboard sends it: to the widget that has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &f(), Qt::Key(key), modifiers);
    }

    // Places a rectangle at (px, py) and clicks it, which gives the sheet the focus.
    QWidget* rectangleOnFocusedSheet(int px, int py) {
        placeKind(64, px, py);
        QWidget* element = x().tree().CurrentElement;
        QTest::mouseClick(element, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(QApplication::focusWidget(), f().Panel1);
        return element;
    }

    QPoint posOf(const QString& nodeText) {
        const QTreeWidgetItem* n = node(nodeText);
        const QWidget* control = n ? nodeControl(n) : nullptr;
        return control ? control->pos() : QPoint(-1, -1);
    }
};

TEST_F(KeysTest, ArrowsMoveTheSelectionAndEachBurstIsOneUndoStep) {
    QWidget* element = rectangleOnFocusedSheet(50, 60);
    const QString name = x().tree().selectedNode()->text(0);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(element->pos(), QPoint(43, 70));
    EXPECT_EQ(f().Shape1->geometry(),
              element->geometry().adjusted(-2, -2, 2, 2)); // the frame follows
    EXPECT_EQ(f().statusText(1), QStringLiteral("*"));

    // A pause ends the burst; the next presses are a step of their own.
    QTest::qWait(Frame::kNudgeBurstEndMs + 300);
    press(Qt::Key_Up);
    EXPECT_EQ(element->pos(), QPoint(43, 69));

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(posOf(name), QPoint(43, 70));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(posOf(name), QPoint(50, 60));
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(posOf(name), QPoint(43, 70));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(posOf(name), QPoint(43, 69));
}

TEST_F(KeysTest, TextFieldsKeepTheirOwnUndoAndDelete) {
    placeWith(f().ToolButton68, 10, 10);
    f().Memo3->setFocus();
    f().Memo3->selectAll();
    QTest::keyClicks(f().Memo3, QStringLiteral("abc"));
    const QStringList nodes = nodeTexts();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(f().Memo3->toPlainText(), QStringLiteral("abc")); // typing undone
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    EXPECT_TRUE(f().Memo3->toPlainText().isEmpty());
    EXPECT_EQ(nodeTexts(), nodes); // the project is as it was: no undo, no element deleted
}

TEST_F(KeysTest, DeleteRemovesTheSelectedElementFromTheSheetOrTheTree) {
    rectangleOnFocusedSheet(50, 60);
    const QString first = x().tree().selectedNode()->text(0);
    press(Qt::Key_Delete);
    EXPECT_EQ(node(first), nullptr);

    placeKind(64, 10, 10);
    const QString second = x().tree().selectedNode()->text(0);
    clickNode(node(second));
    f().TreeView1->setFocus();
    press(Qt::Key_Delete);
    EXPECT_EQ(node(second), nullptr);

    // The project node cannot be deleted.
    clickNode(x().tree().projectNode());
    press(Qt::Key_Delete);
    EXPECT_EQ(nodeTexts(), QStringList{QStringLiteral("Проект")});
}

TEST_F(KeysTest, EscapeCancelsAPlacementAndClosesTheToolWindow) {
    click(f().ToolButton68);
    ASSERT_TRUE(x().placement().isOn());
    press(Qt::Key_Escape);
    EXPECT_FALSE(x().placement().isOn());
    EXPECT_FALSE(f().ToolButton68->isChecked());
    EXPECT_EQ(f().Label18->text(), Assistant::hintText(13)); // not the placement's hint
    EXPECT_EQ(nodeTexts(), QStringList{QStringLiteral("Проект")});

    x().ServiceCommand(22);
    ASSERT_TRUE(f().form2().isVisible());
    f().activateWindow();
    f().setFocus();
    press(Qt::Key_Escape);
    EXPECT_FALSE(f().form2().isVisible());
    x().ServiceCommand(22);
    f().form2().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f().form2()));
    QTest::keyClick(&f().form2(), Qt::Key_Escape);
    EXPECT_FALSE(f().form2().isVisible());
}

TEST_F(KeysTest, CtrlDDuplicatesTheSelectedElement) {
    rectangleOnFocusedSheet(50, 60);
    const int before = nodeTexts().size();
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(nodeTexts().size(), before + 1);
}

} // namespace
