#pragma once
// The dialect of a data table: which character separates the fields and how the bytes are
// encoded. Both can be given by the user or guessed from the first bytes of the file; a guess
// needs only a sample, so a table of any size is never read whole to decide.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

enum class CsvEncoding { Auto, Utf8, Windows1251 };

struct CsvDialect {
    char delimiter = 0; // ',', ';' or '\t'; 0: detect
    CsvEncoding encoding = CsvEncoding::Auto;
    bool operator==(const CsvDialect&) const = default;
};

// The delimiters the detection chooses among, in order of preference on a tie.
inline constexpr char kCsvDelimiters[] = {',', ';', '\t'};

// Whether `bytes` start with the UTF-8 byte order mark.
bool hasUtf8Bom(QByteArrayView bytes);

// UTF-8 when the sample starts with a byte order mark or is valid UTF-8 (a sequence cut off by
// the end of an incomplete sample counts as valid); Windows-1251 otherwise.
CsvEncoding detectCsvEncoding(QByteArrayView sample, bool sampleIsWholeFile);

// The delimiter of the header line: the candidate that occurs outside quotes in the header and
// in the most following sample records the same number of times; ',' when none occurs.
char detectCsvDelimiter(QByteArrayView sample);

// Names as the link file and the command line write them ("utf-8", "windows-1251", "auto";
// ",", ";", "tab"), and back. Reading is case-insensitive; unknown names give nothing.
QString csvEncodingName(CsvEncoding encoding);
std::optional<CsvEncoding> csvEncodingFromName(const QString& name);
QString csvDelimiterName(char delimiter);
std::optional<char> csvDelimiterFromName(const QString& name);
