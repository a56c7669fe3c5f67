// The live scan check of the selected QR element, driven through the real panels: its verdict on
// the parameter panel and in the status bar, and the order in which checks report.
#include "qr/core/qrkinds.h"
#include "qr/qrscanwatch.h"
#include "qrfixture.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSemaphore>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Verdicts arrive from a worker thread after a pause: wait for them, never for a fixed time.
constexpr int kWaitMs = 20000;

template <class Predicate> bool waitUntil(Predicate done, int ms = kWaitMs) {
    return QTest::qWaitFor(done, ms);
}

QString longText(int size) {
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += QString::number(i * 7919 % 10007) + QLatin1Char(' ');
    return text.left(size);
}

} // namespace

class QrScanTest : public QrFixture {
  protected:
    QLabel* panelLine() { return f2().findChild<QLabel*>(QStringLiteral("LabelScanVerdict")); }
    QLabel* statusLine() {
        return f().StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanelScan"));
    }
    // Waits until the panel's verdict begins with `start`; says what it shows otherwise.
    ::testing::AssertionResult panelShows(const QString& start) {
        if (waitUntil([&] { return panelLine()->text().startsWith(start); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the panel shows: " << panelLine()->text().toStdString();
    }
};

TEST_F(QrScanTest, TypingALongPayloadChangesTheShownVerdict) {
    ASSERT_NE(panelLine(), nullptr);
    ASSERT_NE(statusLine(), nullptr);
    const QString readable = QStringLiteral("✔ QR код читается");
    placeQr(qrkind::FreeText);
    QPlainTextEdit* memo = editors().Memo2;
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, QStringLiteral("https://example.org"));
    ASSERT_TRUE(panelShows(readable));
    EXPECT_EQ(statusLine()->text(), readable);

    // 1000 characters in the same 87-pixel element: modules of a fifth of a millimetre.
    memo->setPlainText(longText(1000));
    ASSERT_TRUE(panelShows(QStringLiteral("⚠ Модуль ")));
    EXPECT_EQ(statusLine()->text(), panelLine()->text());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Too long for any symbol: the picture stays, and the panel says why.
    memo->setPlainText(longText(3000));
    ASSERT_TRUE(panelShows(QStringLiteral("⚠ QR код не нарисован: 3000 байт")));

    memo->setPlainText(QStringLiteral("https://example.org"));
    ASSERT_TRUE(panelShows(readable));
}

TEST_F(QrScanTest, ShrinkingAndRecolouringTheElementAreCheckedToo) {
    Tqrimage* qr = placeQr(qrkind::Link);
    ASSERT_TRUE(panelShows(QStringLiteral("✔ QR код читается")));
    qr->resize(20, 20); // a frame drag sets the bounds without drawing the symbol again
    ASSERT_TRUE(panelShows(QStringLiteral("⚠ Модуль ")));
    qr->resize(99, 99);
    platform->colorAnswers.push_back(0x888888);
    f().action(QStringLiteral("Action81"))->trigger(); // the modules' colour
    platform->colorAnswers.push_back(0x777777);
    f().action(QStringLiteral("Action82"))->trigger(); // the background colour
    ASSERT_TRUE(panelShows(QStringLiteral("⚠ Модули светлее")));
}

TEST_F(QrScanTest, SelectingAnotherKindClearsTheVerdict) {
    placeQr(qrkind::Link);
    ASSERT_TRUE(waitUntil([&] { return !statusLine()->text().isEmpty(); }));
    clickNode(x().tree().projectNode());
    ASSERT_TRUE(waitUntil([&] { return statusLine()->text().isEmpty(); }))
        << statusLine()->text().toStdString();
}

// The live verdict sees what the sheet check sees: a white rectangle drawn over most of the
// symbol covers it, though the symbol under it is drawn as well as before.
TEST_F(QrScanTest, ARectangleOverTheSymbolIsSeenAsTheSheetCheckSeesIt) {
    Tqrimage* qr = placeQr(qrkind::Link);
    ASSERT_TRUE(panelShows(QStringLiteral("✔ QR код читается")));
    const QString qrName = f().TreeView1->currentItem()->text(0);
    const QRect symbol = qr->geometry();
    placeKind(64, 180, 20); // a white rectangle, beside the symbol
    QWidget* rectangle = x().tree().CurrentElement.data();
    ASSERT_NE(rectangle, qr);
    const QString rectangleName = f().TreeView1->currentItem()->text(0);
    rectangle->setGeometry(symbol.adjusted(4, 4, -4, -symbol.height() / 4));

    clickNode(node(qrName));
    ASSERT_EQ(current(), qr);
    ASSERT_TRUE(panelShows(u"⚠ Код закрыт элементом «%1»"_s.arg(rectangleName)));
    EXPECT_EQ(statusLine()->text(), panelLine()->text());
}

// The watch itself: a redraw while a check runs makes that check's result stale; only the
// check of the newest state is shown.
TEST(QrScanWatch, AResultOlderThanTheLastRedrawIsNeverShown) {
    QWidget element;
    QSemaphore gate;
    int started = 0;
    std::vector<QString> shown;
    QrScanWatch watch(
        [&] {
            const int n = ++started;
            return QrScanWatch::Check([&gate, n] {
                gate.acquire();
                ScanVerdict v;
                v.reason = QString::number(n);
                return v;
            });
        },
        [&](const std::optional<ScanVerdict>& v) {
            shown.push_back(v ? v->reason : QStringLiteral("-"));
        });
    watch.setPause(1);
    watch.watch(&element);
    ASSERT_TRUE(waitUntil([&] { return started == 1; }));
    watch.redrawn(); // while check 1 runs
    QTest::qWait(20);
    EXPECT_EQ(started, 1) << "one check at a time";
    gate.release(); // check 1 ends: stale; check 2 starts
    ASSERT_TRUE(waitUntil([&] { return started == 2; }));
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !watch.pending(); }));
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("2")});

    watch.watch(nullptr); // nothing watched: the verdict is cleared
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown.back(), QStringLiteral("-"));
}
