// Scan checks of QR elements where they stand on a sheet: the element check (what lies under a
// symbol) and the sheet check (the whole sheet as it is put out).
#include "sheet/core/sheetscan.h"
#include "support/qrscene.h"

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
    std::optional<ScanRuleId> element; // the element check; nothing: readable
    std::optional<ScanRuleId> sheet;   // the sheet check
    bool checked = true;               // the sheet check lists the element
};

const Case kCases[] = {
    {"plain link", plainLink, {}, {}},
    {"2000 characters in 3 cm", longTextInThreeCm, ScanRuleId::SmallModules,
     ScanRuleId::SmallModules},
    {"777777 on 888888", greyOnGrey, ScanRuleId::LowContrast, ScanRuleId::LowContrast},
    {"white on black", whiteOnBlack, ScanRuleId::Inverted, ScanRuleId::Inverted},
    {"quiet zone 0 on a dark picture", noQuietZoneOnDarkPicture, ScanRuleId::QuietZone,
     ScanRuleId::QuietZone},
    {"transparent over a dark picture", transparentOnDarkPicture, ScanRuleId::LowContrast,
     ScanRuleId::LowContrast},
    {"rectangle over half the symbol", rectangleOverHalf, {}, ScanRuleId::Covered},
    {"half off a shrunk sheet", halfOffShrunkSheet, ScanRuleId::CutByEdge, ScanRuleId::CutByEdge},
    {"hidden element", hiddenElement, ScanRuleId::Inverted, {}, false},
    {"Cyrillic vCard at level H", cyrillicVCardAtH, {}, {}},
    {"30 pixels per module", largeModules, {}, {}},
    {"picture older than the payload", stalePicture, ScanRuleId::OtherBytes,
     ScanRuleId::OtherBytes},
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

TEST(SheetScan, EachCaseGivesItsVerdictInTheElementAndTheSheetCheck) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SheetScene scene = c.scene();
        const ScanVerdict element = scanElementAsPlaced(scene, 0, kPrintTarget.scale);
        EXPECT_EQ(ruleOf(element), c.element) << element.reason.toStdString();

        const std::vector<QString> names = namesOf(scene);
        const std::vector<ElementScan> sheet = scanSheetForOutputs(scene, names);
        ASSERT_EQ(sheet.size(), c.checked ? 1u : 0u);
        if (!c.checked)
            continue;
        EXPECT_EQ(sheet[0].element, 0u);
        EXPECT_EQ(ruleOf(sheet[0].verdict), c.sheet) << sheet[0].verdict.reason.toStdString();
        EXPECT_EQ(allReadable(sheet), !c.sheet.has_value());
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
