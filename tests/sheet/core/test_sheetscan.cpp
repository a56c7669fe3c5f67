// Scan checks of QR elements where they stand on a sheet: the element check (what lies under a
// symbol) and the sheet check (the whole sheet as it is put out).
#include "sheet/core/sheetscan.h"
#include "support/qrscene.h"

#include "platform/core/painters.h"
#include "qr/core/qrreaders.h"
#include "support/guiapp.h"

#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kLink = QStringLiteral("https://example.org/");

QString longText(int size) {
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += QString::number(i * 7919 % 10007) + QLatin1Char(' ');
    return text.left(size);
}

QString cyrillicVCard() {
    return composeQrPayload(qrkind::BusinessCard, cyrillicBusinessCardFields(), 0,
                            QLocale(QLocale::Russian))
        .payload;
}

// A dark picture with a lighter stripe pattern; its alpha channel keeps every pixel when the
// sheet draws it with its transparent colour left out.
TPicture darkPicture() {
    QImage image(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, (x / 4 + y / 4) % 2 ? qRgb(40, 30, 30) : qRgb(70, 60, 50));
    return TPicture::fromImage(image);
}

SheetScene withElements(std::vector<ControlRecord> elements) {
    SheetScene scene = a4Sheet();
    scene.Elements = std::move(elements);
    return scene;
}

SheetScene plainLink() {
    return withElements({qrRecord("QR: Ссылка_1", kLink, 100, 100)});
}
SheetScene longTextInThreeCm() {
    return withElements({qrRecord("QR: Текст_1", longText(2000), 100, 100, 90)});
}
SheetScene greyOnGrey() {
    return withElements(
        {qrRecord("QR: Ссылка_1", kLink, 100, 100, 0, {.fcl = 0x777777, .bcl = 0x888888})});
}
SheetScene whiteOnBlack() {
    return withElements(
        {qrRecord("QR: Ссылка_1", kLink, 100, 100, 0, {.fcl = clWhite, .bcl = clBlack})});
}
SheetScene noQuietZoneOnDarkPicture() {
    SheetScene scene = withElements({qrRecord("QR: Ссылка_1", kLink, 100, 100, 0, {.tb1 = 0})});
    scene.Background = darkPicture();
    scene.BackgroundShown = true;
    return scene;
}
SheetScene transparentOnDarkPicture() {
    SheetScene scene =
        withElements({qrRecord("QR: Ссылка_1", kLink, 100, 100, 0, {.transparent = true})});
    scene.Background = darkPicture();
    scene.BackgroundShown = true;
    return scene;
}
SheetScene rectangleOverHalf() {
    const ControlRecord qr = qrRecord("QR: Ссылка_1", kLink, 100, 100);
    const int half = qr.Bounds.Width / 2;
    return withElements(
        {qr, rectangleRecord("Прямоугольник_2", QRect(100 + half, 100, half + 20, qr.Bounds.Height),
                             clWhite)});
}
SheetScene halfOffShrunkSheet() {
    SheetScene scene = withElements({qrRecord("QR: Ссылка_1", kLink, 500, 100)});
    scene.Size.setWidth(550); // the sheet was made narrower after the symbol was placed
    return scene;
}
SheetScene hiddenElement() {
    ControlRecord qr =
        qrRecord("QR: Ссылка_1", kLink, 100, 100, 0, {.fcl = clWhite, .bcl = clBlack});
    qr.Bounds.Visible = false;
    return withElements({qr});
}
SheetScene cyrillicVCardAtH() {
    return withElements(
        {qrRecord("QR: Визитная карточка_1", cyrillicVCard(), 60, 60, 0, {.tb3 = 4})});
}
SheetScene largeModules() {
    SheetScene scene = withElements({qrRecord("QR: Ссылка_1", kLink, 20, 20, 0, {.tb2 = 30})});
    scene.Size = QSize(1100, 1100); // the symbol is 990 pixels wide
    return scene;
}
SheetScene stalePicture() {
    ControlRecord qr = qrRecord("QR: Ссылка_1", kLink, 100, 100);
    std::get<QrImageProps>(qr.Props).Qr.tx1 = QStringLiteral("https://example.org/new");
    return withElements({qr});
}

struct Case {
    const char* name;
    SheetScene (*scene)();
    std::optional<ScanRuleId>
        rule;            // the verdict of the element and sheet checks; nothing: readable
    bool checked = true; // the sheet check lists the element
};

const Case kCases[] = {
    {"plain link", plainLink, {}},
    {"2000 characters in 3 cm", longTextInThreeCm, ScanRuleId::SmallModules},
    {"777777 on 888888", greyOnGrey, ScanRuleId::LowContrast},
    {"white on black", whiteOnBlack, ScanRuleId::Inverted},
    {"quiet zone 0 on a dark picture", noQuietZoneOnDarkPicture, ScanRuleId::QuietZone},
    {"transparent over a dark picture", transparentOnDarkPicture, ScanRuleId::LowContrast},
    {"rectangle over half the symbol", rectangleOverHalf, ScanRuleId::Covered},
    {"half off a shrunk sheet", halfOffShrunkSheet, ScanRuleId::CutByEdge},
    {"hidden element", hiddenElement, {}, false},
    {"Cyrillic vCard at level H", cyrillicVCardAtH, {}},
    {"30 pixels per module", largeModules, {}},
    {"picture older than the payload", stalePicture, ScanRuleId::OtherBytes},
};

std::optional<ScanRuleId> ruleOf(const ScanVerdict& v) {
    EXPECT_EQ(v.readable, !v.rule.has_value());
    EXPECT_EQ(v.reason.isEmpty(), v.readable);
    return v.rule;
}

std::vector<QString> namesOf(const SheetScene& scene) {
    std::vector<QString> names;
    for (const ControlRecord& c : scene.Elements)
        names.push_back(c.Name);
    return names;
}

} // namespace

// The element check (the editor's live verdict) sees the element as the sheet check does, with
// what covers it, and says the same words.
TEST(SheetScan, EachCaseGivesItsVerdictInTheElementAndTheSheetCheck) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SheetScene scene = c.scene();
        const std::vector<QString> names = namesOf(scene);
        const std::vector<ElementScan> sheet = scanSheetForOutputs(scene, names);
        ASSERT_EQ(sheet.size(), c.checked ? 1u : 0u);
        if (!c.checked)
            continue;
        EXPECT_EQ(sheet[0].element, 0u);
        EXPECT_EQ(ruleOf(sheet[0].verdict), c.rule) << sheet[0].verdict.reason.toStdString();
        EXPECT_EQ(allReadable(sheet), !c.rule.has_value());

        const ScanVerdict element = scanElementForOutputs(scene, 0, names);
        EXPECT_EQ(ruleOf(element), c.rule) << element.reason.toStdString();
        EXPECT_EQ(element.reason, sheet[0].verdict.reason);
    }
}

// Drawing only the part around each symbol reads the same as the whole sheet drawn at once.
TEST(SheetScan, RegionsReadLikeTheWholePicture) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SheetScene scene = c.scene();
        const std::vector<ElementScan> drawn = scanSheet(scene, kPictureTarget.scale);
        const std::vector<ElementScan> read = scanSheetPicture(scene, renderSheet(scene));
        ASSERT_EQ(drawn.size(), read.size());
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_EQ(drawn[i].verdict.rule, read[i].verdict.rule);
    }
}

TEST(SheetScan, ACoveringElementIsNamedAndAReasonFoundInOneOutputNamesIt) {
    QLocale::setDefault(QLocale(QLocale::Russian));
    SheetScene scene = rectangleOverHalf();
    const std::vector<QString> names = {QStringLiteral("QR: Ссылка_1"),
                                        QStringLiteral("Прямоугольник_2")};
    EXPECT_EQ(scanSheetForOutputs(scene, names)[0].verdict.reason,
              QStringLiteral("Код закрыт элементом «Прямоугольник_2» и не распознаётся"));

    // 300 bytes in 3 cm: 0.41 mm modules print well, but 1.4 pixels per module of a 76 dpi
    // picture are too few for a reader.
    scene = withElements({qrRecord("QR: Текст_1", longText(300), 100, 100, 90)});
    const ScanVerdict v = scanSheetForOutputs(scene)[0].verdict;
    EXPECT_EQ(v.rule, ScanRuleId::NotDecoded);
    EXPECT_EQ(v.reason, QStringLiteral("Код не распознаётся (рисунок 76 dpi)"));
    QLocale::setDefault(QLocale::c());
}

// A symbol passes only when both readers read it. This vCard, 52 pixels wide in a 76-dpi picture
// (1.6 pixels per module), is read by ZXing alone, which once was enough; zbar, like many phone
// readers, finds nothing. Drawn for print, both read it.
TEST(SheetScan, ASymbolOnlyOneReaderReadsFailsNamingTheOther) {
    QLocale::setDefault(QLocale(QLocale::Russian));
    const QString vcard =
        QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:Ivanov;Petr\nTEL:+79001234567\nEND:VCARD");
    const SheetScene scene =
        withElements({qrRecord(QStringLiteral("QR: Визитка_1"), vcard, 50, 50, 52)});
    const QImage picture = renderSheet(scene);
    const auto read = [&](QrReader reader) {
        for (const DecodedSymbol& symbol : decodeQrSymbols(picture, reader))
            if (symbol.bytes == vcard.toUtf8())
                return true;
        return false;
    };
    EXPECT_TRUE(read(QrReader::ZXing));
    EXPECT_FALSE(read(QrReader::Zbar));

    const ScanVerdict asPicture = scanSheetPicture(scene, picture)[0].verdict;
    EXPECT_EQ(asPicture.rule, ScanRuleId::MissedByReader);
    EXPECT_EQ(asPicture.reason,
              QStringLiteral("Код не читает декодер zbar, хотя другой декодер его читает"));
    const ScanVerdict both = scanSheetForOutputs(scene)[0].verdict;
    EXPECT_EQ(both.reason, asPicture.reason + QStringLiteral(" (рисунок 76 dpi)"));
    EXPECT_TRUE(scanSheet(scene, kPrintTarget.scale)[0].verdict.readable);
    QLocale::setDefault(QLocale::c());
}

namespace {

// A name in the default font whose text starts `left`, `top`.
ControlRecord nameRecord(const QString& title, int left, int top) {
    LabelProps label;
    label.Caption = QStringLiteral("Иванов");
    label.Font.Height = kDefaultFontHeight;
    const QSize size = labelTextSize(label);
    return {QStringLiteral("TLabel"), title, {left, top, size.width(), size.height(), true}, label};
}

} // namespace

// Text counts in the clear-space rule whatever share of a ring it darkens: a name 2.7 modules
// beside the modules leaves too few dark pixels in the third ring for the pixel count, but a
// reader takes letters for modules. What an opaque symbol hides does not count.
TEST(SheetScan, TextInTheClearSpaceIsCountedAndNamed) {
    ensureGuiApplication();
    QLocale::setDefault(QLocale(QLocale::Russian));
    const ControlRecord qr = qrRecord(QStringLiteral("QR: Ссылка_1"), kLink, 100, 100);
    const int modulesRight = 100 + qr.Bounds.Width - 4 * 3;
    const struct {
        const char* name;
        int gap;    // pixels between the modules and the text (3 per module)
        bool under; // the text lies under the symbol
        std::optional<ScanRuleId> rule;
    } rows[] = {
        {"2.7 modules beside", 8, false, ScanRuleId::TextInQuietZone},
        {"5 modules beside", 15, false, {}},
        {"2.7 modules beside, under the opaque symbol", 8, true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ControlRecord name =
            nameRecord(QStringLiteral("Текст_2"), modulesRight + row.gap, 130);
        SheetScene scene = row.under ? withElements({name, qr}) : withElements({qr, name});
        const size_t index = row.under ? 1 : 0;
        const std::vector<QString> names = namesOf(scene);
        const ScanVerdict sheet = scanSheetForOutputs(scene, names)[0].verdict;
        EXPECT_EQ(sheet.rule, row.rule) << sheet.reason.toStdString();
        EXPECT_EQ(scanElementForOutputs(scene, index, names).rule, row.rule);
        if (row.rule)
            EXPECT_EQ(sheet.reason, QStringLiteral("Текст «Текст_2» заходит в чистое поле вокруг "
                                                   "кода: нужно 4 мод. без текста"));
    }
    QLocale::setDefault(QLocale::c());
}
