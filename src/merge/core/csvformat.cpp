/*
 * Guesses the encoding and delimiter of a CSV file from a sample of its bytes, and converts both
 * settings to and from names. The encoding test accepts UTF-8 until a byte sequence breaks its
 * pattern, then falls back to Windows-1251. The delimiter test counts the candidates in each
 * record and prefers the one whose count stays the same from record to record.
 */
#include "merge/core/csvformat.h"

#include <array>
#include <vector>

namespace {

constexpr int kCandidates = int(sizeof(kCsvDelimiters));
constexpr int kSampleRecords = 20;

using DelimiterCounts = std::array<int, kCandidates>;

// Occurrences of each candidate outside quotes, per complete record of the sample (at most
// kSampleRecords). A doubled quote toggles twice, so it leaves the quoting as it was.
std::vector<DelimiterCounts> countPerRecord(QByteArrayView sample) {
    std::vector<DelimiterCounts> records;
    DelimiterCounts current{};
    bool quoted = false;
    bool any = false;
    // A record is stored only at its line end, so a last line without one is left out; it may have
    // been cut by the sample's edge.
    for (qsizetype i = 0; i < sample.size() && int(records.size()) < kSampleRecords; ++i) {
        const char c = sample[i];
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            // In a CRLF pair the CR stores the record and the LF finds nothing new, so it adds no
            // empty one. Blank lines are skipped the same way.
            if (any)
                records.push_back(current);
            current = {};
            any = false;
        } else {
            any = true;
            for (int k = 0; k < kCandidates && !quoted; ++k)
                current[size_t(k)] += c == kCsvDelimiters[k];
        }
    }
    return records;
}

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot lead one.
int utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 would only start overlong forms, and bytes above 0xF4 would go past the
    // Unicode range.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

bool hasUtf8Bom(QByteArrayView bytes) {
    return bytes.size() >= 3 && bytes.first(3) == QByteArrayView("\xEF\xBB\xBF");
}

CsvEncoding detectCsvEncoding(QByteArrayView sample, bool sampleIsWholeFile) {
    if (hasUtf8Bom(sample))
        return CsvEncoding::Utf8;
    qsizetype i = 0;
    while (i < sample.size()) {
        const int length = utf8SequenceLength(static_cast<unsigned char>(sample[i]));
        if (length == 0)
            return CsvEncoding::Windows1251;
        // A sequence cut at the end is expected in a partial sample but is an error in a whole
        // file: a final 0xD0 gives Utf8 in the first case and Windows1251 in the second.
        if (i + length > sample.size())
            return sampleIsWholeFile ? CsvEncoding::Windows1251 : CsvEncoding::Utf8;
        // The Windows-1251 bytes CF F0 fail here: CF starts a pair, but F0 is not a continuation
        // byte.
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(sample[i + k]) & 0xC0) != 0x80)
                return CsvEncoding::Windows1251;
        i += length;
    }
    return CsvEncoding::Utf8;
}

char detectCsvDelimiter(QByteArrayView sample) {
    const std::vector<DelimiterCounts> records = countPerRecord(sample);
    if (records.empty())
        return ',';
    int best = -1;
    int bestSteady = -1;
    int bestCount = 0;
    for (int k = 0; k < kCandidates; ++k) {
        // The first record sets the expected count, and a candidate missing from it is out.
        const int count = records.front()[size_t(k)];
        if (count == 0)
            continue;
        int steady = 0;
        for (size_t r = 1; r < records.size(); ++r)
            steady += records[r][size_t(k)] == count;
        // Steadiness decides first, then the higher count, then the earlier candidate. If two
        // candidates each match in one later record, one appearing twice per record beats one
        // appearing once. Starting at -1 lets a candidate win when there is only one record.
        if (steady > bestSteady || (steady == bestSteady && count > bestCount)) {
            best = k;
            bestSteady = steady;
            bestCount = count;
        }
    }
    return best < 0 ? ',' : kCsvDelimiters[best];
}

QString csvEncodingName(CsvEncoding encoding) {
    switch (encoding) {
    case CsvEncoding::Utf8: return QStringLiteral("utf-8");
    case CsvEncoding::Windows1251: return QStringLiteral("windows-1251");
    case CsvEncoding::Auto: break;
    }
    return QStringLiteral("auto");
}

std::optional<CsvEncoding> csvEncodingFromName(const QString& name) {
    const QString n = name.trimmed().toLower();
    // An empty name means Auto, while an unknown one gives no value, so callers can tell the two
    // apart.
    if (n == u"auto" || n.isEmpty())
        return CsvEncoding::Auto;
    if (n == u"utf-8" || n == u"utf8")
        return CsvEncoding::Utf8;
    if (n == u"windows-1251" || n == u"cp1251" || n == u"1251")
        return CsvEncoding::Windows1251;
    return std::nullopt;
}

QString csvDelimiterName(char delimiter) {
    switch (delimiter) {
    case 0: return QStringLiteral("auto");
    case '\t': return QStringLiteral("tab");
    default: return QString(QLatin1Char(delimiter));
    }
}

std::optional<char> csvDelimiterFromName(const QString& name) {
    // The name is not trimmed, because trimming would turn a literal tab into an empty name, which
    // means auto.
    const QString n = name.toLower();
    if (n == u"auto" || n.isEmpty())
        return char(0);
    if (n == u"tab" || n == u"\t")
        return '\t';
    if (n == u"," || n == u";")
        return char(n[0].unicode());
    return std::nullopt;
}
