/*
 * Checks the text composed for a QR symbol against expected payloads. One table drives most of it:
 * a row's kind gets its initial field values, the row's own fields overwrite some of them, and the
 * status, payload and error that come back are compared with the row. The tests after the table
 * cover dates in another locale, which fields the initial values touch, memo titles and line ends,
 * and the agreement between the kind table, its captions, names and editor bindings. A locale is
 * handed to each composeQrPayload call, so the date rows say themselves how their text is to be
 * read.
 */
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrkinds.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Dates in this locale are day first with dots: the event rows expect 01.03.2014 to come out as
// 20140301, the first of March.
const QLocale kRu(QLocale::Russian, QLocale::Russia);

// A row is a difference from a newly created symbol, not a full set of fields, so a row with an
// empty list tests the placeholders themselves.
struct Case {
    const char* name;
    int kind;
    // To test an empty field the row must list it with "", as the second telephone row does;
    // leaving it out keeps the placeholder.
    std::vector<std::pair<int, const char*>> fields; // tx number (1-based), value
    // Zero-based index of the chosen list item, -1 for none. For Wi-Fi 0, 1 and 2 give WEP, WPA
    // and nopass, while -1 leaves the payload Unchanged even if the fields are filled.
    int combo;
    QrComposition::Status status;
    // Compared only when the status is Composed; Failed and Unchanged rows leave it empty.
    const char* payload;
};

// The initial values must go in before the row's own: the other way round they would overwrite
// what the row sets.
QrFields fieldsFor(const Case& c) {
    QrFields f;
    setInitialQrFields(c.kind, f);
    // Rows count fields from 1 but tx from 0, so {17, "09.05.1975"} lands in tx[16]. A number of 0
    // would turn into a huge index, so rows must start at 1.
    for (const auto& [number, value] : c.fields)
        f.tx[size_t(number - 1)] = QString::fromUtf8(value);
    return f;
}

using S = QrComposition::Status;

// clang-format off
const Case kCases[] = {
    {"new free text keeps its placeholder", 128, {}, 0, S::Composed, "<Текст...>"},
    {"free text of two lines", 128, {{1, "a\r\nb"}}, 0, S::Composed, "a\r\nb"},
    {"link", 129, {{1, "http://example.org/a?b=c"}}, 0, S::Composed, "http://example.org/a?b=c"},
    {"telephone", 133, {{1, "+7 123"}}, 0, S::Composed, "TEL:+7 123"},
    {"telephone, empty field", 133, {{1, ""}}, 0, S::Composed, "TEL:"},
    {"e-mail address", 176, {{1, "a@b.ru"}}, 0, S::Composed, "mailto:a@b.ru"},
    {"e-mail message", 131, {{1, "a"}, {2, "b"}, {3, "c"}}, 0, S::Composed,
     "MATMSG:TO:a;SUB:b;BODY:c;;"},
    {"e-mail message, separators escaped", 131, {{1, "a;b"}, {2, "re: x"}, {3, "c\\d"}}, 0,
     S::Composed, "MATMSG:TO:a\\;b;SUB:re\\: x;BODY:c\\\\d;;"},
    {"new e-mail message", 131, {}, 0, S::Composed,
     "MATMSG:TO:<name@...>;SUB:<Тема письма...>;BODY:<Текст письма...>;;"},
    {"SMS", 134, {{1, "123"}, {2, "Hi"}}, 0, S::Composed, "SMSTO:123:Hi"},
    {"Wi-Fi WEP", 136, {{1, "Home"}, {2, "abc"}}, 0, S::Composed, "WIFI:S:Home;T:WEP;P:abc;;"},
    {"Wi-Fi second item", 136, {{1, "Home"}, {2, "abc"}}, 1, S::Composed,
     "WIFI:S:Home;T:WPA;P:abc;;"},
    {"Wi-Fi third item keeps the password", 136, {{2, "abc"}}, 2, S::Composed,
     "WIFI:S:;T:nopass;P:abc;;"},
    {"Wi-Fi, no item chosen", 136, {{1, "Home"}, {3, "WPA3"}}, -1, S::Unchanged, ""},
    {"Wi-Fi special characters escaped", 136, {{1, "My;Net,\"x\""}, {2, "p:a\\ss;"}}, 1,
     S::Composed, "WIFI:S:My\\;Net\\,\\\"x\\\";T:WPA;P:p\\:a\\\\ss\\;;;"},
    {"Wi-Fi Cyrillic name untouched", 136, {{1, "Дом"}, {2, "пароль"}}, 1, S::Composed,
     "WIFI:S:Дом;T:WPA;P:пароль;;"},
    {"business card with only the surname", 130, {{1, "Ivanov"}}, 0, S::Composed,
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN: Ivanov \r\nN:Ivanov;;;\r\nEND:VCARD"},
    {"empty business card", 130, {}, 0, S::Composed,
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:  \r\nN:;;;\r\nEND:VCARD"},
    {"business card, every field", 130,
     {{1, "Иванов"}, {2, "Иван"}, {3, "Иванович"}, {4, "+7 900"}, {5, "ООО Ромашка"},
      {6, "директор"}, {7, "+7 495"}, {8, "+7 496"}, {9, "ул. Ленина 1"}, {10, "Москва"},
      {11, "Россия"}, {12, "пр. Мира 2"}, {13, "Тверь"}, {14, "РФ"}, {15, "http://r.ru"},
      {16, "i@r.ru"}, {17, "09.05.1975"}, {18, "+7 111"}, {19, "друг"}, {20, "unused"}},
     0, S::Composed,
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Иван Иванов директор\r\n"
     "N:Иванов;Иван;Иванович;директор\r\nTEL;TYPE=cell:+7 900\r\nORG:ООО Ромашка\r\n"
     "TITLE:директор\r\nTEL;TYPE=work:+7 495\r\nTEL;TYPE=fax:+7 496\r\n"
     "ADR;TYPE=work:;;ул. Ленина 1;Москва;;;Россия\r\nADR;TYPE=home:;;пр. Мира 2;Тверь;;;РФ\r\n"
     "URL:http://r.ru\r\nEMAIL;TYPE=INTERNET:i@r.ru\r\nBDAY:1975-05-09\r\n"
     "TEL;TYPE=home:+7 111\r\nNOTE:друг\r\nEND:VCARD"},
    {"business card, address needs its street", 130, {{10, "Москва"}, {14, "РФ"}}, 0,
     S::Composed, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:  \r\nN:;;;\r\nEND:VCARD"},
    {"business card values escaped", 130,
     {{1, "O;Brien"}, {5, "A, B\\C"}, {19, "line1\r\nline2"}}, 0, S::Composed,
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN: O\\;Brien \r\nN:O\\;Brien;;;\r\nORG:A\\, B\\\\C\r\n"
     "NOTE:line1\\nline2\r\nEND:VCARD"},
    {"business card web site is a URI value, not escaped", 130,
     {{15, "http://x.org/a,b;c\\d"}}, 0, S::Composed,
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:  \r\nN:;;;\r\nURL:http://x.org/a,b;c\\d\r\nEND:VCARD"},
    {"business card web site keeps its own line", 130, {{15, "http://x.org/\r\na"}}, 0,
     S::Composed, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:  \r\nN:;;;\r\nURL:http://x.org/a\r\nEND:VCARD"},
    {"business card, birth date that does not parse", 130, {{17, "1975-05-09"}}, 0, S::Failed,
     ""},
    {"event, start only, local time", 132, {{3, "01.03.2014"}, {4, "9"}, {5, "5"}}, 0,
     S::Composed,
     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20140301T090500\r\n"
     "END:VEVENT\r\nEND:VCALENDAR\r\n"},
    {"event, end only", 132, {{6, "31.12.2020"}, {7, "23"}, {8, "59"}}, 0, S::Composed,
     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTEND:20201231T235900\r\n"
     "END:VEVENT\r\nEND:VCALENDAR\r\n"},
    {"event, all fields", 132,
     {{1, "Встреча; итоги"}, {2, "a\r\nb"}, {3, "01.03.2014"}, {4, "0"}, {5, "0"},
      {6, "02.03.2014"}, {7, "10"}, {8, "30"}}, 0, S::Composed,
     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Встреча\\; итоги\r\n"
     "DESCRIPTION:a\\nb\r\nDTSTART:20140301T000000\r\nDTEND:20140302T103000\r\n"
     "END:VEVENT\r\nEND:VCALENDAR\r\n"},
    {"new event", 132, {}, 0, S::Composed,
     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
    {"event, date that does not parse", 132, {{3, "2014/03/01"}}, 0, S::Failed, ""},
    {"event, hour out of range", 132, {{3, "01.03.2014"}, {4, "24"}}, 0, S::Failed, ""},
    {"event, minute not a number", 132, {{6, "01.03.2014"}, {8, "x"}}, 0, S::Failed, ""},
    {"event, bad hour of a missing date is not read", 132, {{4, "99"}}, 0, S::Composed,
     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
    {"VK user", 137, {{2, "durov"}}, 0, S::Composed, "https://vk.com/durov"},
    {"LiveJournal user names the host", 140, {{2, "user"}}, 0, S::Composed,
     "https://user.livejournal.com/"},
    {"ICQ number", 143, {{2, "12345"}}, 0, S::Composed,
     "https://www.icq.com/whitepages/online?icq=12345&img=1"},
    {"Skype user", 144, {{2, "echo123"}}, 0, S::Composed, "skype://echo123?userinfo"},
    {"Google+ user", 142, {{2, "42"}}, 0, S::Composed, "https://plus.google.com/u/0/42/about"},
    {"social, typed address with a slash", 139, {{2, "http://x.org/me"}}, 0, S::Composed,
     "http://x.org/me"},
    {"social, prefix kept from the stored element", 145, {{1, "http://youtube.com/"},
     {2, "chan"}}, 0, S::Composed, "http://youtube.com/chan"},
    {"hidden kind is never composed", 135, {{1, "x"}}, 0, S::Unchanged, ""},
    {"hidden service kind", 154, {{1, "x"}}, 0, S::Unchanged, ""},
    {"not a QR kind", 2, {{1, "x"}}, 0, S::Unchanged, ""},
};
// clang-format on

} // namespace

TEST(QrPayloadBuilder, ComposesEveryKindAsDocumented) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QrComposition r = composeQrPayload(c.kind, fieldsFor(c), c.combo, kRu);
        // A wrong status ends the whole test here, so the rows after it are not run. A wrong
        // payload or error below is only recorded and the loop goes on.
        ASSERT_EQ(r.status, c.status) << r.error.toStdString();
        // Both sides are UTF-8 bytes, so Cyrillic letters and each \r\n have to match exactly.
        if (c.status == S::Composed)
            EXPECT_EQ(r.payload.toStdString(), std::string(c.payload));
        // An error text belongs to Failed alone: a kind that composes nothing is Unchanged and
        // must stay silent.
        if (c.status == S::Failed)
            EXPECT_FALSE(r.error.isEmpty());
        else
            EXPECT_TRUE(r.error.isEmpty());
    }
}

TEST(QrPayloadBuilder, DateErrorNamesTheTextAndTheExpectedFormat) {
    QrFields f;
    setInitialQrFields(qrkind::Event, f);
    // Field 3, the event's start date. The text has the right shape, but February has no day 31,
    // so matching the pattern is not enough to pass.
    f.tx[2] = QStringLiteral("31.02.2014");
    const QrComposition r = composeQrPayload(qrkind::Event, f, 0, kRu);
    ASSERT_EQ(r.status, S::Failed);
    EXPECT_TRUE(r.error.contains(QStringLiteral("31.02.2014")));
    // The message shows a four-digit year, so a user who copies the pattern types a date that can
    // be read.
    EXPECT_TRUE(r.error.contains(QStringLiteral("dd.MM.yyyy")));
}

TEST(QrPayloadBuilder, DatesFollowTheGivenLocale) {
    QrFields f;
    setInitialQrFields(qrkind::BusinessCard, f);
    // Field 17, the birth date. With the American locale the month comes first, so 5/9/1975 is 9
    // May and gives 1975-05-09; the same text fails with the Russian locale, which shows that the
    // argument decides the reading.
    f.tx[16] = QStringLiteral("5/9/1975");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QrComposition r = composeQrPayload(qrkind::BusinessCard, f, 0, us);
    ASSERT_EQ(r.status, S::Composed) << r.error.toStdString();
    EXPECT_TRUE(r.payload.contains(QStringLiteral("BDAY:1975-05-09")));
    EXPECT_EQ(composeQrPayload(qrkind::BusinessCard, f, 0, kRu).status, S::Failed);
}

TEST(QrPayloadBuilder, InitialValuesTouchOnlyTheKindsFields) {
    QrFields f;
    // A marker in every field makes each write visible: what still reads "old" afterwards was not
    // touched.
    for (QString& field : f.tx)
        field = QStringLiteral("old");
    // An SMS has a number and a text, so the third field is the first one that must keep its
    // marker.
    QrFields sms = f;
    setInitialQrFields(qrkind::Sms, sms);
    EXPECT_EQ(sms.tx[0], QStringLiteral("<Номер...>"));
    EXPECT_EQ(sms.tx[1], QStringLiteral("<Текст SMS...>"));
    EXPECT_EQ(sms.tx[2], QStringLiteral("old"));

    QrFields card = f;
    setInitialQrFields(qrkind::BusinessCard, card);
    // All the fields are cleared, the twentieth included, although the table's full card shows
    // that its value never reaches the payload.
    for (const QString& field : card.tx)
        EXPECT_TRUE(field.isEmpty());

    QrFields social = f;
    setInitialQrFields(qrkind::Foursquare, social);
    EXPECT_EQ(social.tx[0], QStringLiteral("https://foursquare.com/venue/"));
    EXPECT_TRUE(social.tx[1].isEmpty());
    EXPECT_TRUE(social.tx[2].isEmpty());
    EXPECT_EQ(social.tx[3], QStringLiteral("old"));

    QrFields event = f;
    setInitialQrFields(qrkind::Event, event);
    // The start hour begins as "0", so a date typed without a time still composes instead of
    // failing on an empty number. Field 9 lies past the event's last field, the end minute, and
    // keeps its marker.
    EXPECT_EQ(event.tx[3], QStringLiteral("0"));
    EXPECT_EQ(event.tx[8], QStringLiteral("old"));

    // For hidden kinds, and for 2, which is no QR kind, the call must leave the fields as they
    // were.
    for (int hidden : {135, 148, 149, 150, 151, 154, 2}) {
        QrFields h = f;
        setInitialQrFields(hidden, h);
        EXPECT_EQ(h, f) << hidden;
    }
}

TEST(QrPayloadBuilder, EveryOfferedKindComposesFromItsInitialValues) {
    for (const QrKindInfo& info : qrKinds()) {
        QrFields f;
        setInitialQrFields(info.kind, f);
        const QrComposition r = composeQrPayload(info.kind, f, 0, kRu);
        // Catches a kind that is offered in the table but has no working composer, and a hidden
        // one that composes after all.
        EXPECT_EQ(r.status, info.offered ? S::Composed : S::Unchanged) << info.kind;
        if (info.offered)
            EXPECT_FALSE(r.payload.isEmpty()) << info.kind;
    }
}

TEST(QrPayloadBuilder, MemoTitleFollowsTheKind) {
    QrFields f;
    // The phone and link titles below are asked for with these same LiveJournal values and must
    // show nothing of them.
    setInitialQrFields(qrkind::LiveJournal, f);
    EXPECT_EQ(qrMemoTitle(qrkind::LiveJournal, f),
              QStringLiteral("Имя в: https:// ... .livejournal.com/"));
    EXPECT_EQ(qrMemoTitle(qrkind::Phone, f), QStringLiteral("Телефонный номер"));
    EXPECT_EQ(qrMemoTitle(qrkind::Link, f), QStringLiteral("Адрес в Internet"));
}

TEST(QrPayloadBuilder, MemoLinesAreStoredWithCrLf) {
    EXPECT_EQ(fieldTextFromMemo(QStringLiteral("a\nb\n")), QStringLiteral("a\r\nb\r\n"));
    // A \r\n already present must stay one line end and not become \r\r\n.
    EXPECT_EQ(fieldTextFromMemo(QStringLiteral("a\r\nb")), QStringLiteral("a\r\nb"));
    EXPECT_EQ(memoTextFromField(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

TEST(QrKinds, TableMatchesTheMenuAndTheEditors) {
    int offered = 0;
    for (const QrKindInfo& info : qrKinds()) {
        EXPECT_TRUE(isQrKind(info.kind));
        // A leading equals sign in the caption marks a kind that is not offered, and such a kind
        // has no editor bindings either; the three facts must be changed together.
        EXPECT_EQ(QString::fromUtf8(info.caption).startsWith(u'='), !info.offered) << info.kind;
        EXPECT_EQ(qrEditorBindings(info.kind).empty(), !info.offered) << info.kind;
        if (info.offered) {
            ++offered;
            // Each offered short name has to lead back to its own kind, so two offered kinds
            // cannot share one.
            EXPECT_EQ(qrKindFromName(QString::fromUtf8(info.shortName)), info.kind);
        }
    }
    // Must be changed whenever a kind is offered or withdrawn.
    EXPECT_EQ(offered, 22);
    // The kinds are not one unbroken range: 155 is out while 176 is in, so a test against a lowest
    // and highest number would not do.
    EXPECT_FALSE(isQrKind(127));
    EXPECT_FALSE(isQrKind(155));
    EXPECT_TRUE(isQrKind(176));
    EXPECT_EQ(qrKindFromName(QStringLiteral("WiFi")), qrkind::Wifi);
    EXPECT_EQ(qrKindFromName(QStringLiteral("133")), qrkind::Phone);
    // 0 means no usable kind. A hidden kind's number is turned down just like an unknown name,
    // while 133 is taken in place of the name.
    EXPECT_EQ(qrKindFromName(QStringLiteral("135")), 0);
    EXPECT_EQ(qrKindFromName(QStringLiteral("map")), 0);
    EXPECT_TRUE(qrCheckShown(qrkind::Link));
    EXPECT_TRUE(qrCheckShown(qrkind::Skype));
    // A phone payload starts with TEL:, which is not an address the check command opens.
    EXPECT_FALSE(qrCheckShown(qrkind::Phone));
    // Each business-card field has exactly one control, tx20 none.
    std::vector<int> seen;
    for (const QrEditorBinding& b : qrEditorBindings(qrkind::BusinessCard))
        seen.push_back(b.field);
    // Sorting puts equal indexes side by side, which adjacent_find needs to see a duplicate.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    // Fields count from 0 here. Nineteen different indexes, none negative, with 18 as the largest
    // can only be 0 to 18, which leaves out index 19, the twentieth field.
    EXPECT_EQ(seen.back(), 18);
}
