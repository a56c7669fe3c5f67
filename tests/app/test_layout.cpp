// The window holds still: whatever is selected and whichever panel opens, the window keeps its
// geometry, the sheet its place and the tree its height, at the window sizes of a 1366 x 768 and
// a 1920 x 1080 screen. The editing panels fit the band without being cut or squeezed.
#include "document/tree.h"
#include "merge/datapanel.h"
#include "merge/merge.h"
#include "qr/core/qrkinds.h"
#include "sheet/output.h"
#include "sheet/outputpanels.h"
#include "sheet/scanlistwindow.h"
#include "sheet/scanreport.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Snapshot {
    QRect window;
    QPoint sheet; // the sheet's top-left corner in the window
    QRect tree;   // the tree in the window
    int band = 0;
    QSize minimum; // the smallest window the layout allows
    bool operator==(const Snapshot&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Snapshot& s) {
    return os << "window " << s.window.x() << ',' << s.window.y() << ' ' << s.window.width() << 'x'
              << s.window.height() << " sheet " << s.sheet.x() << ',' << s.sheet.y() << " tree "
              << s.tree.y() << '+' << s.tree.height() << " band " << s.band << " minimum "
              << s.minimum.width() << 'x' << s.minimum.height();
}

class LayoutTest : public EditorFixture, public ::testing::WithParamInterface<QSize> {
  protected:
    Snapshot snapshot() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return {f().geometry(), f().Panel1->mapTo(&f(), QPoint(0, 0)),
                QRect(f().TreeView1->mapTo(&f(), QPoint(0, 0)), f().TreeView1->size()),
                f().ToolBar1->height(), f().minimumSizeHint()};
    }

    // Every shown editing box has at least the size its contents ask for, and its tool bars
    // show all their buttons.
    void expectNothingCut(const char* what) {
        SCOPED_TRACE(what);
        for (QGroupBox* box : f().EditHost->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            if (box->isHidden())
                continue;
            EXPECT_GE(box->width(), box->minimumSizeHint().width())
                << qPrintable(box->objectName());
            EXPECT_GE(box->height(), box->minimumSizeHint().height())
                << qPrintable(box->objectName());
            for (QToolBar* bar : box->findChildren<QToolBar*>())
                EXPECT_GE(bar->width(), bar->sizeHint().width()) << qPrintable(bar->objectName());
        }
        // A 1366-pixel screen has room for every panel side by side: no scrolling sideways.
        EXPECT_EQ(f().EditBand->horizontalScrollBar()->maximum(), 0);
    }

    QString picturePath() {
        const QString path = platform->tempPath(QStringLiteral("p.png"));
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QImageWriter(path).write(img);
        return path;
    }
};

TEST_P(LayoutTest, RegionsKeepTheirPlaceWhateverIsSelected) {
    f().resize(GetParam());
    const Snapshot start = snapshot();
    ASSERT_EQ(start.window.size(), GetParam());
    expectNothingCut("project node");

    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(snapshot(), start);
        expectNothingCut(what);
    };
    placeWith(f().ToolButton68, 10, 10);
    check("text");
    platform->answerFile(picturePath());
    placeWith(f().ToolButton67, 150, 10);
    check("picture");
    placeKind(64, 10, 60);
    check("shape");
    placeKind(96, 100, 60);
    check("decoration");
    // One QR kind of each payload editor panel: memo, e-mail, SMS, Wi-Fi, business card, event.
    int y = 100;
    for (int kind : {128, 131, 134, 136, 130, 132}) {
        placeKind(kind, 200, y += 10);
        check(qPrintable(QStringLiteral("QR kind %1").arg(kind)));
        // Each payload editor fits the band's height without scrolling.
        const auto* editors = f().Panel3->findChild<QScrollArea*>(QStringLiteral("Panel3Scroll"));
        ASSERT_NE(editors, nullptr);
        EXPECT_EQ(editors->verticalScrollBar()->maximum(), 0) << kind;
    }
    click(f().ToolButton17);
    check("group");
    f().action(QStringLiteral("Action34"))->trigger();
    check("sheet panels");
    x().ServiceCommand(22); // the About panel of the tool window
    check("about");
    x().ServiceCommand(21, QStringLiteral("Сообщение об ошибке"));
    check("message");
    clickNode(x().tree().projectNode());
    check("project node again");
    // Hints of every length leave the tree where it is.
    for (int step : {10, 11, 12, 13, 14, 15}) {
        x().AssistantCommand(step);
        check(qPrintable(QStringLiteral("hint %1").arg(step)));
    }
    // A message longer than every hint scrolls inside the box.
    f().Label18->setText(QStringLiteral("Очень длинное сообщение. ").repeated(40));
    check("long message");
}

// The data panel opens beside the sheet; the band above keeps the window's whole width, so every
// field of the business card's editor (the widest payload editor) stays in sight, none of them
// behind a scroll bar.
TEST_P(LayoutTest, TheDataPanelLeavesEveryEditingPanelWhole) {
    f().resize(GetParam());
    click(f().ToolButton87);
    ASSERT_TRUE(x().merge().panel.Dock->isVisible());
    placeKind(qrkind::BusinessCard, 200, 100);
    QCoreApplication::processEvents();
    expectNothingCut("business card beside the data panel");
    QWidget* viewport = f().EditBand->viewport();
    int fields = 0;
    for (QLineEdit* field : f().Panel3->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(f().Panel3))
            continue;
        ++fields;
        const QRect r(field->mapTo(viewport, QPoint(0, 0)), field->size());
        EXPECT_TRUE(viewport->rect().contains(r)) << qPrintable(field->objectName());
    }
    EXPECT_GT(fields, 0);
    placeKind(qrkind::Event, 200, 200);
    QCoreApplication::processEvents();
    expectNothingCut("event beside the data panel");

    // However much the panel holds, the window keeps its size: the panel's contents scroll.
    QDockWidget* dock = x().merge().panel.Dock;
    auto* scroll = qobject_cast<QScrollArea*>(dock->widget());
    QWidget* content = scroll ? scroll->widget() : dock->widget();
    auto* tall = new QWidget(content);
    tall->setMinimumHeight(GetParam().height());
    content->layout()->addWidget(tall);
    QCoreApplication::processEvents();
    EXPECT_LE(f().minimumSizeHint().height(), GetParam().height());
    EXPECT_EQ(f().size(), GetParam());
    EXPECT_EQ(scroll ? scroll->horizontalScrollBar()->maximum() : 0, 0);
}

// The window as a maximised window of a 1366 x 768 and of a 1920 x 1080 screen.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, LayoutTest,
                         ::testing::Values(QSize(1366, 740), QSize(1920, 1050)));

using Window = EditorFixture;

TEST_F(Window, SmallestWindowIsWellWithinA1366By768Screen) {
    EXPECT_LE(f().minimumSizeHint().width(), 1000);
    EXPECT_LE(f().minimumSizeHint().height(), 600);
}

} // namespace

namespace {

QRect globalRect(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

class ToolWindows : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        f().move(0, 0);
        f().resize(1366, 740);
        QCoreApplication::processEvents();
    }
    TForm2& f2() { return f().form2(); }
    ScanListWindow& scanList() { return x().output().scanReport().window(); }
};

// The QR parameter window opens over the sheet's area: neither the menu bar nor the band with
// the element's fields lies under it.
TEST_F(ToolWindows, QrParametersOpenBelowTheMenuAndTheBand) {
    placeKind(qrkind::Link, 40, 40);
    f().action(u"Action85"_s)->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f2().isVisible());
    const QRect window = f2().frameGeometry();
    EXPECT_FALSE(window.intersects(globalRect(f().menuBar())));
    EXPECT_FALSE(window.intersects(globalRect(f().ToolBar1)));
    EXPECT_TRUE(f().frameGeometry().contains(window));
}

// The scan list that comes with the print panel opens beside the auxiliary window, whose
// margins and "Сохранить в PDF…" the user still has to reach.
TEST_F(ToolWindows, TheScanListLeavesThePrintPanelFree) {
    placeKind(qrkind::Link, 20, 20);
    // Light modules on a dark ground: the check lists the element as unreadable.
    platform->colorAnswers.push_back(clWhite);
    f().action(u"Action81"_s)->trigger();
    platform->colorAnswers.push_back(clBlack);
    f().action(u"Action82"_s)->trigger();
    f().action(u"Action39"_s)->trigger();
    scanList().Close->click();
    f().action(u"Action48"_s)->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(scanList().isVisible());
    ASSERT_TRUE(f2().isVisible());
    ASSERT_EQ(f2().currentPanel(), x().output().print.GroupBox2);
    EXPECT_FALSE(scanList().frameGeometry().intersects(f2().frameGeometry()))
        << "list " << scanList().frameGeometry().x() << ',' << scanList().frameGeometry().y() << ' '
        << scanList().width() << 'x' << scanList().height() << " panel " << f2().frameGeometry().x()
        << ',' << f2().frameGeometry().y() << ' ' << f2().width() << 'x' << f2().height();
    EXPECT_GE(scanList().width(), scanList().minimumSizeHint().width());
}

} // namespace
