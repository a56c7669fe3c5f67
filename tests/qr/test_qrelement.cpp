/*
 * Follows a QR element from the menu through sizing, colouring, selection, saving and restoring,
 * together with the window f2() that holds its parameters. In the fields tb1 is the quiet zone in
 * modules, tb2 the pixels per module and tb3 the quality from 1 to 4; the picture's side is
 * (modules + 2 * tb1) * tb2. The track bars change the selected element, or the standard
 * parameters while QrEditingStandard is set, so the tests depend on what was selected or opened
 * last. Colour choices are queued in the platform double beforehand, and the addresses it is asked
 * to open are collected there.
 */
#include "document/frame.h"
#include "platform/core/tcolor.h"
#include "prefs/settings.h"
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrkinds.h"
#include "qrfixture.h"
#include "storage/history.h"

#include <QFile>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// 20 bytes: a 25-module symbol at the lowest quality.
const QString kVersion2Text = QStringLiteral("ABCDEFGHIJ0123456789");
} // namespace

class QrElementTest : public QrFixture {};

TEST_F(QrElementTest, EveryOfferedKindIsCreatedFromTheMenuAndScans) {
    // Passed explicitly, so the expected payload doesn't depend on the locale of the machine that
    // runs the test.
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    for (const QrKindInfo& info : qrKinds()) {
        if (!info.offered)
            continue;
        SCOPED_TRACE(info.kind);
        Tqrimage* qr = placeQr(info.kind);
        ASSERT_NE(qr, nullptr);
        // Builds the expected fields and payload apart from the element, from its kind alone; the
        // new element must match them before anything is typed.
        QrFields expected;
        setInitialQrFields(info.kind, expected);
        EXPECT_EQ(qr->fields().tx, expected.tx);
        EXPECT_EQ(qr->fields().tx1, composeQrPayload(info.kind, expected, 0, ru).payload);
        EXPECT_EQ(scanned(qr), qr->fields().tx1.toUtf8());
        const QTreeWidgetItem* node = x().tree().selectedNode();
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->text(0).startsWith(QString::fromUtf8(info.caption) + u'_'));
        // Created and selected: standard parameters, standard colours, square, QR panel shown.
        EXPECT_EQ(qr->fields().tb1, 4);
        EXPECT_EQ(qr->fields().tb2, 3);
        EXPECT_EQ(qr->fields().tb3, 1);
        EXPECT_EQ(qr->fields().fcl, clBlack);
        EXPECT_EQ(qr->fields().bcl, clWhite);
        EXPECT_EQ(qr->width(), qr->height());
        EXPECT_TRUE(f().GroupBox11->isVisible());
        EXPECT_EQ(editors().panelOf(info.kind)->isVisible(), true);
        EXPECT_TRUE(x().frame().QrKeepSquare);
    }
}

TEST_F(QrElementTest, NewElementTakesTheNaturalSizeOfItsSymbol) {
    Tqrimage* qr = placeQr(qrkind::FreeText, 10, 20);
    // "<Текст...>" is 16 bytes: 21 modules, quiet zone 4, 3 px per module.
    EXPECT_EQ(qr->picture().image().size(), QSize(87, 87));
    // (21 + 2 * 4) * 3 = 87. The element takes one screen pixel for each picture pixel and has its
    // corner at the point where it was placed.
    EXPECT_EQ(qr->geometry(), QRect(10, 20, 87, 87));
}

TEST_F(QrElementTest, ModuleSizeTrackBarGrowsTheElement) {
    Tqrimage* qr = placeQr(qrkind::FreeText);
    editors().Memo2->setPlainText(kVersion2Text);
    // A slider reports a change only when its value differs, and the new element already stands at
    // 3. Going to 4 and back makes the element take the size of the longer text: (25 + 8) * 3 =
    // 99.
    f2().TrackBar1->setValue(4);
    f2().TrackBar1->setValue(3);
    EXPECT_EQ(qr->size(), QSize(99, 99));
    f2().TrackBar1->setValue(4);
    EXPECT_EQ(qr->fields().tb2, 4);
    // The same 33 modules with the quiet zone, now at 4 pixels each: 132.
    EXPECT_EQ(qr->size(), QSize(132, 132));
    // The selection outline has to follow the new size, 2 pixels outside the element on each side.
    EXPECT_EQ(f().Shape1->geometry(), qr->geometry().adjusted(-2, -2, 2, 2));
    f2().TrackBar3->setValue(4);
    EXPECT_EQ(f2().GroupBox15->title(), QStringLiteral("Качество кода (высокое)"));
    EXPECT_EQ(scanned(qr), kVersion2Text.toUtf8());
}

TEST_F(QrElementTest, SelectionMakesTheElementSquareOnItsSmallerSide) {
    Tqrimage* qr = placeQr(qrkind::Phone);
    // Both orientations are tried, so neither the width nor the height alone can decide the
    // result. Selecting squares the element even though it is the current one already.
    for (const QSize size : {QSize(120, 90), QSize(90, 120)}) {
        qr->resize(size);
        x().SelectClickedElement(qr);
        EXPECT_EQ(qr->size(), QSize(90, 90));
    }
}

TEST_F(QrElementTest, NextElementTakesTheParametersOfTheLastSelected) {
    Tqrimage* first = placeQr(qrkind::Phone);
    f2().TrackBar2->setValue(2);
    f2().TrackBar3->setValue(3);
    EXPECT_EQ(first->fields().tb1, 2);
    // The parameters carry over to an element of another kind as well.
    Tqrimage* second = placeQr(qrkind::Sms, 200, 200);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->fields().tb1, 2);
    EXPECT_EQ(second->fields().tb3, 3);
}

TEST_F(QrElementTest, ColoursRedrawAndKeepTheSize) {
    Tqrimage* qr = placeQr(qrkind::Link);
    // A size that isn't the natural one, so a redraw that set the element back to its natural size
    // would be noticed.
    qr->resize(150, 150);
    platform->colorAnswers.push_back(0x0000FF); // red dark modules
    f().action(QStringLiteral("Action81"))->trigger();
    EXPECT_EQ(qr->fields().fcl, 0x0000FF);
    EXPECT_EQ(qr->size(), QSize(150, 150));
    const QImage img = qr->picture().image();
    // The quiet zone takes 4 * 3 = 12 pixels, so pixel 13 lies inside the first dark module. Pixel
    // (0, 0) is in the quiet zone and shows the background.
    EXPECT_EQ(QColor(img.pixel(4 * 3 + 1, 4 * 3 + 1)), QColor(Qt::red)); // finder corner
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(qr->picture().className(), QStringLiteral("TBitmap"));
    // A cancelled dialog changes nothing and leaves the project unmarked.
    x().CheckpointCommand(9);
    // The single queued colour has been used up, and an empty queue stands for the cancelled
    // dialog.
    f().action(QStringLiteral("Action82"))->trigger();
    EXPECT_EQ(qr->fields().bcl, clWhite);
    EXPECT_FALSE(x().history().ModifiedFlag);
}

TEST_F(QrElementTest, TransparencyLeavesOutTheBackgroundColour) {
    Tqrimage* qr = placeQr(qrkind::Link);
    platform->colorAnswers.push_back(0x00FFFF); // yellow background
    f().action(QStringLiteral("Action82"))->trigger();
    // Switched on after the background colour is chosen, because the colour action is disabled
    // while the element is transparent.
    f().action(QStringLiteral("Action83"))->trigger();
    EXPECT_TRUE(qr->Transparent());
    EXPECT_FALSE(f().action(QStringLiteral("Action82"))->isEnabled());
    EXPECT_TRUE(f().action(QStringLiteral("Action83"))->isChecked());
    // Drawn on green: the yellow quiet zone is gone, the dark modules stay.
    QImage shot(qr->size(), QImage::Format_RGB32);
    // Green is neither the dark nor the background colour, so a green pixel after rendering means
    // that nothing was painted there.
    shot.fill(Qt::green);
    qr->render(&shot);
    EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(Qt::green));
    // "Стандартные цвета": black on white, still transparent.
    f().action(QStringLiteral("Action84"))->trigger();
    EXPECT_EQ(qr->fields().fcl, clBlack);
    EXPECT_EQ(qr->fields().bcl, clWhite);
    EXPECT_TRUE(qr->Transparent());
    const QImage img = qr->picture().image();
    // The stored picture still has its white background; transparency takes effect only when the
    // element is painted.
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::white));
    // Without a quiet zone the corner is a dark module, and it is still what stays visible.
    f2().TrackBar2->setValue(0);
    shot.fill(Qt::green);
    qr->render(&shot);
    // With no quiet zone and 3 pixels per module, pixel 1 lies in the dark module 0 and pixel 4 in
    // the light module 1. The colour left out must therefore come from bcl and not from the corner
    // pixel of the picture.
    EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(4, 4)), QColor(Qt::green)); // the light ring of the finder
}

TEST_F(QrElementTest, StandardParametersChangeNoElement) {
    Tqrimage* qr = placeQr(qrkind::Phone);
    const QrFields before = qr->fields();
    const QSize size = qr->size();
    // Opens the window for the standard parameters while the element stays selected. The same
    // track bars must now leave it alone.
    f().action(QStringLiteral("Action91"))->trigger();
    EXPECT_TRUE(f2().isVisible());
    EXPECT_EQ(f2().currentPanel(), f2().GroupBox12);
    f2().TrackBar1->setValue(5);
    f2().TrackBar2->setValue(1);
    f2().TrackBar3->setValue(2);
    EXPECT_EQ(qr->fields(), before);
    EXPECT_EQ(qr->size(), size);
    f2().BitBtn3->click();
    EXPECT_FALSE(f2().isVisible());
    EXPECT_FALSE(qrKind().QrEditingStandard);
    // Saved with the preferences, and read back into the track bars at the next start.
    EXPECT_EQ(x().settings().QrStandard.size, 5);
    EXPECT_TRUE(QFile::exists(x().settings().folder() + QStringLiteral("/qr_size.dat")));
    // Moves the bars away from 5, 1 and 2 first; otherwise the check after the reading would pass
    // even if nothing were read.
    qrKind().showTrackBarValues(3, 4, 1);
    x().SettingsCommand(1);
    EXPECT_EQ(f2().TrackBar1->value(), 5);
    EXPECT_EQ(f2().TrackBar2->value(), 1);
    EXPECT_EQ(f2().TrackBar3->value(), 2);
    EXPECT_EQ(qr->fields(), before);
    // The new element takes the saved standard and not the parameters of the element selected
    // before it.
    Tqrimage* next = placeQr(qrkind::Sms, 200, 200);
    EXPECT_EQ(next->fields().tb2, 5);
    EXPECT_EQ(next->fields().tb1, 1);
    EXPECT_EQ(next->fields().tb3, 2);
    EXPECT_EQ(next->width(), next->height());
    EXPECT_EQ(qr->fields(), before);
}

TEST_F(QrElementTest, ClosingTheWindowEndsStandardParameterEditing) {
    placeQr(qrkind::Phone);
    f().action(QStringLiteral("Action91"))->trigger();
    EXPECT_TRUE(qrKind().QrEditingStandard);
    // Hides the window directly instead of pressing its button; the mode has to end this way too,
    // or later slider moves would miss the element.
    f2().hide();
    EXPECT_FALSE(qrKind().QrEditingStandard);
    // Typing while the panel was open for the standard parameters still reaches the element.
    f().action(QStringLiteral("Action91"))->trigger();
    editors().Memo2->setPlainText(QStringLiteral("+7 999"));
    EXPECT_EQ(current()->fields().tx1, QStringLiteral("TEL:+7 999"));
}

// At the top right corner of the sheet's area, below the band with the element's fields.
TEST_F(QrElementTest, ParameterPanelOpensAtTheSheetAreasCorner) {
    placeQr(qrkind::Phone);
    f().action(QStringLiteral("Action85"))->trigger();
    EXPECT_TRUE(f2().isVisible());
    EXPECT_EQ(f2().currentPanel(), f2().GroupBox12);
    // Mapped to screen coordinates, because the window's frame geometry is given in those as well.
    const QRect area(f().Panel11->mapToGlobal(QPoint(0, 0)), f().Panel11->size());
    EXPECT_EQ(f2().frameGeometry().right(), area.right());
    EXPECT_EQ(f2().frameGeometry().top(), area.top());
}

TEST_F(QrElementTest, RestoredElementKeepsItsPictureUntilSelected) {
    Tqrimage* made = placeQr(qrkind::Phone);
    ControlRecord record = made->record();
    std::get<QrImageProps>(record.Props).Qr.tb3 = 9; // damaged file
    // The payload now differs from the one drawn in the stored picture, so the checks can tell a
    // kept picture from a redrawn one.
    std::get<QrImageProps>(record.Props).Qr.tx1 = QStringLiteral("TEL:555");
    const QByteArray storedPicture = made->picture().bytes();
    for (const int kind : {qrkind::Phone, 135}) {
        SCOPED_TRACE(kind);
        x().TreeCommand(21, kind, QStringLiteral("QR: read"));
        x().tree().CurrentKind = kind;
        // Points to the local record and must be set before the dispatch that creates the element.
        // It is reset right after, so that no later element is built from the record.
        x().tree().Restoring = &record;
        x().KindDispatch(4);
        x().tree().Restoring = nullptr;
        Tqrimage* qr = current();
        ASSERT_NE(qr, nullptr);
        // The value 9 lies outside 1 to 4 and is brought to the highest quality.
        EXPECT_EQ(qr->fields().tb3, 4);
        EXPECT_EQ(qr->picture().bytes(), storedPicture); // not drawn again on loading
        x().SelectClickedElement(qr);
        // Selecting draws from the stored tx1 and doesn't compose it again from the tx fields,
        // which still hold the initial text.
        EXPECT_EQ(qr->fields().tx1, QStringLiteral("TEL:555"));
        EXPECT_EQ(scanned(qr), QByteArray("TEL:555"));
    }
}

TEST_F(QrElementTest, RecordCarriesTheQrFields) {
    Tqrimage* qr = placeQr(qrkind::Wifi);
    const ControlRecord r = qr->record();
    EXPECT_EQ(r.ClassName, QStringLiteral("Tqrimage"));
    const auto& props = std::get<QrImageProps>(r.Props);
    EXPECT_EQ(props.Qr, qr->fields());
    EXPECT_TRUE(props.Image.Stretch);
    EXPECT_TRUE(props.Image.Proportional);
    // Made outside the document, so everything it has after applyRecord came from the record.
    Tqrimage copy;
    copy.applyRecord(r);
    EXPECT_EQ(copy.fields(), qr->fields());
    EXPECT_EQ(copy.geometry(), qr->geometry());
}

TEST_F(QrElementTest, CheckOpensOnlyWebAndSkypeAddresses) {
    placeQr(qrkind::Link);
    struct Row {
        const char* typed;
        bool opens;
    };
    // The web addresses must reach the platform unchanged. The placeholder, the file and script
    // addresses and the bare path must open nothing and bring up the message panel instead.
    for (const Row r : {Row{"https://example.org/a", true}, Row{"http://x.ru", true},
                        Row{"<http://>", false}, Row{"file:///etc/passwd", false},
                        Row{"javascript:alert(1)", false}, Row{"/bin/sh", false}}) {
        SCOPED_TRACE(r.typed);
        platform->openedUrls.clear();
        editors().Memo2->setPlainText(QString::fromUtf8(r.typed));
        f().action(QStringLiteral("Action87"))->trigger();
        EXPECT_EQ(platform->openedUrls.size(), r.opens ? 1u : 0u);
        if (r.opens)
            EXPECT_EQ(platform->openedUrls[0].toString(), QString::fromUtf8(r.typed));
        else
            EXPECT_EQ(f2().currentPanel(), f2().GroupBox11); // the message panel says why
    }
    // Every name the Skype kind composes opens, "live:" names included.
    placeQr(qrkind::Skype, 200, 200);
    for (const char* name : {"echo123", "live:abc"}) {
        SCOPED_TRACE(name);
        editors().Memo2->setPlainText(QString::fromUtf8(name));
        platform->openedUrls.clear();
        f().action(QStringLiteral("Action87"))->trigger();
        // Stops the test here if nothing was opened, since the next check reads the first entry.
        ASSERT_EQ(platform->openedUrls.size(), 1u);
        EXPECT_EQ(platform->openedUrls[0].toString(),
                  QStringLiteral("skype:%1?userinfo").arg(QString::fromUtf8(name)));
    }
}

// Each parameter slider shows its value beside it, and the value follows the slider.
TEST_F(QrElementTest, ParameterSlidersShowTheirValues) {
    placeQr(qrkind::Link);
    f().action(QStringLiteral("Action85"))->trigger();
    // The labels count as visible only while their panel is shown, so the loop below depends on
    // this.
    ASSERT_EQ(f2().currentPanel(), f2().GroupBox12);
    struct Case {
        QSlider* slider;
        int value;
        QString shown;
    } cases[] = {{f2().TrackBar1, 7, QStringLiteral("7 пикс.")},
                 {f2().TrackBar2, 0, QStringLiteral("0 мод.")},
                 {f2().TrackBar2, 12, QStringLiteral("12 мод.")},
                 {f2().TrackBar3, 1, QStringLiteral("L")},
                 {f2().TrackBar3, 4, QStringLiteral("H")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.shown));
        // The label is found by the slider's object name plus "Value", so renaming a slider means
        // renaming its label too.
        const auto* label =
            f2().GroupBox12->findChild<QLabel*>(c.slider->objectName() + QStringLiteral("Value"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        c.slider->setValue(c.value);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(label->parentWidget(), c.slider->parentWidget()); // in the slider's own box
    }
}
