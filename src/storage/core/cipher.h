#pragma once
// The transformation every project and checkpoint file passes through on its way to and from
// the disk: a 24-byte trailer is appended to the project stream, the bytes are packed with a
// byte-oriented run-length code, and each packed byte is combined by exclusive or with a table
// of 10000 bytes made from the project key, the table starting again every 10000 bytes.
// Reading reverses the steps and tells a wrong key by the trailer: its two copies of the check
// value were combined with different table entries, so only the right table makes them equal.
#include <QByteArray>
#include <array>
#include <cstdint>

namespace storage {

constexpr int kKeyTableSize = 10000;
using KeyTable = std::array<std::uint8_t, kKeyTableSize>;

// table[n] = n * (key[i] + i) mod 256 for n = 1..10000, where i runs 1..L over the key's bytes
// and starts again (stored 0-based: entry n is at index n - 1). `key` must not be empty.
KeyTable makeKeyTable(const QByteArray& key);

// Combines `data` in place with the table, block by block: byte k of every block of 10000
// bytes with table entry k. Applying it twice gives the bytes back.
void applyKeyTable(char* data, qsizetype size, const KeyTable& table);

// The run-length code. A run of L >= 2 equal bytes x becomes x, x and a count: L - 1 when that
// is at most 254; longer runs write 255 and go on with further counts, each standing for one
// less than its value, 255 again meaning "more follows". A single byte stands for itself.
// The variants taking `out` reuse its memory, so a caller that keeps one buffer for repeated
// saves does not pay for fresh pages every time.
void packRuns(const char* plain, qsizetype size, QByteArray& out);
QByteArray packRuns(const QByteArray& plain);

// Unpacks input handed over in pieces. `out` receives the bytes; unpacking fails, leaving
// `out` incomplete, when the result would grow beyond `limit` bytes. Given a key table, the
// input is first combined with it (block by block, as applyKeyTable does, counted from the
// first byte fed), in the same pass.
class RunUnpacker {
  public:
    RunUnpacker(QByteArray& out, qsizetype sizeHint, qsizetype limit);
    RunUnpacker(QByteArray& out, qsizetype sizeHint, qsizetype limit, const KeyTable& table);
    bool feed(const std::uint8_t* input, qsizetype size);
    void finish();

    // The key table followed by its first entries again, so that the 32 entries from any
    // position are at hand without wrapping.
    using KeyStream = std::array<std::uint8_t, kKeyTableSize + 31>;

  private:
    bool reserve(qsizetype count);
    std::uint8_t nextKey();
    bool feedLiterals(const std::uint8_t* input, qsizetype size, qsizetype& k);
    bool readShortRun(const std::uint8_t* input, qsizetype size, qsizetype& k);

    enum State : std::uint8_t { Literal = 0, FirstCount = 1, MoreCount = 2, Start = 255 };
    QByteArray& out_;
    qsizetype limit_;
    qsizetype used_ = 0;
    State state_ = Start;
    std::uint8_t previous_ = 0;
    KeyStream keys_{};
    qsizetype keyAt_ = 0; // table entry of the next input byte, 0-based
};
bool unpackRuns(const char* packed, qsizetype size, QByteArray& out, qsizetype limit);

constexpr int kTrailerSize = 24;
constexpr std::int64_t kFormatNumber = 5;
// Largest plain project stream a file may unpack to, as large as the largest project file read
// (projectfile.h); a file claiming more is refused as soon as its bytes pass this, instead of
// exhausting memory: the run-length code expands a byte up to 254-fold, so a file of 4 MB could
// otherwise unpack to a gigabyte, which reading copies again and again.
constexpr qsizetype kMaxProjectStream = qsizetype(256) << 20;

// Appends Int64 5 and `checkValue` twice.
void appendTrailer(QByteArray& stream, std::int64_t checkValue);
// True when the stream is long enough for a trailer and the two copies of its check value agree.
bool trailerFits(const QByteArray& plain);
// A check value that differs from save to save: the time, the mouse position and a random
// salt mixed into 64 bits.
std::int64_t mixCheckValue(std::int64_t msecs, int mouseX, int mouseY, std::uint64_t salt);

// Packs and enciphers a project stream that already carries its trailer.
void encipherProject(const QByteArray& streamWithTrailer, const QByteArray& key, QByteArray& file);
QByteArray encipherProject(const QByteArray& streamWithTrailer, const QByteArray& key);

enum class DecipherStatus { Ok, WrongKey, TooLarge };
// Deciphers and unpacks file bytes into `plain` (the project stream with its trailer) and
// checks the trailer; `plain` is emptied unless the result is Ok.
DecipherStatus decipherProject(const QByteArray& fileBytes, const QByteArray& key,
                               QByteArray& plain, qsizetype limit = kMaxProjectStream);
struct Deciphered {
    DecipherStatus status = DecipherStatus::WrongKey;
    QByteArray plain;
};
Deciphered decipherProject(const QByteArray& fileBytes, const QByteArray& key,
                           qsizetype limit = kMaxProjectStream);

} // namespace storage
