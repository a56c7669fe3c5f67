/*
 * Drives the QR editor panels through their controls and checks what reaches the selected element.
 * A change in a control goes into the element's tx fields, from there into the composed payload
 * tx1 and then into the picture, which scanned() reads back; the tests never ask for a redraw
 * themselves. One set of editors serves all elements, so typed text goes to the element that was
 * placed or selected last, and the order of placing, selecting and typing matters. When a payload
 * can't be composed or drawn, the last good picture stays and the reason appears as text in the
 * main window.
 */
#include "qr/core/qrkinds.h"
#include "qr/qrdateedit.h"
#include "qrfixture.h"
#include "storage/history.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Gives null when the control has another class than T. The callers use the result unchecked, so
// the name and the type must match.
template <class T> T* named(QrEditors& e, const char* name) {
    return qobject_cast<T*>(e.control(QLatin1String(name)));
}

} // namespace

class QrEditorsTest : public QrFixture {
  protected:
    // Sets the whole text in one step instead of key by key. Controls of other classes, and null,
    // are passed over silently; a wrong control name then shows up as a payload that doesn't
    // match.
    void type(QWidget* control, const QString& text) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(text);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            memo->setPlainText(text);
    }
};

TEST_F(QrEditorsTest, EveryKindFilledThroughItsPanelScansToItsPayload) {
    struct Row {
        int kind;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* payload;
    };
    // Controls that a row leaves alone still hold their placeholders, and these must not get into
    // the payload: the event row has a SUMMARY line and no dates. Line ends become CR LF, a
    // semicolon in the Wi-Fi password gets a backslash, and the untouched Wi-Fi type counts as
    // WEP.
    const Row rows[] = {
        {128, {{"Memo2", "Привет,\nмир"}}, "Привет,\r\nмир"},
        {129, {{"Memo2", "https://example.org/"}}, "https://example.org/"},
        {133, {{"Memo2", "+7 123"}}, "TEL:+7 123"},
        {176, {{"Memo2", "a@b.ru"}}, "mailto:a@b.ru"},
        {131,
         {{"LabeledEdit1", "a"}, {"LabeledEdit2", "b"}, {"Memo4", "c"}},
         "MATMSG:TO:a;SUB:b;BODY:c;;"},
        {134, {{"LabeledEdit8", "123"}, {"Memo5", "Hi"}}, "SMSTO:123:Hi"},
        {136, {{"LabeledEdit16", "Home"}, {"LabeledEdit18", "p;w"}}, "WIFI:S:Home;T:WEP;P:p\\;w;;"},
        {130,
         {{"LabeledEdit3", "Ivanov"}},
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN: Ivanov \r\nN:Ivanov;;;\r\nEND:VCARD"},
        {132,
         {{"LabeledEdit20", "Встреча"}},
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Встреча\r\nEND:VEVENT\r\n"
         "END:VCALENDAR\r\n"},
        {137, {{"Memo2", "durov"}}, "https://vk.com/durov"},
        {140, {{"Memo2", "user"}}, "https://user.livejournal.com/"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        // Adds one more element at the same spot and makes it current, so the typing below goes to
        // this one and not to that of the row before.
        Tqrimage* qr = placeQr(r.kind);
        for (const auto& [control, text] : r.typed)
            type(editors().control(QLatin1String(control)), QString::fromUtf8(text));
        // Compared before the scan, so that a wrongly composed payload can be told from a wrongly
        // drawn one. Without ZXing scanned() returns tx1 itself, and the next check then adds
        // nothing.
        EXPECT_EQ(qr->fields().tx1.toStdString(), std::string(r.payload));
        EXPECT_EQ(scanned(qr), QByteArray(r.payload));
        EXPECT_EQ(qr->width(), qr->height());
    }
}

// The date is stored as day.month.year and the hour without padding, while the payload needs fixed
// widths: 01.03.2014 with 9 and 5 becomes 20140301T090500. No end date is chosen, so there is no
// DTEND line.
TEST_F(QrEditorsTest, EventDatesAndTimesComeFromTheirControls) {
    Tqrimage* qr = placeQr(qrkind::Event);
    editors().DateEdit2->setDate(QDate(2014, 3, 1));
    editors().SpinEdit1->setValue(9);
    editors().SpinEdit2->setValue(5);
    EXPECT_EQ(qr->fields().tx[2], QStringLiteral("01.03.2014"));
    EXPECT_EQ(qr->fields().tx[3], QStringLiteral("9"));
    EXPECT_EQ(qr->fields().tx1, QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n"
                                               "DTSTART:20140301T090500\r\nEND:VEVENT\r\n"
                                               "END:VCALENDAR\r\n"));
    EXPECT_EQ(editors().SpinEdit1->maximum(), 23);
    EXPECT_EQ(editors().SpinEdit4->maximum(), 59);
    EXPECT_EQ(editors().ExtendedNotebook2->count(), 4);
    EXPECT_EQ(editors().ExtendedNotebook1->tabText(3), QStringLiteral("internet"));
}

TEST_F(QrEditorsTest, DateIsChosenInTheCalendarWithOkAndNeverTyped) {
    Tqrimage* qr = placeQr(qrkind::Event);
    QrDateEdit* field = editors().DateEdit2;
    auto* text = field->findChild<QLineEdit*>(QStringLiteral("DateText"));
    ASSERT_NE(text, nullptr);
    // Taken before the calendar opens, to show that a cancelled choice leaves the payload exactly
    // as it was.
    const QString payload = qr->fields().tx1;

    // A click opens the calendar and fills nothing in; "Cancel" leaves the field empty.
    QTest::mouseClick(text, Qt::LeftButton);
    ASSERT_TRUE(field->calendarPopup()->isVisible());
    EXPECT_TRUE(field->fieldText().isEmpty());
    // Marks a day in the calendar only; the field must not take it over before OK is pressed.
    field->calendar()->setSelectedDate(QDate(2014, 3, 1));
    QTest::mouseClick(field->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(field->calendarPopup()->isVisible());
    EXPECT_TRUE(field->fieldText().isEmpty());
    EXPECT_EQ(qr->fields().tx1, payload);

    // Escape closes the pop-up without a choice too.
    QTest::mouseClick(field->findChild<QToolButton*>(QStringLiteral("DateButton")), Qt::LeftButton);
    ASSERT_TRUE(field->calendarPopup()->isVisible());
    QTest::keyClick(field->calendar(), Qt::Key_Escape);
    EXPECT_FALSE(field->calendarPopup()->isVisible());
    EXPECT_TRUE(field->fieldText().isEmpty());

    // "OK" takes the chosen day.
    QTest::mouseClick(text, Qt::LeftButton);
    field->calendar()->setSelectedDate(QDate(2014, 3, 1));
    QTest::mouseClick(field->okButton(), Qt::LeftButton);
    EXPECT_FALSE(field->calendarPopup()->isVisible());
    EXPECT_EQ(field->fieldText(), QStringLiteral("01.03.2014"));
    // Hour and minute were not touched, so the event starts at midnight.
    EXPECT_TRUE(qr->fields().tx1.contains(QStringLiteral("DTSTART:20140301T000000")));

    // Typing changes nothing; Delete empties the field.
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("12.12.2012"));
    EXPECT_EQ(field->fieldText(), QStringLiteral("01.03.2014"));
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_TRUE(field->fieldText().isEmpty());
    // An empty date drops the whole line instead of leaving a DTSTART without a value.
    EXPECT_FALSE(qr->fields().tx1.contains(QStringLiteral("DTSTART")));
}

TEST_F(QrEditorsTest, ForeignDateIsKeptAndStopsTheRedrawWithAReason) {
    Tqrimage* qr = placeQr(qrkind::BusinessCard);
    type(editors().control(QStringLiteral("LabeledEdit3")), QStringLiteral("Ivanov"));
    const QString payload = qr->fields().tx1;
    const QByteArray picture = qr->picture().bytes();
    // A birth date written under another date format, as a foreign project file holds it.
    qr->fields().tx[16] = QStringLiteral("1975-05-09");
    // The line above wrote the field directly, past the controls. Selecting the element again is
    // what brings the text into the panel.
    x().SelectClickedElement(qr);
    EXPECT_EQ(editors().DateEdit1->fieldText(), QStringLiteral("1975-05-09"));
    // Editing a different field composes the payload again, and that stops at the unreadable date.
    // The old payload and picture must both survive, and the date text must not be lost.
    type(editors().control(QStringLiteral("LabeledEdit4")), QStringLiteral("Ivan"));
    EXPECT_EQ(qr->fields().tx[16], QStringLiteral("1975-05-09"));
    EXPECT_EQ(qr->fields().tx1, payload);
    EXPECT_EQ(qr->picture().bytes(), picture);
    EXPECT_TRUE(f().Label18->text().contains(QStringLiteral("1975-05-09")));
    // Choosing a date mends it.
    editors().DateEdit1->setDate(QDate(1975, 5, 9));
    EXPECT_TRUE(qr->fields().tx1.contains(QStringLiteral("BDAY:1975-05-09")));
    // The BDAY value looks the same as the foreign text, so the cleared problem is checked as
    // well.
    EXPECT_TRUE(qrKind().LastProblem.isEmpty());
}

// Two payloads that can't be drawn, an empty one and one that is too long, each come after a good
// one. The text field follows the typing, the picture stays at the last good state, and the
// message goes to the label and the status bar.
TEST_F(QrEditorsTest, UndrawablePayloadKeepsThePictureAndSaysWhy) {
    Tqrimage* qr = placeQr(qrkind::FreeText);
    type(editors().Memo2, QStringLiteral("abc"));
    const QByteArray before = qr->picture().bytes();
    const QWidget* modalBefore = QApplication::activeModalWidget();
    type(editors().Memo2, QString());
    EXPECT_EQ(qr->fields().tx1, QString());
    EXPECT_EQ(qr->picture().bytes(), before);
    EXPECT_TRUE(f().Label18->text().contains(QStringLiteral("нет данных")));
    EXPECT_TRUE(f().statusText(5).contains(QStringLiteral("нет данных")));
    // The same modal widget as before, usually none, means that the failure opened no message box,
    // which would get in the way of typing.
    EXPECT_EQ(QApplication::activeModalWidget(), modalBefore);
    // At the highest quality the largest QR symbol holds 1273 bytes, so 1300 can't fit.
    f2().TrackBar3->setValue(4);
    type(editors().Memo2, QString(1300, u'x'));
    EXPECT_EQ(qr->picture().bytes(), before);
    EXPECT_TRUE(f().statusText(5).contains(QStringLiteral("1300")));
    // The quality is still 4 here; the shorter text alone has to bring the drawing back and clear
    // the message.
    type(editors().Memo2, QStringLiteral("ok"));
    EXPECT_EQ(scanned(qr), QByteArray("ok"));
    EXPECT_TRUE(f().statusText(5).isEmpty());
}

TEST_F(QrEditorsTest, WifiTypeFollowsTheChosenItemAndUnknownTextKeepsThePayload) {
    Tqrimage* qr = placeQr(qrkind::Wifi);
    type(editors().control(QStringLiteral("LabeledEdit16")), QStringLiteral("Home"));
    type(editors().control(QStringLiteral("LabeledEdit18")), QStringLiteral("abc"));
    editors().ComboBox1->setCurrentIndex(1);
    // The field keeps the item's text, "WPA/WPA2", while the payload carries the short form "WPA".
    EXPECT_EQ(qr->fields().tx1, QStringLiteral("WIFI:S:Home;T:WPA;P:abc;;"));
    EXPECT_EQ(qr->fields().tx[2], QStringLiteral("WPA/WPA2"));
    // Text that matches no item is stored in the field, but the payload keeps the last known type.
    editors().ComboBox1->setEditText(QStringLiteral("WPA3"));
    EXPECT_EQ(qr->fields().tx[2], QStringLiteral("WPA3"));
    EXPECT_EQ(qr->fields().tx1, QStringLiteral("WIFI:S:Home;T:WPA;P:abc;;"));
    editors().ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(qr->fields().tx1, QStringLiteral("WIFI:S:Home;T:nopass;P:abc;;"));
    // Another Wi-Fi element made while the list shows no item still gets its own type.
    editors().ComboBox1->setEditText(QStringLiteral("?"));
    Tqrimage* second = placeQr(qrkind::Wifi, 200, 200);
    EXPECT_EQ(second->fields().tx1, QStringLiteral("WIFI:S:;T:WEP;P:;;"));
    EXPECT_EQ(editors().ComboBox1->currentText(), QStringLiteral("WEP"));
}

TEST_F(QrEditorsTest, SelectionFillsThePanelWithoutMarkingTheProject) {
    Tqrimage* sms = placeQr(qrkind::Sms);
    type(editors().control(QStringLiteral("LabeledEdit8")), QStringLiteral("123"));
    // Moves the selection away from the SMS element, so that selecting it again below has to fill
    // the panel from its fields.
    placeQr(qrkind::Vk, 200, 200);
    EXPECT_EQ(editors().Label1->text(), QStringLiteral("Имя в: https://vk.com/ ... "));
    EXPECT_TRUE(f().action(QStringLiteral("Action87"))->isVisible());
    EXPECT_TRUE(editors().Memo2->toPlainText().isEmpty());
    // Called after the edits and before the selection, so the flag checked below tells only what
    // the selection did. Filling the controls changes their texts, and this must not count as an
    // edit by the user.
    x().CheckpointCommand(9);
    x().SelectClickedElement(sms);
    EXPECT_FALSE(x().history().ModifiedFlag);
    EXPECT_TRUE(editors().Panel8->isVisible());
    EXPECT_FALSE(editors().Panel4->isVisible());
    EXPECT_EQ(named<QLineEdit>(editors(), "LabeledEdit8")->text(), QStringLiteral("123"));
    // This text was never typed, so the panel shows the placeholder again.
    EXPECT_EQ(editors().Memo5->toPlainText(), QStringLiteral("<Текст SMS...>"));
    placeQr(qrkind::Phone, 300, 100);
    EXPECT_EQ(editors().Label1->text(), QStringLiteral("Телефонный номер"));
    EXPECT_FALSE(f().action(QStringLiteral("Action87"))->isVisible());
}

TEST_F(QrEditorsTest, EnteringAPlaceholderSelectsItWhole) {
    placeQr(qrkind::EmailMessage);
    auto* to = named<QLineEdit>(editors(), "LabeledEdit1");
    QTest::mouseClick(to, Qt::LeftButton, {}, QPoint(5, 5));
    // Runs whatever the click left in the event queue before the selection is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(to->selectedText(), QStringLiteral("<name@...>"));
    // One key replaces the whole placeholder because all of it is selected; otherwise the letter
    // would land inside "<name@...>".
    QTest::keyClick(to, Qt::Key_X);
    EXPECT_EQ(to->text(), QStringLiteral("x"));
    EXPECT_TRUE(current()->fields().tx1.startsWith(QStringLiteral("MATMSG:TO:x;")));
    // A text that is not a placeholder keeps the caret where the click put it.
    auto* subject = named<QLineEdit>(editors(), "LabeledEdit2");
    subject->setText(QStringLiteral("Тема"));
    QTest::mouseClick(subject, Qt::LeftButton, {}, QPoint(2, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(subject->selectedText().isEmpty());
}

TEST_F(QrEditorsTest, QrMenuHoldsTheKindsInOrderWithHiddenSlots) {
    QStringList shown;
    QStringList hidden;
    // The two menus are walked one after the other, so the expected lists hold the names of both
    // in menu order. Visibility is the action's own setting and doesn't need the menu to be open.
    for (QMenu* menu : {f().PopupMenu3, f().MenuQrServices})
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            (a->isVisible() ? shown : hidden) << a->objectName();
            // Only actions that carry data, the kind number in the case of MenuItem11, must have
            // an icon.
            if (a->data().isValid())
                EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    EXPECT_EQ(shown.join(u' '),
              QStringLiteral("MenuItem2 MenuItem3 MenuItem11 MenuItem177 MenuItem9 MenuItem6 "
                             "MenuItem12 MenuItem13 MenuItem15 MenuItem17 MenuItem18 MenuItem19 "
                             "MenuItem20 MenuItem28 MenuItem21 MenuItem22 MenuItem23 MenuItem24 "
                             "MenuItem25 MenuItem27 MenuItem29 MenuItem34 MenuItem35"));
    EXPECT_EQ(hidden.join(u' '), QStringLiteral("MenuItem14 MenuItem26 MenuItem30 MenuItem31 "
                                                "MenuItem32 MenuItem33"));
    auto* item = f().findChild<QAction*>(QStringLiteral("MenuItem11"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("QR: Телефон"));
    EXPECT_EQ(item->data().toInt(), qrkind::Phone);
}
