// The scan rules and the measuring of one symbol in a drawing.
#include "qr/core/qrsymbol.h"
#include "qr/core/scancheck.h"

#include <QLocale>
#include <QPainter>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Starting point for the rule tests: facts that pass the whole table, so a row that changes one
// fact shows the rule for that fact. The fields not set here keep their ScanFacts defaults, which
// have to pass too, as the "readable" row expects no rule for them.
ScanFacts readableFacts() {
    ScanFacts f;
    f.darkLuminance = 0;
    f.lightLuminance = 1;
    f.moduleMm = 1;
    f.decode = ScanDecode::Expected;
    return f;
}

// A black-on-white symbol of `payload` without quiet zone, 4 pixels per module, drawn at (40, 40)
// of a white drawing with a black frame `frameGap` modules away from the modules (none for -1).
struct Drawn {
    QImage drawing;
    ScanSubject subject;
};
// With tb1 at 0 the picture carries no quiet zone of its own, so the clear space is just what the
// white drawing leaves. The frame is a bar 8 pixels high above the symbol: for a gap of 2 it fills
// rows 24 to 31, and rows 32 to 39 stay white, which is 8 pixels or 2 modules.
Drawn drawnSymbol(const QByteArray& payload, int frameGap) {
    QrFields f;
    f.tb1 = 0;
    f.tb2 = 4;
    f.tb3 = 1;
    f.fcl = clBlack;
    f.bcl = clWhite;
    f.tx1 = QString::fromUtf8(payload);
    QrEncoderLibrary encoder;
    const QImage symbol = renderQrPicture(encoder, f).image;
    // Adds 40 pixels on each side, 10 modules at 4 pixels, so a symbol drawn without the bar has
    // ample clear space.
    QImage drawing(symbol.width() + 80, symbol.height() + 80, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    QPainter p(&drawing);
    if (frameGap >= 0) {
        const int gap = frameGap * 4;
        p.fillRect(QRect(40 - gap - 8, 40 - gap - 8, symbol.width() + 2 * gap + 16, 8), Qt::black);
    }
    p.drawImage(40, 40, symbol);
    p.end();
    ScanSubject s;
    s.expected = payload;
    s.symbol = QRectF(40, 40, symbol.width(), symbol.height());
    // Exact because there is no quiet zone in the picture: 25 modules give 100 pixels, and 100 / 4
    // is 25 again.
    s.sideModules = symbol.width() / 4;
    s.pixelsPerMm = 4; // 1 mm modules
    s.sheet = QRectF(drawing.rect());
    return {drawing, s};
}

} // namespace

// Feeds judgeScan with made-up facts, so no image or decoder takes part. Rows that break several
// rules at once fix the order of the rules, since just the first failing one may be reported.
TEST(ScanRules, FirstFailingRuleOfTheTableGivesTheReason) {
    struct Row {
        const char* name;
        void (*change)(ScanFacts&);
        std::optional<ScanRuleId> rule;
    };
    // The dark luminance is 0 here, so the contrast is (light + 0.05) / 0.05: 0.099 gives 2.98 and
    // fails, 0.101 gives 3.02 and passes the limit of 3.
    const Row rows[] = {
        {"readable", [](ScanFacts&) {}, {}},
        {"inverted", [](ScanFacts& f) { std::swap(f.darkLuminance, f.lightLuminance); },
         ScanRuleId::Inverted},
        {"contrast 2.98", [](ScanFacts& f) { f.lightLuminance = 0.099; }, ScanRuleId::LowContrast},
        {"contrast 3.02 passes", [](ScanFacts& f) { f.lightLuminance = 0.101; }, {}},
        {"module 0.32 mm", [](ScanFacts& f) { f.moduleMm = 0.32; }, ScanRuleId::SmallModules},
        {"module 0.33 mm passes", [](ScanFacts& f) { f.moduleMm = 0.33; }, {}},
        {"cut and small: the edge first",
         [](ScanFacts& f) {
             f.insideSheet = false;
             f.moduleMm = 0.1;
         },
         ScanRuleId::CutByEdge},
        {"3 clear modules", [](ScanFacts& f) { f.clearModules = 3; }, ScanRuleId::QuietZone},
        {"covered but still read", [](ScanFacts& f) { f.coveredBy = QStringLiteral("x"); }, {}},
        {"covered, not read, no clear space: covered first",
         [](ScanFacts& f) {
             f.coveredBy = QStringLiteral("x");
             f.decode = ScanDecode::None;
             f.clearModules = 0;
         },
         ScanRuleId::Covered},
        {"zbar finds nothing where ZXing reads",
         [](ScanFacts& f) {
             // A named failedReader is what turns a plain NotDecoded into MissedByReader; the "not
             // decoded" row further down leaves the name empty.
             f.decode = ScanDecode::None;
             f.failedReader = QStringLiteral("zbar");
         },
         ScanRuleId::MissedByReader},
        {"ZXing reads other bytes than zbar",
         [](ScanFacts& f) {
             f.decode = ScanDecode::Other;
             f.failedReader = QStringLiteral("ZXing");
         },
         ScanRuleId::OtherBytesByReader},
        {"one reader misses a covered symbol: covered first",
         [](ScanFacts& f) {
             f.coveredBy = QStringLiteral("x");
             f.decode = ScanDecode::None;
             f.failedReader = QStringLiteral("zbar");
         },
         ScanRuleId::Covered},
        {"not decoded", [](ScanFacts& f) { f.decode = ScanDecode::None; }, ScanRuleId::NotDecoded},
        {"other bytes", [](ScanFacts& f) { f.decode = ScanDecode::Other; }, ScanRuleId::OtherBytes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScanFacts f = readableFacts();
        row.change(f);
        const ScanJudgement j = judgeScan(f);
        // The facts already hold a decode result, so the judgement must be final.
        EXPECT_FALSE(j.needsDecode);
        EXPECT_EQ(j.verdict.rule, row.rule);
        EXPECT_EQ(j.verdict.readable, !row.rule);
    }
}

// Keeps decoding for last. With good facts and NotTried the answer is a request to decode, but a
// module of 0.1 mm settles the verdict without it.
TEST(ScanRules, DecodeIsAskedForOnlyWhenTheRulesBeforeItPass) {
    ScanFacts f = readableFacts();
    f.decode = ScanDecode::NotTried;
    EXPECT_TRUE(judgeScan(f).needsDecode);
    f.moduleMm = 0.1;
    const ScanJudgement j = judgeScan(f);
    EXPECT_FALSE(j.needsDecode);
    EXPECT_EQ(j.verdict.rule, ScanRuleId::SmallModules);
}

// The texts use the default locale for their numbers, so Russian is set for the decimal commas and
// C is set at the end to keep the commas out of tests that run later. The two greys have a
// contrast of about 1.26, shown rounded as 1,3.
TEST(ScanRules, ReasonTextsCarryTheMeasuredValueAndTheThreshold) {
    QLocale::setDefault(QLocale(QLocale::Russian));
    ScanFacts f = readableFacts();
    f.darkLuminance = relativeLuminance(0x77, 0x77, 0x77);
    f.lightLuminance = relativeLuminance(0x88, 0x88, 0x88);
    EXPECT_EQ(scanVerdictText(judgeScan(f).verdict),
              QStringLiteral("⚠ Контраст цветов 1,3:1, нужно не меньше 3:1"));
    f = readableFacts();
    f.moduleMm = 0.18;
    EXPECT_EQ(judgeScan(f).verdict.reason,
              QStringLiteral("Модуль 0,18 мм, нужно не меньше 0,33 мм"));
    f = readableFacts();
    // The name contains "%2", which a further QString::arg call would take for a place marker. It
    // has to come out unchanged.
    f.coveredBy = QStringLiteral("Текст %2_1");
    f.decode = ScanDecode::None;
    EXPECT_EQ(judgeScan(f).verdict.reason,
              QStringLiteral("Код закрыт элементом «Текст %2_1» и не распознаётся"));
    f = readableFacts();
    f.decode = ScanDecode::None;
    f.failedReader = QStringLiteral("zbar");
    EXPECT_EQ(judgeScan(f).verdict.reason,
              QStringLiteral("Код не читает декодер zbar, хотя другой декодер его читает"));
    EXPECT_EQ(scanVerdictText(judgeScan(readableFacts()).verdict),
              QStringLiteral("✔ QR код читается"));
    QLocale::setDefault(QLocale::c());
}

TEST(ScanRules, RelativeLuminanceAndContrast) {
    EXPECT_DOUBLE_EQ(relativeLuminance(0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(255, 255, 255), 1.0);
    // White on black is (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is.
    EXPECT_NEAR(contrastRatio(1.0, 0.0), 21.0, 1e-9);
    EXPECT_NEAR(
        contrastRatio(relativeLuminance(0x77, 0x77, 0x77), relativeLuminance(0x88, 0x88, 0x88)),
        1.26, 0.01);
    EXPECT_NEAR(relativeLuminance(255, 0, 0), 0.2126, 1e-9);
}

// Goes through the whole check on real pixels. Gaps of 0, 2 and 3 modules must fail and be named
// in the reason as measured; 4 modules, or no bar at all, pass.
TEST(ScanCheck, ClearSpaceIsCountedOutToTheFirstDarkRing) {
    for (int gap : {-1, 0, 2, 3, 4}) {
        SCOPED_TRACE(gap);
        const Drawn d = drawnSymbol("https://example.org/", gap);
        const ScanVerdict v = checkScan(d.drawing, d.subject);
        if (gap < 0 || gap >= 4) {
            EXPECT_TRUE(v.readable) << v.reason.toStdString();
        } else {
            EXPECT_EQ(v.rule, ScanRuleId::QuietZone);
            EXPECT_TRUE(
                v.reason.startsWith(QStringLiteral("Чистое поле вокруг кода %1 мод.").arg(gap)))
                << v.reason.toStdString();
        }
    }
}

TEST(ScanCheck, ReadsTheExpectedBytesOnlyInsideTheSubject) {
    Drawn d = drawnSymbol("https://example.org/", -1);
    d.subject.expected = "https://example.org/other";
    EXPECT_EQ(checkScan(d.drawing, d.subject).rule, ScanRuleId::OtherBytes);
    // The symbol lies beside the place checked: nothing is read there.
    d.subject.expected = "https://example.org/";
    // The 100 pixel symbol's place moves from x = 40 to x = 160 and so reaches past the 180 pixel
    // drawing. The sheet is enlarged with it, or the edge rule would answer before the decoding.
    d.subject.symbol.translate(d.subject.symbol.width() + 20, 0);
    d.subject.sheet = QRectF(0, 0, 10000, 10000);
    EXPECT_EQ(checkScan(d.drawing, d.subject).rule, ScanRuleId::NotDecoded);
    // No picture at all.
    d.subject.sideModules = 0;
    EXPECT_EQ(checkScan(d.drawing, d.subject).rule, ScanRuleId::NotDecoded);
}
