// What the status bar says about the selected QR element follows the sheet and the selection:
// a change elsewhere on the sheet is checked again, and leaving the element clears its lines.
#include "qr/core/qrkinds.h"
#include "qrfixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

namespace {

constexpr int kWaitMs = 20000;

class QrScanStatusTest : public QrFixture {
  protected:
    QLabel* statusLine() {
        return f().StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanelScan"));
    }
    bool statusLineShows(const QString& start) {
        return QTest::qWaitFor([&] { return statusLine()->text().startsWith(start); }, kWaitMs);
    }
};

} // namespace

// A smaller sheet leaves part of the symbol outside: the element itself did not change, but its
// verdict does.
TEST_F(QrScanStatusTest, ASmallerSheetIsCheckedAgain) {
    placeQr(qrkind::Link, 200, 100);
    ASSERT_TRUE(statusLineShows(QStringLiteral("✔"))) << statusLine()->text().toStdString();
    x().SheetCommand(20, QStringLiteral("Стандартная визитка (9x5)"));
    ASSERT_EQ(f().sheetSize(), QSize(270, 150));
    EXPECT_TRUE(statusLineShows(QStringLiteral("⚠"))) << statusLine()->text().toStdString();
}

// A symbol that could not be drawn is told in the problem panel while its element is selected;
// clicking the bare sheet leaves the element, and both of its lines go.
TEST_F(QrScanStatusTest, LeavingTheElementClearsItsProblemAndVerdict) {
    placeQr(qrkind::FreeText);
    QString text;
    while (text.size() < 3000)
        text += QStringLiteral("0123456789 ");
    editors().Memo2->setPlainText(text);
    ASSERT_TRUE(f().statusText(5).startsWith(QStringLiteral("QR код не нарисован")))
        << f().statusText(5).toStdString();
    f().action(QStringLiteral("Action24"))->trigger(); // a click on the bare sheet
    EXPECT_TRUE(f().statusText(5).isEmpty()) << f().statusText(5).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return statusLine()->text().isEmpty(); }, kWaitMs))
        << statusLine()->text().toStdString();
}
