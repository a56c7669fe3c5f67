#pragma once
// Whether a QR symbol can be read where it stands: the rules, their thresholds and their texts in
// one table, judged over what was measured of the symbol (ScanFacts). The measuring itself is in
// scancheck.h; this file holds no pixels.
#include <QString>
#include <optional>
#include <span>

enum class ScanRuleId {
    CutByEdge,          // modules outside the sheet
    Inverted,           // modules lighter than the background
    LowContrast,        // the two colours too close
    SmallModules,       // a module smaller than a printer and a camera resolve
    Covered,            // another element drawn over the modules, and the symbol no longer reads
    TextInQuietZone,    // a text within the clear space around the modules
    QuietZone,          // too little clear space of the background's lightness around the modules
    MissedByReader,     // one reader reads the payload, another finds no symbol there
    OtherBytesByReader, // one reader reads the payload, another reads other bytes
    NotDecoded,         // no reader finds a symbol there
    OtherBytes,         // a symbol is read, but it carries other bytes than the payload
};

// How a decode of the symbol ended: for one reader, or for all of them (Expected when every
// reader read the payload).
enum class ScanDecode { NotTried, None, Other, Expected };

// What was measured of one symbol where it stands.
struct ScanFacts {
    double darkLuminance = 0;  // relative luminance of the modules' colour
    double lightLuminance = 1; // of the light modules as they show (through, when transparent)
    double moduleMm = 1;       // side of one module at print size
    bool insideSheet = true;   // every module lies on the sheet
    int clearModules = 4;      // clear rings of background lightness around the modules, up to 4
    QString coveredBy;         // name of a visible element drawn over the modules, if any
    QString nearText;          // name of a text that limits the clear rings, if any
    ScanDecode decode = ScanDecode::NotTried;
    QString failedReader; // when some readers read the payload: the first one that did not
};

struct ScanRule {
    ScanRuleId id;
    double threshold; // the limit the rule compares with; 0 where there is none
    const char* text; // reason, marked QT_TRANSLATE_NOOP("ScanRules", ...); %1 the measured value,
                      // %2 the threshold
    bool needsDecode; // judged only once the symbol was decoded
    bool (*fails)(const ScanFacts& facts, double threshold);
    QString (*measured)(const ScanFacts& facts); // the value for %1, or nullptr
};

// The rules in the order their reasons take precedence.
std::span<const ScanRule> scanRules();
const ScanRule& scanRule(ScanRuleId id);

struct ScanVerdict {
    bool readable = false;
    std::optional<ScanRuleId> rule; // the first rule that failed
    QString reason;                 // its text with the values filled in; empty when readable
};

// The first failing rule of the table, in order. With the decode not tried yet, the walk stops
// at the first rule that needs it and `needsDecode` is set (the verdict then holds the failure of
// an earlier rule, if any, else nothing is decided).
struct ScanJudgement {
    ScanVerdict verdict;
    bool needsDecode = false;
};
ScanJudgement judgeScan(const ScanFacts& facts);

// "✔ QR код читается" or "⚠ " followed by the reason.
QString scanVerdictText(const ScanVerdict& verdict);
// The command line's report of one symbol: "OK <name>" or "FAIL <name>: <reason>".
QString scanReportLine(const QString& name, const ScanVerdict& verdict);

// WCAG relative luminance of an sRGB colour (0 black .. 1 white), and the contrast ratio of two
// luminances (1 .. 21).
double relativeLuminance(int red, int green, int blue);
double contrastRatio(double luminanceA, double luminanceB);
