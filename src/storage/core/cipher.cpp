#include "storage/core/cipher.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

#if defined(__SSE2__)
// Bits set where a byte of `y` equals the byte before it: the vector shifted by one lane, with
// the previous vector's last byte in lane 0 (`before`).
unsigned repeatMask(__m128i y, __m128i before) {
    const __m128i shifted = _mm_or_si128(_mm_slli_si128(y, 1), _mm_srli_si128(before, 15));
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(y, shifted)));
}

__m128i load16(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// Deciphers up to `n` input bytes with the key stream from entry `key` on and writes them to
// `out` for as long as each differs from its predecessor (`previous` before the first).
// Returns how many were literals: `n`, or the index of the first byte equal to its
// predecessor, which begins a count. Bytes after that index may have been written too.
// `key` is left at the entry of the byte after the literals.
qsizetype decodeLiterals(const std::uint8_t* in, qsizetype n, const RunUnpacker::KeyStream& keys,
                         qsizetype& key, std::uint8_t previous, std::uint8_t* out) {
    qsizetype i = 0;
#if defined(__SSE2__)
    // Thirty-two bytes at a time: combine with the key, store, and look for a byte equal to the
    // one before it. A count every few hundred bytes ends the loop with a mispredicted branch,
    // which throws away the loads the processor had started ahead; asking for the input and
    // the output well ahead keeps the memory busy all the same (it reads half again faster).
    constexpr qsizetype kAhead = 2048;
    __m128i before = _mm_slli_si128(_mm_cvtsi32_si128(previous), 15);
    for (; i + 32 <= n; i += 32) {
        if (i + kAhead < n) {
            __builtin_prefetch(in + i + kAhead);
            __builtin_prefetch(out + i + kAhead, 1);
        }
        const __m128i y0 = _mm_xor_si128(load16(in + i), load16(keys.data() + key));
        const __m128i y1 = _mm_xor_si128(load16(in + i + 16), load16(keys.data() + key + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), y0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 16), y1);
        const unsigned equal = repeatMask(y0, before) | repeatMask(y1, y0) << 16;
        if (equal) {
            const int at = std::countr_zero(equal);
            key += at;
            if (key >= kKeyTableSize)
                key -= kKeyTableSize;
            return i + at;
        }
        before = y1;
        key += 32;
        if (key >= kKeyTableSize)
            key -= kKeyTableSize;
    }
    if (i > 0)
        previous = out[i - 1];
#endif
    for (; i < n; ++i) {
        const std::uint8_t y = in[i] ^ keys[size_t(key)];
        if (y == previous)
            return i;
        out[i] = y;
        previous = y;
        if (++key == kKeyTableSize)
            key = 0;
    }
    return n;
}

} // namespace

RunUnpacker::RunUnpacker(QByteArray& out, qsizetype sizeHint, qsizetype limit)
    : out_(out), limit_(limit) {
    out_.resize(std::min(limit_, sizeHint));
}

RunUnpacker::RunUnpacker(QByteArray& out, qsizetype sizeHint, qsizetype limit,
                         const KeyTable& table)
    : RunUnpacker(out, sizeHint, limit) {
    std::copy(table.begin(), table.end(), keys_.begin());
    std::copy_n(table.begin(), keys_.size() - table.size(), keys_.begin() + kKeyTableSize);
}

bool RunUnpacker::reserve(qsizetype count) {
    if (out_.size() - used_ >= count)
        return true;
    if (used_ + count > limit_)
        return false;
    out_.resize(std::min(limit_, std::max(used_ + count, out_.size() * 2)));
    return true;
}

std::uint8_t RunUnpacker::nextKey() {
    const std::uint8_t key = keys_[size_t(keyAt_)];
    if (++keyAt_ == kKeyTableSize)
        keyAt_ = 0;
    return key;
}

// Literal state: the remembered byte is always the previous output byte, so the literals reach
// up to the next input byte equal to its predecessor, which is the first byte of a count.
bool RunUnpacker::feedLiterals(const std::uint8_t* in, qsizetype size, qsizetype& k) {
    do {
        const qsizetype room = std::min(size - k, limit_ - used_);
        if (!reserve(room))
            return false;
        auto* out = reinterpret_cast<std::uint8_t*>(out_.data()) + used_;
        const qsizetype literals = decodeLiterals(in + k, room, keys_, keyAt_, previous_, out);
        used_ += literals;
        k += literals;
        if (literals > 0)
            previous_ = out[literals - 1];
        if (k == size)
            return true;
        // Either a byte equal to its predecessor, or the limit reached before the input's end.
        if ((in[k] ^ nextKey()) != previous_)
            return false;
        ++k;
        state_ = FirstCount;
    } while (readShortRun(in, size, k));
    return true;
}

// Picture bytes hold a pair of equal bytes every few hundred bytes: the count that follows (not
// 255) and the byte after it, which always stands for itself, are read here so that the
// literals go on at once. Nothing is read when they are not both at hand or do not fit.
bool RunUnpacker::readShortRun(const std::uint8_t* in, qsizetype size, qsizetype& k) {
    if (size - k < 2)
        return false;
    const std::uint8_t count = in[k] ^ keys_[size_t(keyAt_)];
    if (count == 255 || !reserve(qsizetype(count) + 1))
        return false;
    nextKey();
    auto* out = reinterpret_cast<std::uint8_t*>(out_.data()) + used_;
    std::memset(out, previous_, count);
    previous_ = in[k + 1] ^ nextKey();
    out[count] = previous_;
    used_ += qsizetype(count) + 1;
    k += 2;
    state_ = Literal;
    return true;
}

bool RunUnpacker::feed(const std::uint8_t* in, qsizetype size) {
    qsizetype k = 0;
    while (k < size) {
        if (state_ == Literal) {
            if (!feedLiterals(in, size, k))
                return false;
            continue;
        }
        const std::uint8_t y = in[k++] ^ nextKey();
        if (state_ == Start) {
            if (!reserve(1))
                return false;
            previous_ = y;
            out_.data()[used_++] = char(y);
            state_ = Literal;
            continue;
        }
        const qsizetype times = state_ == FirstCount ? y : std::max(0, y - 1);
        if (!reserve(times))
            return false;
        std::memset(out_.data() + used_, previous_, size_t(times));
        used_ += times;
        state_ = y == 255 ? MoreCount : Start;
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
    const qsizetype size = fileBytes.size();
    RunUnpacker unpacker(plain, size + size / 4 + 4096, limit, makeKeyTable(key));
    if (!unpacker.feed(reinterpret_cast<const std::uint8_t*>(fileBytes.constData()), size)) {
        plain.resize(0);
        return DecipherStatus::TooLarge;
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
