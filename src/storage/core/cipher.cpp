#include "storage/core/cipher.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace storage {

KeyTable makeKeyTable(const QByteArray& key) {
    Q_ASSERT(!key.isEmpty());
    KeyTable table{};
    const auto* k = reinterpret_cast<const std::uint8_t*>(key.constData());
    const qsizetype length = key.size();
    qsizetype i = 0;
    for (int n = 1; n <= kKeyTableSize; ++n) {
        ++i;
        table[size_t(n - 1)] = std::uint8_t((unsigned(k[i - 1]) * unsigned(n) + unsigned(n) * i));
        if (i > length - 1)
            i = 0;
    }
    return table;
}

void applyKeyTable(char* data, qsizetype size, const KeyTable& table) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(data);
    for (qsizetype start = 0; start < size; start += kKeyTableSize) {
        const qsizetype block = std::min<qsizetype>(kKeyTableSize, size - start);
        std::uint8_t* b = bytes + start;
        for (qsizetype k = 0; k < block; ++k)
            b[k] ^= table[size_t(k)];
    }
}

namespace {

std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

bool hasZeroByte(std::uint64_t v) {
    return ((v - kOnes) & ~v & kHighs) != 0;
}

// The first k in [from, n) with p[k] == p[k - 1], or n; `from` >= 1. Compares eight
// neighbouring pairs at a time, since most project bytes (pictures) have no runs.
qsizetype findRepeat(const std::uint8_t* p, qsizetype n, qsizetype from) {
    qsizetype k = from;
    for (; k + 8 <= n; k += 8)
        if (hasZeroByte(load64(p + k) ^ load64(p + k - 1)))
            break;
    for (; k < n; ++k)
        if (p[k] == p[k - 1])
            return k;
    return n;
}

// The end of the run of `x` that starts before `from`: the first k >= from with p[k] != x.
qsizetype runEnd(const std::uint8_t* p, qsizetype n, qsizetype from, std::uint8_t x) {
    const std::uint64_t pattern = kOnes * x;
    qsizetype k = from;
    while (k + 8 <= n && load64(p + k) == pattern)
        k += 8;
    while (k < n && p[k] == x)
        ++k;
    return k;
}

// Writes the code of a run of `length` >= 1 copies of `x` and returns the new end.
std::uint8_t* packRun(std::uint8_t* o, std::uint8_t x, qsizetype length) {
    *o++ = x;
    if (length < 2)
        return o;
    *o++ = x;
    qsizetype rest = length - 1;
    if (rest <= 254) {
        *o++ = std::uint8_t(rest);
        return o;
    }
    *o++ = 255;
    rest -= 255;
    while (rest + 1 > 254) {
        *o++ = 255;
        rest -= 254;
    }
    *o++ = std::uint8_t(rest + 1);
    return o;
}

} // namespace

void packRuns(const char* plain, qsizetype n, QByteArray& out) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(plain);
    out.resize(n + n / 2 + 4);
    auto* o = reinterpret_cast<std::uint8_t*>(out.data());
    auto* const begin = o;
    qsizetype i = 0;
    while (i < n) {
        // Bytes that differ from their successor stand for themselves.
        const qsizetype repeat = findRepeat(in, n, i + 1);
        const qsizetype single = repeat == n ? n - i : repeat - 1 - i;
        std::memcpy(o, in + i, size_t(single));
        o += single;
        i += single;
        if (i == n)
            break;
        const qsizetype end = runEnd(in, n, i + 1, in[i]);
        o = packRun(o, in[i], end - i);
        i = end;
    }
    out.resize(o - begin);
}

QByteArray packRuns(const QByteArray& plain) {
    QByteArray out;
    packRuns(plain.constData(), plain.size(), out);
    return out;
}

RunUnpacker::RunUnpacker(QByteArray& out, qsizetype sizeHint, qsizetype limit)
    : out_(out), limit_(limit) {
    out_.resize(std::min(limit_, sizeHint));
}

bool RunUnpacker::reserve(qsizetype count) {
    if (out_.size() - used_ >= count)
        return true;
    if (used_ + count > limit_)
        return false;
    out_.resize(std::min(limit_, std::max(used_ + count, out_.size() * 2)));
    return true;
}

// Literal state: the remembered byte is always the previous input byte (also across pieces),
// so the literals reach up to the next input byte equal to its predecessor, which is the
// first byte of a count.
bool RunUnpacker::feedLiterals(const std::uint8_t* y, qsizetype size, qsizetype& k) {
    const qsizetype repeat =
        k == 0 && y[0] == previous_ ? 0 : findRepeat(y, size, std::max<qsizetype>(k, 1));
    if (!reserve(repeat - k))
        return false;
    std::memcpy(out_.data() + used_, y + k, size_t(repeat - k));
    used_ += repeat - k;
    if (repeat == size) {
        previous_ = y[size - 1];
        k = size;
        return true;
    }
    if (repeat > 0)
        previous_ = y[repeat - 1];
    state_ = FirstCount;
    k = repeat + 1;
    return true;
}

bool RunUnpacker::feed(const std::uint8_t* y, qsizetype size) {
    qsizetype k = 0;
    while (k < size) {
        if (state_ == Literal) {
            if (!feedLiterals(y, size, k))
                return false;
            continue;
        }
        if (state_ == Start) {
            if (!reserve(1))
                return false;
            previous_ = y[k++];
            out_.data()[used_++] = char(previous_);
            state_ = Literal;
            continue;
        }
        const int count = y[k++];
        const qsizetype times = state_ == FirstCount ? count : std::max(0, count - 1);
        if (!reserve(times))
            return false;
        std::memset(out_.data() + used_, previous_, size_t(times));
        used_ += times;
        state_ = count == 255 ? MoreCount : Start;
    }
    return true;
}

void RunUnpacker::finish() {
    out_.resize(used_);
}

bool unpackRuns(const char* packed, qsizetype size, QByteArray& out, qsizetype limit) {
    RunUnpacker unpacker(out, size + size / 4 + 4096, limit);
    if (!unpacker.feed(reinterpret_cast<const std::uint8_t*>(packed), size))
        return false;
    unpacker.finish();
    return true;
}

void appendTrailer(QByteArray& stream, std::int64_t checkValue) {
    char bytes[kTrailerSize];
    qToLittleEndian<std::int64_t>(kFormatNumber, bytes);
    qToLittleEndian<std::int64_t>(checkValue, bytes + 8);
    qToLittleEndian<std::int64_t>(checkValue, bytes + 16);
    stream.append(bytes, kTrailerSize);
}

bool trailerFits(const QByteArray& plain) {
    if (plain.size() < kTrailerSize)
        return false;
    const char* end = plain.constData() + plain.size();
    return qFromLittleEndian<std::int64_t>(end - 16) == qFromLittleEndian<std::int64_t>(end - 8);
}

std::int64_t mixCheckValue(std::int64_t msecs, int mouseX, int mouseY, std::uint64_t salt) {
    // splitmix64 finaliser over the combined inputs.
    std::uint64_t z = std::uint64_t(msecs) ^ (std::uint64_t(std::uint32_t(mouseX)) << 32) ^
                      std::uint64_t(std::uint32_t(mouseY)) ^ salt;
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::int64_t(z ^ (z >> 31));
}

void encipherProject(const QByteArray& streamWithTrailer, const QByteArray& key, QByteArray& file) {
    packRuns(streamWithTrailer.constData(), streamWithTrailer.size(), file);
    applyKeyTable(file.data(), file.size(), makeKeyTable(key));
}

QByteArray encipherProject(const QByteArray& streamWithTrailer, const QByteArray& key) {
    QByteArray file;
    encipherProject(streamWithTrailer, key, file);
    return file;
}

DecipherStatus decipherProject(const QByteArray& fileBytes, const QByteArray& key,
                               QByteArray& plain, qsizetype limit) {
    if (key.isEmpty()) {
        plain.resize(0);
        return DecipherStatus::WrongKey;
    }
    const KeyTable table = makeKeyTable(key);
    const auto* in = reinterpret_cast<const std::uint8_t*>(fileBytes.constData());
    const qsizetype size = fileBytes.size();
    RunUnpacker unpacker(plain, size + size / 4 + 4096, limit);
    std::array<std::uint8_t, kKeyTableSize> block;
    for (qsizetype start = 0; start < size; start += kKeyTableSize) {
        const qsizetype length = std::min<qsizetype>(kKeyTableSize, size - start);
        for (qsizetype k = 0; k < length; ++k)
            block[size_t(k)] = in[start + k] ^ table[size_t(k)];
        if (!unpacker.feed(block.data(), length)) {
            plain.resize(0);
            return DecipherStatus::TooLarge;
        }
    }
    unpacker.finish();
    if (!trailerFits(plain)) {
        plain.resize(0);
        return DecipherStatus::WrongKey;
    }
    return DecipherStatus::Ok;
}

Deciphered decipherProject(const QByteArray& fileBytes, const QByteArray& key, qsizetype limit) {
    Deciphered result;
    result.status = decipherProject(fileBytes, key, result.plain, limit);
    if (result.status != DecipherStatus::Ok)
        result.plain.clear();
    return result;
}

} // namespace storage
