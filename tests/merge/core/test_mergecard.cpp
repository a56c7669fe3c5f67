// One card of a merge: values go into captions and QR editor fields, through the payload builder
// and its escaping, and the symbol drawn for the row decodes to the row's payload. Rows whose
// payload cannot be drawn say why; elements without fields stay exactly as designed.
#include "mergekit.h"
#include "qr/core/zxingdecode.h"
#include "support/qrscene.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test fills one design, merges it with one or more rows through mergeCard, and reads the
// returned MergedCard: its error, its warnings and its copy of the scene. addLabel and addQr
// append to design.scene.Elements and design.elements together, because the entry at an index of
// one describes the element at the same index of the other. A test that pushes to one list itself
// must push to the other too. gtest builds a new fixture object for every test, so the design
// starts empty each time.
class MergeCard : public ::testing::Test {
  protected:
    // Measuring text and drawing symbols need a Qt GUI application, so it has to exist before the
    // first test of the suite runs.
    static void SetUpTestSuite() { ensureGuiApplication(); }

    void addLabel(const QString& caption) {
        LabelProps label;
        label.Caption = caption;
        label.Font.Height = kDefaultFontHeight;
        // The designed frame is the measured size of the caption with its braces still in it, so a
        // merged caption usually needs a different one.
        const QSize size = labelTextSize(label);
        design.scene.Elements.push_back(
            {"TLabel", "L", {10, 10, size.width(), size.height()}, label});
        design.elements.push_back({kindText, caption});
    }
    // A QR element of `kind` whose fields hold `fields` (tx01 first), composed as the editor does.
    void addQr(int kind, const QString& title,
               std::initializer_list<std::pair<int, QString>> fields) {
        QrImageProps qr;
        qr.Image.Stretch = qr.Image.Proportional = true;
        qr.Qr.tb1 = 4, qr.Qr.tb2 = 3, qr.Qr.tb3 = 1, qr.Qr.fcl = 0, qr.Qr.bcl = 0xFFFFFF;
        // The defaults for the kind go in first; the loop below then overwrites just the fields
        // the test names.
        setInitialQrFields(kind, qr.Qr);
        // Field numbers count from 1 and the array from 0: number 1 lands in tx[0], number 19 in
        // tx[18].
        for (const auto& [number, value] : fields)
            qr.Qr.tx[size_t(number - 1)] = value;
        // At this point the payload still holds the braces, as a designed but unmerged element
        // does.
        qr.Qr.tx1 = composeQrPayload(kind, qr.Qr, 1, QLocale::c()).payload;
        design.scene.Elements.push_back({"Tqrimage", "Q", {120, 10, 99, 99}, qr});
        design.elements.push_back({kind, title});
    }
    const QrFields& qrOf(const MergedCard& card, size_t i) const {
        // std::get throws if the element at this index is not a QR image, so a wrong index fails
        // the test loudly.
        return std::get<QrImageProps>(card.scene.Elements[i].Props).Qr;
    }
    const TPicture& pictureOf(const SheetScene& scene, size_t i) const {
        return std::get<QrImageProps>(scene.Elements[i].Props).Image.Picture;
    }

    static constexpr int kindText = 2;
    MergeDesign design{SheetScene{.Size = QSize(270, 150)}, {}};
    // A MergeRow lists its values in this order, so the third value of a row fills {SSID}. Rows in
    // these tests may stop early when the later columns are not used.
    FieldColumns columns{
        QStringList{"Фамилия", "Имя", "SSID", "Пароль", "Тип", "Примечание", "Ссылка"}};
};

} // namespace

TEST_F(MergeCard, WifiAndVCardValuesAreEscapedAndTheSymbolDecodes) {
    addQr(qrkind::Wifi, "Wi-Fi", {{1, "{SSID}"}, {2, "{Пароль}"}, {3, "{Тип}"}});
    addQr(qrkind::BusinessCard, "Визитка", {{1, "{Фамилия}"}, {2, "{Имя}"}, {19, "{Примечание}"}});
    // The first value has a comma, the network name a semicolon, the password a quote, a colon and
    // a comma, and the note a line break: characters that have a meaning of their own in one of
    // the two formats.
    const MergeRow row{
        4, {"Иванов, мл.", "Иван", "Дом;1", "p\"a:ss,", "WPA/WPA2", "строка1\nстрока2;x", ""}};
    const MergedCard card = mergeCard(design, columns, row, QLocale::c());
    ASSERT_TRUE(card.error.isEmpty()) << card.error.toStdString();

    // The semicolon in the name becomes \; while the separators between fields stay bare. The type
    // chosen as WPA/WPA2 is written as plain WPA.
    EXPECT_EQ(qrOf(card, 0).tx1, QStringLiteral("WIFI:S:Дом\\;1;T:WPA;P:p\\\"a\\:ss\\,;;"));
    const QString vcard = qrOf(card, 1).tx1;
    // The comma inside the surname is escaped, and the bare semicolon after it still separates
    // surname from first name.
    EXPECT_TRUE(vcard.contains(QStringLiteral("\r\nN:Иванов\\, мл.;Иван;;\r\n")))
        << vcard.toStdString();
    // The line break turns into a backslash and the letter n, so the note stays on one line of the
    // card.
    EXPECT_TRUE(vcard.contains(QStringLiteral("\r\nNOTE:строка1\\nстрока2\\;x\r\n")))
        << vcard.toStdString();
#ifdef QLR_HAVE_ZXING
    for (size_t i : {0u, 1u})
        EXPECT_EQ(decodeQrBytes(pictureOf(card.scene, i).image()), qrOf(card, i).tx1.toUtf8()) << i;
#endif
}

TEST_F(MergeCard, CaptionTakesValuesAndSizesItselfToThem) {
    addLabel(QStringLiteral("{Фамилия} {Имя} №{#}"));
    const MergedCard shortCard = mergeCard(design, columns, MergeRow{2, {"Ли", "Ан"}});
    // The value carries a Windows line break; the caption expected below has a plain \n in its
    // place.
    const MergedCard longCard = mergeCard(
        design, columns, MergeRow{3, {"Константинопольский", "Александр\r\nвторая строка"}});
    const auto& shortLabel = std::get<LabelProps>(shortCard.scene.Elements[0].Props);
    const auto& longLabel = std::get<LabelProps>(longCard.scene.Elements[0].Props);
    // {#} is the number of the row, not a column: row 2 gives №2.
    EXPECT_EQ(shortLabel.Caption, QStringLiteral("Ли Ан №2"));
    EXPECT_EQ(longLabel.Caption, QStringLiteral("Константинопольский Александр\nвторая строка №3"));
    const ControlBounds& s = shortCard.scene.Elements[0].Bounds;
    const ControlBounds& l = longCard.scene.Elements[0].Bounds;
    // The frame must equal the measured size of the merged caption. The comparisons below add that
    // it really grew both ways, wider for the long name and taller for the second line.
    EXPECT_EQ(QSize(s.Width, s.Height), labelTextSize(shortLabel));
    EXPECT_EQ(QSize(l.Width, l.Height), labelTextSize(longLabel));
    EXPECT_GT(l.Width, s.Width);
    EXPECT_GT(l.Height, s.Height);
    EXPECT_EQ(QPoint(l.Left, l.Top), QPoint(10, 10)) << "keeps its corner";
}

TEST_F(MergeCard, RowsThatCannotBeDrawnSayWhichElementAndWhy) {
    addQr(qrkind::FreeText, "QR: Произвольный текст_1", {{1, "{Примечание}"}});
    addQr(qrkind::Wifi, "QR: Параметры Wi Fi_2", {{1, "{SSID}"}, {3, "{Тип}"}});
    // A QR code holds at most 2953 bytes in byte mode, so 3000 one-byte letters fit in no version.
    const QString tooLong(3000, u'x');
    MergedCard card =
        mergeCard(design, columns, MergeRow{1, {"", "", "net", "", "WPA/WPA2", tooLong}});
    // The title in the message comes from design.elements, which is how a user finds the element
    // among several.
    EXPECT_TRUE(card.error.startsWith(
        QStringLiteral("«QR: Произвольный текст_1»: QR код не нарисован: 3000 байт")))
        << card.error.toStdString();
    // The note is short now, so the first element passes and the error comes from the second one.
    card = mergeCard(design, columns, MergeRow{1, {"", "", "net", "", "WPA3", "ok"}});
    EXPECT_EQ(card.error,
              QStringLiteral("«QR: Параметры Wi Fi_2»: тип сети «WPA3» не из списка: WEP, "
                             "WPA/WPA2, No encryption"));
    // An empty note leaves the free text with nothing to encode, which is an error of the row and
    // not an empty symbol.
    card = mergeCard(design, columns, MergeRow{1, {"", "", "net", "", "WEP", ""}});
    EXPECT_TRUE(card.error.contains(QStringLiteral("нет данных"))) << card.error.toStdString();
}

TEST_F(MergeCard, ElementsWithoutFieldsAndHiddenKindsStayAsDesigned) {
    addQr(qrkind::Link, "static", {{1, "https://example.org/"}});
    addQr(qrkind::MapPlace, "hidden", {{1, "{Фамилия}"}});
    addQr(qrkind::Link, "merged", {{1, "https://example.org/{Ссылка}"}});
    // This stored payload differs from what the fields would compose, so composing the element
    // again would show up in the comparison below.
    std::get<QrImageProps>(design.scene.Elements[1].Props).Qr.tx1 =
        QStringLiteral("stored {Фамилия}");
    const MergedCard card =
        mergeCard(design, columns, MergeRow{1, {"Иванов", "", "", "", "", "", "ivanov"}});
    ASSERT_TRUE(card.error.isEmpty()) << card.error.toStdString();
    EXPECT_EQ(card.scene.Elements[0].Props.index(), design.scene.Elements[0].Props.index());
    EXPECT_EQ(qrOf(card, 0), std::get<QrImageProps>(design.scene.Elements[0].Props).Qr);
    // The braces in a hidden kind stay as they are, although Фамилия is a column and the row has a
    // value for it.
    EXPECT_EQ(qrOf(card, 1), std::get<QrImageProps>(design.scene.Elements[1].Props).Qr);
    // The merge updates both the composed payload and the field it came from, so the two agree on
    // the card.
    EXPECT_EQ(qrOf(card, 2).tx1, QStringLiteral("https://example.org/ivanov"));
    EXPECT_EQ(qrOf(card, 2).tx[0], QStringLiteral("https://example.org/ivanov"));
    // mergeCard fills a copy. If it wrote into the design, the next row would find no braces left
    // to replace.
    EXPECT_EQ(std::get<QrImageProps>(design.scene.Elements[2].Props).Qr.tx[0],
              QStringLiteral("https://example.org/{Ссылка}"))
        << "the design keeps its fields";

    EXPECT_TRUE(designHasFields(design));
    EXPECT_EQ(unknownDesignFields(design, FieldColumns(QStringList{"Ссылка"})), QStringList())
        << "hidden kinds are never composed, so their texts are not fields";
    // Отчество stands here twice and is reported once, in order of first appearance; Ссылка is a
    // column and is left out.
    addLabel(QStringLiteral("{Отчество} {Ссылка} {Должность} {Отчество}"));
    EXPECT_EQ(unknownDesignFields(design, FieldColumns(QStringList{"Ссылка"})),
              (QStringList{"Отчество", "Должность"}));
}

// A long name runs under the symbol and off the card: the card is still made, and each such
// text is named. Shrunk to fit its frame, the same name stays where the design put it.
TEST_F(MergeCard, TextsThatLeaveTheCardOrComeNearASymbolAreNamed) {
    addLabel(QStringLiteral("{Фамилия}"));
    // addLabel used the caption as the title; a fixed title keeps the expected messages free of
    // braces.
    design.elements[0].title = QStringLiteral("Текст_1");
    design.scene.Elements.push_back(
        qrRecord(QStringLiteral("Q"), QStringLiteral("https://example.org/"), 120, 10));
    design.elements.push_back({qrkind::Link, QStringLiteral("QR: Ссылка_2")});
    const QString longName = QStringLiteral("Константин Константинопольский-Щедринский");
    const QString offSheet = QStringLiteral("«Текст_1»: текст выходит за край листа");
    const QString nearSymbol =
        QStringLiteral("«Текст_1»: текст заходит в чистое поле QR кода «QR: Ссылка_2» (до его "
                       "модулей %1 мод., нужно не меньше 4)");

    EXPECT_EQ(mergeCard(design, columns, MergeRow{1, {"Ли"}}).warnings, QStringList());
    MergedCard card = mergeCard(design, columns, MergeRow{2, {longName}});
    EXPECT_TRUE(card.error.isEmpty());
    // The text leaving the sheet is reported before the one near the symbol. Text that runs over
    // the modules counts as 0 modules away.
    EXPECT_EQ(card.warnings, (QStringList{offSheet, nearSymbol.arg(0)}));

    // Beside the symbol, 2 modules (6 pixels) short of its clear space.
    const int modulesLeft = 120 + 4 * 3;
    MergeDesign beside = design;
    LabelProps probe = std::get<LabelProps>(design.scene.Elements[0].Props);
    probe.Caption = QStringLiteral("Ли");
    // The text ends 7 pixels before the modules at 132. At 3 pixels a module that is a little over
    // 2, so the message says 2.
    beside.scene.Elements[0].Bounds.Left = modulesLeft - 7 - labelTextSize(probe).width();
    EXPECT_EQ(mergeCard(beside, columns, MergeRow{3, {"Ли"}}).warnings,
              QStringList{nearSymbol.arg(2)});

    // Shrinking to its frame keeps the frame and makes the font smaller until the text fits.
    setShrinkToFit(design, {QStringLiteral("Текст_1")});
    ASSERT_TRUE(design.elements[0].shrinkToFit);
    design.scene.Elements[0].Bounds = {10, 120, 250, 25, true}; // under the symbol
    card = mergeCard(design, columns, MergeRow{2, {longName}});
    EXPECT_EQ(card.warnings, QStringList());
    const ControlBounds& b = card.scene.Elements[0].Bounds;
    // Without shrinking, this frame would have grown with the caption, as in the caption test.
    EXPECT_EQ(QRect(b.Left, b.Top, b.Width, b.Height), QRect(10, 120, 250, 25));
    const LabelProps& shrunk = std::get<LabelProps>(card.scene.Elements[0].Props);
    EXPECT_GT(shrunk.Font.Height, kDefaultFontHeight) << "a smaller font (heights are negative)";
    EXPECT_LE(labelTextSize(shrunk).width(), 250);
    LabelProps oneLarger = shrunk;
    // Heights are negative, so subtracting 1 makes the font one step larger: -9 would become -10.
    oneLarger.Font.Height -= 1;
    EXPECT_GT(labelTextSize(oneLarger).width(), 250) << "the largest size that fits";
    // A short name fits at the designed size.
    card = mergeCard(design, columns, MergeRow{1, {"Ли"}});
    EXPECT_EQ(std::get<LabelProps>(card.scene.Elements[0].Props).Font.Height, kDefaultFontHeight);
}
