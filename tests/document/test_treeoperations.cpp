#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "storage/history.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// The tree is built from rectangles and groups whose nodes are renamed to one letter, so the
// expected structure reads "Проект[A G[B C] D]".
class TreeOperationsTest : public EditorFixture {
  protected:
    // A rectangle under the selected container, named `name`.
    QWidget* element(const QString& name) {
        placeKind(64, 10 + 5 * count_, 10 + 5 * count_);
        ++count_;
        rename(name);
        return x().tree().CurrentElement;
    }
    // A group under the selected container, named `name`; it becomes the container.
    void group(const QString& name) {
        click(f().ToolButton17);
        rename(name);
    }
    void rename(const QString& name) { f().TreeView1->currentItem()->setText(0, name); }
    void top() { clickNode(x().tree().projectNode()); }
    void select(const QString& name) { clickNode(node(name)); }
    void run(const char* action) { f().action(QLatin1String(action))->trigger(); }

    static QString describe(const QTreeWidgetItem* n) {
        QString s = n->text(0);
        if (n->childCount() == 0)
            return s;
        QStringList kids;
        for (int i = 0; i < n->childCount(); ++i)
            kids << describe(n->child(i));
        return s + QStringLiteral("[") + kids.join(QLatin1Char(' ')) + QStringLiteral("]");
    }
    QString structure() const { return describe(f_().TreeView1->topLevelItem(0)); }
    const TForm1& f_() const { return *form; }

    // Names of the element controls in stacking order, bottom first.
    QStringList stack() const {
        QStringList out;
        for (QObject* child : form->Panel1->children())
            for (QTreeWidgetItem* n : nodesInOrder(form->TreeView1))
                if (nodeControl(n) == child)
                    out << n->text(0);
        return out;
    }
    bool modified() { return x().history().ModifiedFlag; }

    int count_ = 0;
};

TEST_F(TreeOperationsTest, BackAndFrontMoveAmongSiblingsAndRestack) {
    element("A");
    group("G");
    element("B");
    element("C");
    top();
    element("D");
    ASSERT_EQ(structure(), QStringLiteral("Проект[A G[B C] D]"));

    select("C");
    x().CheckpointCommand(9);
    run("Action62"); // to the back
    EXPECT_EQ(structure(), QStringLiteral("Проект[A G[C B] D]"));
    // Below its later sibling, still above the element before its group.
    EXPECT_EQ(stack(), (QStringList{"A", "C", "B", "D"}));
    EXPECT_TRUE(modified());
    // The moved element is selected again with its panel and the frame above everything.
    EXPECT_EQ(f().TreeView1->currentItem(), node("C"));
    EXPECT_TRUE(f().GroupBox7->isVisible());
    EXPECT_GT(f().Panel1->children().indexOf(f().Shape1),
              f().Panel1->children().indexOf(nodeControl(node("D"))));

    select("A");
    run("Action61"); // to the front
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[C B] D A]"));
    EXPECT_EQ(stack(), (QStringList{"C", "B", "D", "A"}));

    // The project node never moves.
    top();
    run("Action62");
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[C B] D A]"));
}

TEST_F(TreeOperationsTest, OneStepMovesCrossGroupEdgesInAbsoluteOrder) {
    element("A");
    group("G");
    element("B");
    element("C");
    top();
    element("D");

    // First child one step back, last node of a group one step forward: nothing at all.
    x().CheckpointCommand(9);
    for (auto [name, action] : {std::pair{"B", "Action64"}, std::pair{"C", "Action63"}}) {
        select(QLatin1String(name));
        run(action);
        EXPECT_EQ(structure(), QStringLiteral("Проект[A G[B C] D]")) << name;
        EXPECT_FALSE(modified()) << name;
    }

    // One step back after a non-empty group: into it, before its last member.
    select("D");
    run("Action64");
    EXPECT_EQ(structure(), QStringLiteral("Проект[A G[B D C]]"));
    EXPECT_EQ(stack(), (QStringList{"A", "B", "D", "C"}));
    EXPECT_TRUE(modified());

    // One step forward past a group: over the whole group, not into it.
    select("A");
    run("Action63");
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[B D C] A]"));
}

TEST_F(TreeOperationsTest, AGroupAsLastMemberStepsForwardOutOfItsGroup) {
    group("G");
    element("B");
    group("H");
    element("E");
    top();
    element("D");
    ASSERT_EQ(structure(), QStringLiteral("Проект[G[B H[E]] D]"));
    select("H");
    run("Action63");
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[B] D H[E]]"));
    EXPECT_EQ(stack(), (QStringList{"B", "D", "E"}));
    EXPECT_TRUE(node("H")->isExpanded()); // the moved group stays open
}

TEST_F(TreeOperationsTest, DropsFollowTheTreeRules) {
    Tree& t = x().tree();
    group("G");
    element("B");
    element("C");
    top();
    element("D");

    // A group onto its own member is refused, onto itself accepted and harmless.
    select("G");
    EXPECT_FALSE(t.TreeView1DragOver(node("B")));
    EXPECT_FALSE(t.TreeView1DragOver(nullptr));
    EXPECT_TRUE(t.TreeView1DragOver(node("G")));
    t.TreeView1DragDrop(node("B"));
    t.TreeView1DragDrop(node("G"));
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[B C] D]"));

    // An element onto an element inside a group: its next sibling there.
    select("D");
    EXPECT_TRUE(t.TreeView1DragOver(node("B")));
    t.TreeView1DragDrop(node("B"));
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[B D C]]"));
    EXPECT_EQ(stack(), (QStringList{"B", "D", "C"}));
    EXPECT_EQ(f().TreeView1->currentItem(), node("D"));
    EXPECT_TRUE(f().GroupBox7->isVisible()); // selected with its panel

    // Onto the project node: the first child of it.
    select("C");
    t.TreeView1DragDrop(t.projectNode());
    EXPECT_EQ(structure(), QStringLiteral("Проект[C G[B D]]"));
    EXPECT_EQ(stack(), (QStringList{"C", "B", "D"}));
}

namespace {

// The messages Qt prints while it lives (warnings on standard error).
class MessageLog {
  public:
    MessageLog() { previous_ = qInstallMessageHandler(&MessageLog::note); }
    ~MessageLog() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList all;
        return all;
    }

  private:
    static void note(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }
    QtMessageHandler previous_ = nullptr;
};

} // namespace

// A drag with the mouse, as the user makes it: the press on a node, a move past the drag
// distance (the view starts its drag, which the headless platform ends at once with nothing
// dropped, as a drop below the nodes ends), and the release at `to`. True when the view started
// a drag.
static bool dragNodeTo(QTreeWidget* tree, QTreeWidgetItem* from, QPoint to) {
    QWidget* viewport = tree->viewport();
    const QPoint start = tree->visualItemRect(from).center();
    auto mouse = [viewport](QEvent::Type type, QPoint at, Qt::MouseButton button,
                            Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    };
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    mouse(QEvent::MouseMove, start + QPoint(0, 1), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // The finished drag object is deleted later, by the event loop.
    const bool dragged = tree->findChild<QDrag*>() != nullptr;
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    return dragged;
}

// Ended below the nodes, the drag moves nothing, and the tree, the frame on
// the sheet, the panel and the status bar all show the one node that was dragged. The drag
// carries nothing that Qt cannot copy (no warning about the nodes' element data).
TEST_F(TreeOperationsTest, ADropBelowTheNodesLeavesOneSelection) {
    element("A");
    QWidget* b = element("B");
    select("A");
    QWidget* viewport = f().TreeView1->viewport();
    const QPoint below(20, viewport->height() - 5);
    ASSERT_EQ(f().TreeView1->itemAt(below), nullptr);
    MessageLog log;
    MessageLog::lines().clear();
    ASSERT_TRUE(dragNodeTo(f().TreeView1, node("B"), below)) << "the view started its drag";

    EXPECT_EQ(structure(), QStringLiteral("Проект[A B]"));
    EXPECT_EQ(f().TreeView1->currentItem(), node("B"));
    EXPECT_EQ(x().tree().CurrentElement, b);
    EXPECT_EQ(f().statusText(3), QStringLiteral("B"));
    EXPECT_TRUE(f().GroupBox7->isVisible());
    EXPECT_TRUE(f().Shape1->geometry().contains(b->geometry()));
    for (const QString& line : MessageLog::lines())
        EXPECT_FALSE(line.contains(QStringLiteral("QVariant::save"))) << line.toStdString();
}

TEST_F(TreeOperationsTest, DragsFromOutsideTheTreeAreRefused) {
    element("A");
    element("B");
    select("B");
    QMimeData mime;
    mime.setText(QStringLiteral("foreign"));
    QWidget* viewport = f().TreeView1->viewport();
    const QPointF at = f().TreeView1->visualItemRect(node("A")).center();
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(structure(), QStringLiteral("Проект[A B]"));
}

TEST_F(TreeOperationsTest, VisibilitySwapsEachMemberOnItsOwn) {
    group("G");
    QWidget* a = element("A");
    QWidget* b = element("B");
    b->hide();
    select("G");
    x().CheckpointCommand(9);
    run("Action79");
    EXPECT_TRUE(a->isHidden());
    EXPECT_FALSE(b->isHidden());
    EXPECT_TRUE(modified()); // visibility is stored with the project
    // A hidden element keeps its node and its place.
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[A B]]"));
    select("A");
    run("Action79");
    EXPECT_FALSE(a->isHidden());
    EXPECT_FALSE(b->isHidden());
}

TEST_F(TreeOperationsTest, DeletingANestedGroupFreesEveryControlBelowIt) {
    QPointer<QWidget> d = element("D");
    group("G");
    QPointer<QWidget> a = element("A");
    group("H");
    QPointer<QWidget> b = element("B");
    group("I");
    QPointer<QWidget> c = element("C"); // the innermost group is now the container
    ASSERT_EQ(structure(), QStringLiteral("Проект[D G[A H[B I[C]]]]"));

    select("G");
    x().CheckpointCommand(9);
    run("Action69");
    EXPECT_TRUE(a.isNull() && b.isNull() && c.isNull());
    EXPECT_FALSE(d.isNull());
    EXPECT_EQ(structure(), QStringLiteral("Проект[D]"));
    Tree& t = x().tree();
    EXPECT_EQ(f().TreeView1->currentItem(), t.projectNode());
    EXPECT_EQ(t.CurrentElement, nullptr);
    EXPECT_EQ(t.CurrentContainer, t.projectNode());
    EXPECT_FALSE(f().action(QStringLiteral("Action69"))->isEnabled());
    EXPECT_TRUE(f().Shape1->isHidden());
    EXPECT_TRUE(modified());
    // The next element goes to the top level, not into a deleted group.
    element("E");
    EXPECT_EQ(structure(), QStringLiteral("Проект[D E]"));
}

TEST_F(TreeOperationsTest, DeletingAMemberSelectsItsGroupAndTheProjectNodeStays) {
    group("G");
    element("A");
    element("B");
    select("A");
    run("Action69");
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[B]]"));
    EXPECT_EQ(f().TreeView1->currentItem(), node("G"));
    EXPECT_TRUE(f().action(QStringLiteral("Action69"))->isEnabled());
    EXPECT_FALSE(f().GroupBox14->isVisible()); // no panel after a delete
    top();
    run("Action69");
    EXPECT_EQ(structure(), QStringLiteral("Проект[G[B]]"));
}

TEST_F(TreeOperationsTest, AGroupOfEmptyGroupsShowsItsPanelWithoutFrameOrPreview) {
    group("G");
    group("H");
    group("I");
    element("A");
    select("G");
    EXPECT_FALSE(f().Shape1->isHidden()); // a member element below: framed
    select("A");
    run("Action69");
    select("G");
    EXPECT_TRUE(f().GroupBox14->isVisible());
    EXPECT_EQ(f().GroupBox14->title(), QStringLiteral("Группа"));
    EXPECT_TRUE(f().Shape1->isHidden());
    EXPECT_TRUE(f().Image7->picture().isEmpty());
}
