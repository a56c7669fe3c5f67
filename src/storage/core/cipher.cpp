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

QByteArray packRuns(const QByteArray& plain) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(plain.constData());
    const qsizetype n = plain.size();
    QByteArray packed(n + n / 2 + 4, Qt::Uninitialized);
    auto* o = reinterpret_cast<std::uint8_t*>(packed.data());
    auto* const begin = o;
    qsizetype i = 0;
    while (i < n) {
        const std::uint8_t x = in[i];
        qsizetype j = i + 1;
        while (j < n && in[j] == x)
            ++j;
        o = packRun(o, x, j - i);
        i = j;
    }
    packed.truncate(o - begin);
    return packed;
}

namespace {

// Output buffer of the unpacker: grows geometrically up to the limit.
class Sink {
  public:
    Sink(QByteArray& out, qsizetype limit) : out_(out), limit_(limit) {
        out_.resize(std::min<qsizetype>(limit_, 1 << 16));
        o_ = out_.data();
        end_ = o_ + out_.size();
    }
    // Makes room for `count` more bytes; false when that would pass the limit.
    bool reserve(qsizetype count) {
        if (end_ - o_ >= count)
            return true;
        const qsizetype used = o_ - out_.data();
        if (used + count > limit_)
            return false;
        out_.resize(std::min(limit_, std::max(used + count, out_.size() * 2)));
        o_ = out_.data() + used;
        end_ = out_.data() + out_.size();
        return true;
    }
    void put(char c) { *o_++ = c; }
    void fill(char c, qsizetype count) {
        std::memset(o_, c, size_t(count));
        o_ += count;
    }
    void finish() { out_.truncate(o_ - out_.data()); }

  private:
    QByteArray& out_;
    qsizetype limit_;
    char* o_;
    char* end_;
};

} // namespace

bool unpackRuns(const char* packed, qsizetype size, QByteArray& out, qsizetype limit) {
    Sink sink(out, limit);
    enum State : std::uint8_t { Literal = 0, FirstCount = 1, MoreCount = 2, Start = 255 };
    State s = Start;
    char p = 0;
    for (qsizetype k = 0; k < size; ++k) {
        const char y = packed[k];
        if (s == Literal) {
            if (y == p) {
                s = FirstCount;
                continue;
            }
            if (!sink.reserve(1))
                return false;
            sink.put(y);
            p = y;
            continue;
        }
        if (s == Start) {
            if (!sink.reserve(1))
                return false;
            sink.put(y);
            p = y;
            s = Literal;
            continue;
        }
        const int count = std::uint8_t(y);
        const qsizetype times = s == FirstCount ? count : std::max(0, count - 1);
        if (!sink.reserve(times))
            return false;
        sink.fill(p, times);
        s = count == 255 ? MoreCount : Start;
    }
    sink.finish();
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

QByteArray encipherProject(const QByteArray& streamWithTrailer, const QByteArray& key) {
    QByteArray packed = packRuns(streamWithTrailer);
    applyKeyTable(packed.data(), packed.size(), makeKeyTable(key));
    return packed;
}

Deciphered decipherProject(const QByteArray& fileBytes, const QByteArray& key, qsizetype limit) {
    Deciphered result;
    if (key.isEmpty())
        return result;
    QByteArray packed = fileBytes;
    applyKeyTable(packed.data(), packed.size(), makeKeyTable(key));
    if (!unpackRuns(packed.constData(), packed.size(), result.plain, limit)) {
        result.plain.clear();
        result.status = DecipherStatus::TooLarge;
        return result;
    }
    if (!trailerFits(result.plain)) {
        result.plain.clear();
        return result;
    }
    result.status = DecipherStatus::Ok;
    return result;
}

} // namespace storage
