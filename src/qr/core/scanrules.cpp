/*
 * Judges measured scan facts against an ordered rule table: the first rule that fails gives the
 * verdict and its reason, and a symbol that passes the whole table is readable. checkScan calls
 * judgeScan first without a reading and, if that pass stopped at a rule needing one, again with
 * the clear space and the decoders' result filled in. Row order therefore decides both which
 * reason is shown and which facts must be measured by then. The luminance and contrast functions
 * at the end feed the colour rules.
 */
#include "qr/core/scanrules.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Rounds for the message only; the rules compare the unrounded value.
QString number(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

double contrastOf(const ScanFacts& f) {
    return contrastRatio(f.darkLuminance, f.lightLuminance);
}

// Phone readers expect dark modules on a light ground; 3:1 is the least contrast at which
// cameras under shop lighting still separate the two colours; 0.33 mm is the smallest module a
// 300 dpi printer draws with four dots and a phone at reading distance resolves; four modules of
// clear space are what the symbology itself asks for.
const ScanRule kRules[] = {
    {ScanRuleId::CutByEdge, 0, QT_TRANSLATE_NOOP("ScanRules", "Код выходит за край листа"), false,
     [](const ScanFacts& f, double) { return !f.insideSheet; }, nullptr},
    {ScanRuleId::Inverted, 0,
     QT_TRANSLATE_NOOP("ScanRules", "Модули светлее фона: многие телефоны такой код не прочтут"),
     false, [](const ScanFacts& f, double) { return f.darkLuminance > f.lightLuminance; }, nullptr},
    {ScanRuleId::LowContrast, 3.0,
     QT_TRANSLATE_NOOP("ScanRules", "Контраст цветов %1:1, нужно не меньше %2:1"), false,
     [](const ScanFacts& f, double t) { return contrastOf(f) < t; },
     [](const ScanFacts& f) { return number(contrastOf(f), 1); }},
    {ScanRuleId::SmallModules, 0.33,
     QT_TRANSLATE_NOOP("ScanRules", "Модуль %1 мм, нужно не меньше %2 мм"), false,
     [](const ScanFacts& f, double t) { return f.moduleMm < t; },
     [](const ScanFacts& f) { return number(f.moduleMm, 2); }},
    {ScanRuleId::Covered, 0,
     QT_TRANSLATE_NOOP("ScanRules", "Код закрыт элементом «%1» и не распознаётся"), true,
     [](const ScanFacts& f, double) {
         // An element on top that still lets the expected bytes be read is no failure.
         return !f.coveredBy.isEmpty() && f.decode != ScanDecode::Expected;
     },
     [](const ScanFacts& f) { return f.coveredBy; }},
    {ScanRuleId::TextInQuietZone, 4,
     QT_TRANSLATE_NOOP("ScanRules",
                       "Текст «%1» заходит в чистое поле вокруг кода: нужно %2 мод. без текста"),
     false,
     [](const ScanFacts& f, double t) { return !f.nearText.isEmpty() && f.clearModules < t; },
     [](const ScanFacts& f) { return f.nearText; }},
    {ScanRuleId::QuietZone, 4,
     QT_TRANSLATE_NOOP("ScanRules",
                       "Чистое поле вокруг кода %1 мод., нужно %2: рядом с кодом не цвет фона"),
     false, [](const ScanFacts& f, double t) { return f.clearModules < t; },
     [](const ScanFacts& f) { return QString::number(f.clearModules); }},
    {ScanRuleId::MissedByReader, 0,
     QT_TRANSLATE_NOOP("ScanRules", "Код не читает декодер %1, хотя другой декодер его читает"),
     true,
     [](const ScanFacts& f, double) {
         // `failedReader` is set when another reader did find the expected bytes; if none did, it
         // is empty and the general rows below give the reason.
         return f.decode == ScanDecode::None && !f.failedReader.isEmpty();
     },
     [](const ScanFacts& f) { return f.failedReader; }},
    {ScanRuleId::OtherBytesByReader, 0,
     QT_TRANSLATE_NOOP("ScanRules", "Декодер %1 читает в коде другие данные"), true,
     [](const ScanFacts& f, double) {
         return f.decode == ScanDecode::Other && !f.failedReader.isEmpty();
     },
     [](const ScanFacts& f) { return f.failedReader; }},
    {ScanRuleId::NotDecoded, 0, QT_TRANSLATE_NOOP("ScanRules", "Код не распознаётся"), true,
     [](const ScanFacts& f, double) { return f.decode == ScanDecode::None; }, nullptr},
    {ScanRuleId::OtherBytes, 0,
     QT_TRANSLATE_NOOP("ScanRules", "Код читается, но в нём другие данные"), true,
     [](const ScanFacts& f, double) { return f.decode == ScanDecode::Other; }, nullptr},
};

QString reasonText(const ScanRule& rule, const ScanFacts& facts) {
    // The threshold first: the measured value may be a name that contains anything.
    QString text = QCoreApplication::translate("ScanRules", rule.text);
    text.replace(QLatin1String("%2"), QLocale().toString(rule.threshold, 'g', 3));
    if (rule.measured)
        text.replace(QLatin1String("%1"), rule.measured(facts));
    return text;
}

} // namespace

std::span<const ScanRule> scanRules() {
    return kRules;
}

const ScanRule& scanRule(ScanRuleId id) {
    return *std::find_if(std::begin(kRules), std::end(kRules),
                         [id](const ScanRule& r) { return r.id == id; });
}

ScanJudgement judgeScan(const ScanFacts& facts) {
    ScanJudgement j;
    for (const ScanRule& rule : kRules) {
        // The clear-space rows need no decode themselves but stand after Covered, which does: with
        // NotTried the loop stops there, before `clearModules` has been measured. Moving them
        // above Covered would judge an unmeasured value in the first pass.
        if (rule.needsDecode && facts.decode == ScanDecode::NotTried) {
            j.needsDecode = true;
            return j;
        }
        if (rule.fails(facts, rule.threshold)) {
            j.verdict.rule = rule.id;
            j.verdict.reason = reasonText(rule, facts);
            return j;
        }
    }
    j.verdict.readable = true;
    return j;
}

QString scanVerdictText(const ScanVerdict& verdict) {
    return verdict.readable ? QCoreApplication::translate("ScanRules", "✔ QR код читается")
                            : QStringLiteral("⚠ ") + verdict.reason;
}

// Both strings go into one arg() call, so a %2 inside the file name is not replaced by the reason.
QString scanReportLine(const QString& name, const ScanVerdict& verdict) {
    return verdict.readable ? QStringLiteral("OK ") + name
                            : QStringLiteral("FAIL %1: %2").arg(name, verdict.reason);
}

double relativeLuminance(int red, int green, int blue) {
    const auto linear = [](int channel) {
        const double c = std::clamp(channel, 0, 255) / 255.0;
        // 10/255 is about 0.039 and takes the linear branch, 11/255 is about 0.043 and takes the
        // power branch.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// The order of the arguments does not matter: white and black give 1.05 / 0.05 = 21 either way. A
// white symbol on black thus passes the contrast rule, and the Inverted row has to catch it.
double contrastRatio(double luminanceA, double luminanceB) {
    const double light = std::max(luminanceA, luminanceB);
    const double dark = std::min(luminanceA, luminanceB);
    return (light + 0.05) / (dark + 0.05);
}
