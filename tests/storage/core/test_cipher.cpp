#include "storage/core/cipher.h"
#include "storage/core/projectkey.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace storage;

namespace {

// The packing state machine written out row by row, as the reference for the fast packer.
QByteArray packByTable(const QByteArray& in) {
    QByteArray out;
    int c = 255;
    char p = 0;
    for (char x : in) {
        if (c == 255) {
            out += x;
            p = x;
            c = 0;
        } else if (x == p && c == 0) {
            out += x;
            c = 1;
        } else if (x == p && c >= 1 && c <= 253) {
            ++c;
        } else if (x == p && c == 254) {
            out += char(255);
            c = 1;
        } else if (c == 0) {
            out += x;
            p = x;
        } else {
            out += char(c);
            out += x;
            p = x;
            c = 0;
        }
    }
    if (c >= 1 && c != 255)
        out += char(c);
    return out;
}

// The reading state table written out row by row, as the reference for the fast reader. It
// takes any bytes, also ones no packer would write (counts of 0, a count 255 at the end).
QByteArray unpackByTable(const QByteArray& packed) {
    QByteArray out;
    int s = 255;
    char p = 0;
    for (char y : packed) {
        const int count = std::uint8_t(y);
        if (s == 255) {
            out += y;
            p = y;
            s = 0;
        } else if (s == 0 && y == p) {
            s = 1;
        } else if (s == 0) {
            out += y;
            p = y;
        } else {
            out.append(s == 1 ? count : std::max(0, count - 1), p);
            s = count == 255 ? 2 : 255;
        }
    }
    return out;
}

// Byte k (1-based) combined with table entry n = ((k - 1) mod 10000) + 1, the entry worked out
// from the formula n * (key[i] + i) mod 256 with i = ((n - 1) mod L) + 1.
QByteArray combineByFormula(QByteArray bytes, const QByteArray& key) {
    const qsizetype length = key.size();
    for (qsizetype k = 1; k <= bytes.size(); ++k) {
        const qsizetype n = (k - 1) % kKeyTableSize + 1;
        const qsizetype i = (n - 1) % length + 1;
        bytes[k - 1] = char(bytes[k - 1] ^ ((n * (std::uint8_t(key[i - 1]) + i)) % 256));
    }
    return bytes;
}

// Bytes in which no byte equals the one before it: all literals to the packer.
QByteArray literals(QRandomGenerator& rng, qsizetype size) {
    QByteArray b;
    while (b.size() < size) {
        const char x = char(rng.bounded(256));
        if (b.isEmpty() || x != b.back())
            b += x;
    }
    return b;
}

QByteArray unpack(const QByteArray& packed) {
    QByteArray out;
    EXPECT_TRUE(unpackRuns(packed.constData(), packed.size(), out, kMaxProjectStream));
    return out;
}

// Unpacks `packed` handed over in pieces of 1 to `longest` bytes; a refused piece fails the
// test.
QByteArray unpackInPieces(const QByteArray& packed, QRandomGenerator& rng, int longest) {
    QByteArray out;
    RunUnpacker unpacker(out, 16, kMaxProjectStream);
    for (qsizetype at = 0; at < packed.size();) {
        const qsizetype piece =
            std::min<qsizetype>(packed.size() - at, rng.bounded(1, longest + 1));
        if (!unpacker.feed(reinterpret_cast<const std::uint8_t*>(packed.constData()) + at, piece)) {
            ADD_FAILURE() << "piece at " << at << " refused";
            return {};
        }
        at += piece;
    }
    unpacker.finish();
    return out;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

QByteArray randomRuns(QRandomGenerator& rng, int size) {
    QByteArray b;
    while (b.size() < size) {
        const char x = char(rng.bounded(4));
        const int run = rng.bounded(10) == 0 ? rng.bounded(1, 800) : rng.bounded(1, 4);
        b.append(run, x);
    }
    return b;
}

} // namespace

TEST(KeyTable, FollowsTheFormulaAndRestartsTheKey) {
    const KeyTable t = makeKeyTable("ab"); // 'a' = 97, 'b' = 98
    // n = 1: i = 1 -> (97 + 1) * 1; n = 2: i = 2 -> (98 + 2) * 2; n = 3: i = 1 -> 98 * 3.
    EXPECT_EQ(t[0], 98);
    EXPECT_EQ(t[1], 200);
    EXPECT_EQ(t[2], (98 * 3) % 256);
    EXPECT_EQ(t[9999], (100 * 10000) % 256);
    const KeyTable one = makeKeyTable("z");
    for (int n = 1; n <= kKeyTableSize; n += 997)
        EXPECT_EQ(one[size_t(n - 1)], (('z' + 1) * n) % 256) << n;
}

TEST(RunLengthCode, RunsAroundTheCountLimits) {
    struct Case {
        int length;
        QByteArray packed;
    };
    const Case cases[] = {
        {1, bytes({7})},
        {2, bytes({7, 7, 1})},
        {255, bytes({7, 7, 254})},
        {256, bytes({7, 7, 255, 1})},
        {257, bytes({7, 7, 255, 2})},
        {510, bytes({7, 7, 255, 255, 1})},
        {511, bytes({7, 7, 255, 255, 2})},
    };
    for (const Case& c : cases) {
        const QByteArray run(c.length, char(7));
        EXPECT_EQ(packRuns(run), c.packed) << c.length;
        EXPECT_EQ(packByTable(run), c.packed) << c.length;
        EXPECT_EQ(unpack(c.packed), run) << c.length;
    }
}

TEST(RunLengthCode, AgreesWithTheStateTableOnMixedInput) {
    QRandomGenerator rng(42);
    for (int round = 0; round < 200; ++round) {
        const QByteArray plain = randomRuns(rng, rng.bounded(1, 3000));
        const QByteArray packed = packRuns(plain);
        ASSERT_EQ(packed, packByTable(plain)) << round;
        ASSERT_EQ(unpack(packed), plain) << round;
    }
    EXPECT_EQ(packRuns(QByteArray()), QByteArray());
    EXPECT_EQ(unpack(QByteArray()), QByteArray());
}

TEST(RunLengthCode, UnpackingInPiecesGivesTheSameBytes) {
    QRandomGenerator rng(3);
    for (int round = 0; round < 50; ++round) {
        const QByteArray plain = randomRuns(rng, rng.bounded(1, 5000));
        const QByteArray packed = packRuns(plain);
        ASSERT_EQ(unpackInPieces(packed, rng, 8), plain) << round;
    }
}

TEST(RunLengthCode, UnpackingStopsAtTheLimit) {
    QByteArray bomb = bytes({1, 1});
    bomb.append(1000, char(255)); // every count adds 254 more bytes
    QByteArray out;
    EXPECT_FALSE(unpackRuns(bomb.constData(), bomb.size(), out, 100000));
    EXPECT_TRUE(unpackRuns(bomb.constData(), bomb.size(), out, 1000000));
    EXPECT_EQ(out.size(), 1 + 255 + 999 * 254);
}

TEST(RunLengthCode, ReaderAgreesWithTheStateTableOnAnyBytes) {
    // Small alphabets make equal neighbours, counts of every size and 255 chains frequent;
    // every length up to a few vector widths, and long inputs, read whole and in pieces.
    QRandomGenerator rng(11);
    const std::uint8_t alphabet[] = {0, 1, 2, 255};
    for (int size = 0; size < 2100; size += size < 80 ? 1 : 97) {
        QByteArray packed;
        for (int k = 0; k < size; ++k)
            packed += char(rng.bounded(3) == 0 ? rng.bounded(256) : alphabet[rng.bounded(4)]);
        const QByteArray expected = unpackByTable(packed);
        ASSERT_EQ(unpack(packed), expected) << size;
        ASSERT_EQ(unpackInPieces(packed, rng, 39), expected) << size;
    }
}

TEST(RunLengthCode, LiteralsAndShortRunsStopExactlyAtTheLimit) {
    QRandomGenerator rng(5);
    const QByteArray forty = literals(rng, 40);
    const char last = forty.back();
    const char other = char(~last);
    struct Row {
        QByteArray packed;
        qsizetype limit;
        bool fits;
    };
    const Row rows[] = {
        {forty, 39, false},
        {forty, 40, true},
        // The limit reached by the literals, then a count that adds nothing or one byte.
        {forty + last + char(0), 40, true},
        {forty + last + char(1), 40, false},
        {forty + last + char(1), 41, true},
        // A short run and the literal after it, just over and just within the limit.
        {forty + last + char(3) + other, 43, false},
        {forty + last + char(3) + other, 44, true},
        {forty + last + char(3) + other + char(~other), 44, false},
    };
    for (const Row& r : rows) {
        QByteArray out;
        ASSERT_EQ(unpackRuns(r.packed.constData(), r.packed.size(), out, r.limit), r.fits)
            << r.packed.size() << " " << r.limit;
        if (r.fits)
            EXPECT_EQ(out, unpackByTable(r.packed)) << r.packed.size() << " " << r.limit;
    }
}

TEST(KeyStream, CombinesEveryBlockFromTheFirstTableEntry) {
    const KeyTable t = makeKeyTable("key");
    QByteArray zeros(25000, '\0');
    applyKeyTable(zeros.data(), zeros.size(), t);
    for (int k : {0, 1, 9999, 10000, 10001, 19999, 20000, 24999})
        EXPECT_EQ(std::uint8_t(zeros[k]), t[size_t(k % kKeyTableSize)]) << k;
}

TEST(ProjectCipher, GivesTheStreamBackWithItsTrailer) {
    QRandomGenerator rng(7);
    QByteArray stream = randomRuns(rng, 30000); // longer than three key blocks
    stream.append("Проект");
    appendTrailer(stream, 0x0123456789ABCDEF);
    const QByteArray file = encipherProject(stream, "secret");
    EXPECT_NE(file, packRuns(stream));
    const Deciphered d = decipherProject(file, "secret");
    EXPECT_EQ(d.status, DecipherStatus::Ok);
    EXPECT_EQ(d.plain, stream);
}

TEST(ProjectCipher, FileIsThePackedStreamCombinedByTheFormula) {
    QRandomGenerator rng(9);
    for (const QByteArray key : {QByteArray("k"), DefaultProjectKey(), QByteArray("ключ!")}) {
        QByteArray stream = randomRuns(rng, 26000) + literals(rng, 9000);
        appendTrailer(stream, 77);
        const QByteArray file = encipherProject(stream, key);
        ASSERT_EQ(file, combineByFormula(packByTable(stream), key)) << key.constData();
        EXPECT_EQ(decipherProject(file, key).plain, stream) << key.constData();
    }
}

TEST(ProjectCipher, ReadsCountsAtEveryPlaceAroundVectorsAndKeyBlocks) {
    // A stretch of literals of every length up to three vector widths, then a run, then more
    // literals; the run placed at the start of the file and across the first key block's end.
    QRandomGenerator rng(13);
    for (const qsizetype lead : {qsizetype(0), qsizetype(kKeyTableSize - 60)}) {
        for (int length = 0; length <= 48; ++length) {
            for (const int run : {2, 3, 256}) {
                QByteArray stream = literals(rng, lead + length);
                stream.append(run, char(stream.isEmpty() ? 'q' : ~stream.back()));
                stream += literals(rng, 37);
                appendTrailer(stream, length);
                const QByteArray file = encipherProject(stream, "key");
                ASSERT_EQ(decipherProject(file, "key").plain, stream) << lead << " " << length;
            }
        }
    }
    // Files ending at every place around the end of a key block (the trailer packs to a few
    // bytes less than its 24).
    for (qsizetype size = kKeyTableSize - 40; size <= kKeyTableSize + 40; ++size) {
        QByteArray stream = literals(rng, size - kTrailerSize);
        appendTrailer(stream, size);
        ASSERT_EQ(decipherProject(encipherProject(stream, "key"), "key").plain, stream) << size;
    }
}

TEST(ProjectCipher, TellsAWrongKeyAndDamage) {
    QByteArray stream("title and a few bytes");
    appendTrailer(stream, mixCheckValue(1234567, 10, 20, 99));
    const QByteArray file = encipherProject(stream, DefaultProjectKey());
    EXPECT_EQ(decipherProject(file, "another").status, DecipherStatus::WrongKey);
    EXPECT_TRUE(decipherProject(file, "another").plain.isEmpty());
    EXPECT_EQ(decipherProject(file.left(10), DefaultProjectKey()).status, DecipherStatus::WrongKey);
    EXPECT_EQ(decipherProject(QByteArray(), DefaultProjectKey()).status, DecipherStatus::WrongKey);
    EXPECT_EQ(decipherProject(file, QByteArray()).status, DecipherStatus::WrongKey);
}

TEST(ProjectCipher, TrailerFormatAndCheckValue) {
    QByteArray stream("x");
    appendTrailer(stream, -2);
    const QByteArray minusTwo = bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(stream, QByteArray("x") + bytes({5, 0, 0, 0, 0, 0, 0, 0}) + minusTwo + minusTwo);
    EXPECT_TRUE(trailerFits(stream));
    stream[int(stream.size()) - 1] = 0;
    EXPECT_FALSE(trailerFits(stream));
    EXPECT_NE(mixCheckValue(1000, 5, 5, 1), mixCheckValue(1001, 5, 5, 1));
    EXPECT_NE(mixCheckValue(1000, 5, 5, 1), mixCheckValue(1000, 5, 5, 2));
}

TEST(DefaultKey, BuiltInValueAndEnvironmentOverride) {
    qunsetenv("QUILLORA_DEFAULT_KEY");
    EXPECT_EQ(DefaultProjectKey(), QByteArray("lunaverdak"));
    EXPECT_EQ(DefaultProjectKey().size(), 10);
    qputenv("QUILLORA_DEFAULT_KEY", "otherkey");
    EXPECT_EQ(DefaultProjectKey(), QByteArray("otherkey"));
    qputenv("QUILLORA_DEFAULT_KEY", "");
    EXPECT_EQ(DefaultProjectKey(), QByteArray("lunaverdak"));
    qunsetenv("QUILLORA_DEFAULT_KEY");
}
