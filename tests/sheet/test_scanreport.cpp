// The sheet check through the real windows: the command, its list and a click on a line, and the
// check that runs before the sheet goes out without stopping it.
#include "document/treenodes.h"
#include "qr/core/qrkinds.h"
#include "qr/qrfixture.h"
#include "sheet/output.h"
#include "sheet/outputpanels.h"
#include "sheet/scanlistwindow.h"
#include "sheet/scanreport.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

using namespace Qt::Literals::StringLiterals;

class ScanReportTest : public QrFixture {
  protected:
    ScanListWindow& list() { return x().output().scanReport().window(); }
    QStringList lines() {
        QStringList out;
        for (int i = 0; i < list().Lines->count(); ++i)
            out << list().Lines->item(i)->text();
        return out;
    }
    QString nodeText(const QWidget* control) {
        for (QTreeWidgetItem* n : nodesInOrder(f().TreeView1))
            if (nodeControl(n) == control)
                return n->text(0);
        return {};
    }
    // Light modules on a dark ground: most phones do not read it.
    void invert(Tqrimage* qr) {
        x().SelectClickedElement(qr);
        platform->colorAnswers.push_back(clWhite);
        f().action(u"Action81"_s)->trigger();
        platform->colorAnswers.push_back(clBlack);
        f().action(u"Action82"_s)->trigger();
    }
};

TEST_F(ScanReportTest, TheCommandListsEachQrElementAndAClickSelectsIt) {
    Tqrimage* good = placeQr(qrkind::Link, 20, 20);
    Tqrimage* bad = placeQr(qrkind::Link, 150, 20);
    invert(bad);
    QAction* check = f().action(u"Action97"_s);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), u"Проверить читаемость QR кодов"_s);
    EXPECT_EQ(x().output().panel.ToolButton97->defaultAction(), check);
    QMenu* service = nullptr;
    for (QAction* menu : f().menuBar()->actions())
        if (menu->text() == u"Сервис"_s)
            service = menu->menu();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->actions().contains(check));

    check->trigger();
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(lines(), (QStringList{u"✔ "_s + nodeText(good),
                                    u"⚠ %1: Модули светлее фона: многие телефоны такой код не "
                                    "прочтут"_s.arg(nodeText(bad))}));
    EXPECT_TRUE(list().Summary->text().startsWith(u"Не читаются 1 из 2"_s));

    QListWidget* view = list().Lines;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualItemRect(view->item(0)).center());
    EXPECT_EQ(x().tree().CurrentElement, good);
    EXPECT_EQ(x().tree().selectedNode()->text(0), nodeText(good));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualItemRect(view->item(1)).center());
    EXPECT_EQ(x().tree().CurrentElement, bad);
}

TEST_F(ScanReportTest, BeforeOutputTheListShowsOnlyWhenASymbolFailsAndOutputGoesOn) {
    Tqrimage* qr = placeQr(qrkind::Link, 20, 20);
    f().action(u"Action39"_s)->trigger();
    EXPECT_FALSE(list().isVisible());

    invert(qr);
    Tqrimage* hidden = placeQr(qrkind::Link, 150, 20);
    invert(hidden);
    f().action(u"Action79"_s)->trigger(); // hidden elements are not put out, nor checked
    f().action(u"Action39"_s)->trigger();
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(lines().size(), 1);
    EXPECT_TRUE(lines().value(0).startsWith(u"⚠ "_s + nodeText(qr)));
    EXPECT_TRUE(list().windowTitle().endsWith(u"рисунок 76 dpi"_s));
    // The output panel is there and works.
    EXPECT_TRUE(f().form2().isVisible());
    EXPECT_EQ(f().form2().currentPanel(), x().output().panel.GroupBox1);
    const QString file = platform->tempPath(u"sheet.png"_s);
    platform->answerFile(file, 4);
    f().action(u"Action49"_s)->trigger();
    EXPECT_TRUE(QFile::exists(file));

    // Closed, the list comes back before the page and before printing.
    list().Close->click();
    platform->cancelFile();
    f().action(u"Action51"_s)->trigger();
    EXPECT_TRUE(list().isVisible());
    list().Close->click();
    f().action(u"Action48"_s)->trigger();
    EXPECT_TRUE(list().isVisible());
}

// Printing and its PDF draw the kept sheet at the printer's resolution: their check reads the
// symbols drawn at 300 dpi, names that target, and lets the output go on.
TEST_F(ScanReportTest, PrintAndItsPdfAreCheckedAtPrintResolution) {
    placeQr(qrkind::Link, 20, 20);
    f().action(u"Action39"_s)->trigger();
    f().action(u"Action48"_s)->trigger();
    EXPECT_FALSE(list().isVisible());

    invert(placeQr(qrkind::Link, 150, 20));
    f().action(u"Action39"_s)->trigger();
    list().Close->click();
    f().action(u"Action48"_s)->trigger();
    ASSERT_TRUE(list().isVisible());
    EXPECT_TRUE(list().windowTitle().endsWith(u"печать 300 dpi"_s))
        << list().windowTitle().toStdString();
    EXPECT_EQ(lines().size(), 2);

    list().Close->click();
    const QString pdf = platform->tempPath(u"page.pdf"_s);
    platform->answerFile(pdf);
    x().output().print.SavePdfAction->trigger();
    EXPECT_TRUE(list().isVisible());
    EXPECT_TRUE(QFile::exists(pdf));
}

// A picture file above the sheet's own resolution draws the kept sheet anew at that resolution:
// its symbols are read from the sheet drawn so before the file is written, which goes on.
TEST_F(ScanReportTest, PictureFilesAreCheckedAtTheirOwnResolution) {
    invert(placeQr(qrkind::Link, 20, 20));
    f().action(u"Action39"_s)->trigger();
    QComboBox* resolution = x().output().panel.PictureResolution;
    for (const int dpi : {300, 600, 76}) {
        list().Close->click();
        resolution->setCurrentIndex(resolution->findData(dpi));
        const QString file = platform->tempPath(u"sheet%1.png"_s.arg(dpi));
        platform->answerFile(file, 4);
        f().action(u"Action49"_s)->trigger();
        ASSERT_TRUE(list().isVisible()) << dpi;
        EXPECT_TRUE(list().windowTitle().endsWith(u"рисунок %1 dpi"_s.arg(dpi)))
            << list().windowTitle().toStdString();
        EXPECT_EQ(lines().size(), 1);
        EXPECT_TRUE(QFile::exists(file));
    }
}
