/*
 * Seals small sample projects, reads and unseals them again, and checks that damaged files and
 * wrong keys are refused with the right status and words. The fixture works in a temporary folder:
 * a classic file is written there, sealed under light limits, then read back whole or after a test
 * has changed or cut its bytes. The tests reach into the header by offset (version at 8,
 * operations at 12, memory at 16, salt at 24, nonce at 40, checksum at 80), so a change of layout
 * must be carried into those numbers. They expect the checksum to be tested first, then version
 * and limits, then the key, then the body.
 */
#include "sample.h"
#include "storage/core/commandlinekey.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "storage/core/sealcommand.h"
#include "storage/core/sealedfile.h"
#include "support/filecontent.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace storage;

namespace {

// Keys are bytes, not text: in UTF-8 the ten Cyrillic letters take two bytes each, which with the
// space makes 21.
const QByteArray kUserKey = "тайный ключ";
// Light limits keep the tests quick; the file stores them, so reading takes them from there.
const SealLimits kLight{1, 64 * 1024};

// GoogleTest builds a new fixture object for each test, so each test has its own folder and names
// such as sealed.qlrdoc can repeat between tests. Within one test a second write under a name
// replaces the first.
class SealedFile : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    // WriteOnly empties an existing file first, so loops can reuse one name for contents of
    // different lengths. The file is closed when `f` goes out of scope, before the caller gets the
    // path. EXPECT stands here because ASSERT works only in functions that return void.
    QString writeBytes(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }

    // The classic file of the sample project under `key`.
    static QByteArray classic(const QByteArray& key = kUserKey) {
        // The fixed check value makes repeated calls give equal bytes, which lets the tests
        // compare whole files.
        return encodeProjectFile(encodeProjectStream(sample::project()), key, 0x1122334455667788);
    }

    // The sample project sealed under kUserKey.
    QString sealedSample(const QString& name = QStringLiteral("sealed.qlrdoc")) {
        // The classic input stays in the folder under the same name with ".in" added. The path is
        // returned even if sealing failed; the failure is recorded by the EXPECT.
        const QString in = writeBytes(name + QStringLiteral(".in"), classic());
        EXPECT_EQ(sealProjectFile(in, path(name), kUserKey, {kUserKey}, kLight), QString());
        return path(name);
    }

    QTemporaryDir dir_;
};

// Rewrites the plain checksum so that a changed header field is taken for what it says.
void fixChecksum(QByteArray& file) {
    // The hash covers bytes 0 to 79 and goes into the 16 bytes after them, so header edits must
    // come before this call and the file must hold at least 96 bytes. No key enters the hash, so a
    // test can compute it.
    auto* u = reinterpret_cast<unsigned char*>(file.data());
    crypto_generichash(u + 80, 16, u, 80, nullptr, 0);
}

} // namespace

TEST_F(SealedFile, SealAndUnsealGiveTheClassicBytesBack) {
    const QByteArray original = classic();
    const QString in = writeBytes("classic.qlrdoc", original);
    ASSERT_EQ(sealProjectFile(in, path("sealed.qlrdoc"), kUserKey, {kUserKey}, kLight), QString());
    const QByteArray sealed = fileContent(path("sealed.qlrdoc"));
    EXPECT_TRUE(looksSealed(sealed));
    // The enciphered body is as long as the classic file; only the header and the tag are added.
    EXPECT_EQ(sealed.size(), original.size() + kSealHeaderSize + kSealTagSize);
    EXPECT_FALSE(sealed.contains(original.mid(100, 64))) << "the classic bytes are not readable";

    const ProjectFileRead read = readProjectFile(path("sealed.qlrdoc"), kUserKey);
    ASSERT_EQ(read.status, ReadStatus::Ok) << read.error.toStdString();
    EXPECT_TRUE(read.sealed);
    // Comparing the encoded streams covers what the format stores in one step. The ASSERT on the
    // status comes first because the project is dereferenced here.
    EXPECT_EQ(encodeProjectStream(*read.project), encodeProjectStream(sample::project()));

    ASSERT_EQ(unsealProjectFile(path("sealed.qlrdoc"), path("back.qlrdoc"), kUserKey), QString());
    EXPECT_EQ(fileContent(path("back.qlrdoc")), original);
}

// A classic file under the default key (or another old key) is sealed under the new key, and
// unsealing gives the classic file of the new key.
TEST_F(SealedFile, SealingReadsTheInputWithTheFirstKeyThatFits) {
    const QString in = writeBytes("default.qlrdoc", classic(DefaultProjectKey()));
    const QByteArray other = "старый";
    const QString oldIn = writeBytes("old.qlrdoc", classic(other));
    // The default-key file fits the last key in the list and the old file fits the first, so a
    // fitting key must be found at either end. Both files were made with the same check value,
    // hence both must unseal to the same bytes under kUserKey.
    for (const QString& file : {in, oldIn}) {
        ASSERT_EQ(sealProjectFile(file, path("s.qlrdoc"), kUserKey,
                                  {other, kUserKey, DefaultProjectKey()}, kLight),
                  QString());
        ASSERT_EQ(unsealProjectFile(path("s.qlrdoc"), path("c.qlrdoc"), kUserKey), QString());
        EXPECT_EQ(fileContent(path("c.qlrdoc")), classic());
    }
    // Without `other` in the list no key fits the old file, and sealing must give up before it
    // creates its output.
    const QString error =
        sealProjectFile(oldIn, path("t.qlrdoc"), kUserKey, {kUserKey, DefaultProjectKey()}, kLight);
    EXPECT_TRUE(error.contains("QUILLORA_OLD_KEY")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("t.qlrdoc")));
    // A sealed input is read with its key and sealed again under a salt of its own.
    const QString sealed = sealedSample();
    ASSERT_EQ(sealProjectFile(sealed, path("again.qlrdoc"), kUserKey, {kUserKey}, kLight),
              QString());
    // Bytes 24 to 39 are the salt. A different salt shows that the key was derived afresh and not
    // carried over from the input.
    EXPECT_NE(fileContent(path("again.qlrdoc")).mid(24, 16), fileContent(sealed).mid(24, 16));
}

TEST_F(SealedFile, TwoSealsOfTheSameProjectDiffer) {
    const QByteArray a = fileContent(sealedSample("a.qlrdoc"));
    const QByteArray b = fileContent(sealedSample("b.qlrdoc"));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a.mid(24, 16), b.mid(24, 16)) << "salt";
    EXPECT_NE(a.mid(40, 24), b.mid(40, 24)) << "nonce";
    // The sizes are equal, so a difference here lies in the enciphered bytes themselves.
    EXPECT_NE(a.mid(kSealHeaderSize), b.mid(kSealHeaderSize));
}

TEST_F(SealedFile, AWrongKeyIsToldApartFromDamage) {
    const QString sealed = sealedSample();
    for (const QByteArray& key : {QByteArray("другой ключ"), DefaultProjectKey()}) {
        const ProjectFileRead read = readProjectFile(sealed, key);
        EXPECT_EQ(read.status, ReadStatus::WrongKey);
        EXPECT_TRUE(read.sealed);
        EXPECT_FALSE(read.project);
    }
    const ProjectFileRead wrong = readProjectFile(sealed, "другой ключ");
    // The last argument changes the advice: with true the message blames the key from the
    // variable, with false it asks for one to be set there.
    EXPECT_EQ(commandLineReadFailure(wrong, sealed, true),
              "Ключ из переменной QUILLORA_KEY не подходит к защищённому проекту «" + sealed +
                  "».");
    EXPECT_TRUE(commandLineReadFailure(wrong, sealed, false)
                    .contains("задайте его ключ в "
                              "переменной окружения "
                              "QUILLORA_KEY"));
    // fileContent gives "<missing>" for a file that does not exist, so this shows that no earlier
    // step made the output.
    EXPECT_EQ(fileContent(path("out.qlrdoc")), QByteArray("<missing>"));
    // Creates an empty output; the temporary QFile closes it at the end of the statement, so
    // unsealing meets an existing file.
    QFile(path("out.qlrdoc")).open(QIODevice::WriteOnly);
    const QString error = unsealProjectFile(sealed, path("out.qlrdoc"), "другой ключ");
    EXPECT_TRUE(error.contains("не подходит")) << error.toStdString();
    EXPECT_EQ(QFile(path("out.qlrdoc")).size(), 0) << "the output stays as it was";
}

// A byte changed anywhere is refused as damage, naming the part that tells it, and unsealing
// leaves its output as it was.
TEST_F(SealedFile, AChangedByteInEveryRegionIsRefused) {
    const QByteArray good = fileContent(sealedSample());
    // The tag is the end of the file, so the body runs from kSealHeaderSize up to this offset.
    const qsizetype tagAt = good.size() - kSealTagSize;
    const struct {
        const char* region;
        qsizetype at;
        // Header and body damage have different words. A changed version or limit counts as header
        // damage here, because the checksum is not renewed and fails before the field is taken as
        // a value.
        const char* says;
    } cases[] = {
        {"magic", 0, "заголовок защищённого файла повреждён"},
        {"magic", 7, "заголовок защищённого файла повреждён"},
        {"version", 8, "заголовок защищённого файла повреждён"},
        {"operations limit", 12, "заголовок защищённого файла повреждён"},
        {"memory limit", 18, "заголовок защищённого файла повреждён"},
        {"salt", 30, "заголовок защищённого файла повреждён"},
        {"nonce", 50, "заголовок защищённого файла повреждён"},
        {"key check", 70, "заголовок защищённого файла повреждён"},
        {"header checksum", 90, "заголовок защищённого файла повреждён"},
        {"body, first byte", kSealHeaderSize, "содержимое защищённого файла повреждено"},
        {"body", kSealHeaderSize + (tagAt - kSealHeaderSize) / 2,
         "содержимое защищённого файла повреждено"},
        {"tag", tagAt + 5, "содержимое защищённого файла повреждено"},
        {"tag, last byte", good.size() - 1, "содержимое защищённого файла повреждено"},
    };
    const QByteArray kept = "kept as it was";
    for (const auto& c : cases) {
        QByteArray bad = good;
        // XOR with a nonzero mask changes the byte whatever it held. The result is an int and
        // needs the cast back.
        bad[c.at] = char(bad[c.at] ^ 0x10);
        const QString file = writeBytes("bad.qlrdoc", bad);
        const ProjectFileRead read = readProjectFile(file, kUserKey);
        EXPECT_EQ(read.status, ReadStatus::Damaged) << c.region;
        EXPECT_TRUE(read.sealed) << c.region;
        EXPECT_TRUE(read.error.contains(c.says)) << c.region << ": " << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(file)) << c.region;
        // Written anew in each round, so a case that spoils the output cannot affect the next one.
        writeBytes("out.qlrdoc", kept);
        EXPECT_EQ(unsealProjectFile(file, path("out.qlrdoc"), kUserKey), read.error) << c.region;
        EXPECT_EQ(fileContent(path("out.qlrdoc")), kept) << c.region;
    }
}

TEST_F(SealedFile, AFileCutAnywhereIsRefused) {
    const QByteArray good = fileContent(sealedSample());
    // Ensures cuts at 1000, 2000 and 3000 bytes at least. Each keeps the header whole and loses
    // the end of the tag, so the failure must come from the body.
    ASSERT_GT(good.size(), 3000);
    for (qsizetype length = 1000; length < good.size(); length += 1000) {
        const QString file = writeBytes("cut.qlrdoc", good.left(length));
        const ProjectFileRead read = readProjectFile(file, kUserKey);
        EXPECT_EQ(read.status, ReadStatus::Damaged) << length;
        EXPECT_TRUE(read.error.contains("обрывается")) << length << read.error.toStdString();
    }
    // 5 bytes end inside the magic, 60 inside the nonce, and 100 just after the checksum, which
    // ends at byte 95. Even a part of the magic must be reported as damage and not as a wrong key.
    for (qsizetype length : {5, 60, 100}) {
        const QString file = writeBytes("cut.qlrdoc", good.left(length));
        const ProjectFileRead read = readProjectFile(file, kUserKey);
        EXPECT_EQ(read.status, ReadStatus::Damaged) << length;
        EXPECT_TRUE(read.error.contains("повреждён")) << length << read.error.toStdString();
    }
}

// The header is believed once its checksum holds: a newer format is named, and limits beyond
// reason are refused before any memory is spent on them.
TEST_F(SealedFile, HeaderFieldsAreTakenOnlyWithinBounds) {
    // This call also leaves sealed.qlrdoc in the folder, and the steps below read it again to
    // start from unchanged bytes.
    QByteArray newer = fileContent(sealedSample());
    qToLittleEndian<std::uint16_t>(2, newer.data() + 8);
    fixChecksum(newer);
    ProjectFileRead read = readProjectFile(writeBytes("newer.qlrdoc", newer), kUserKey);
    EXPECT_EQ(read.status, ReadStatus::Damaged);
    EXPECT_TRUE(read.error.contains("версии 2")) << read.error.toStdString();

    // One pair for each bound: no operations, too many operations, too little memory, and too
    // much, where 1 << 40 is 1 TiB.
    for (const auto& [ops, mem] : {std::pair<std::uint32_t, std::uint64_t>{0, 65536},
                                   {1000, 65536},
                                   {1, 1024},
                                   {1, std::uint64_t(1) << 40}}) {
        QByteArray greedy = fileContent(path("sealed.qlrdoc"));
        qToLittleEndian<std::uint32_t>(ops, greedy.data() + 12);
        qToLittleEndian<std::uint64_t>(mem, greedy.data() + 16);
        fixChecksum(greedy);
        read = readProjectFile(writeBytes("greedy.qlrdoc", greedy), kUserKey);
        EXPECT_EQ(read.status, ReadStatus::Damaged) << ops << " " << mem;
        EXPECT_TRUE(read.error.contains("недопустимых затрат")) << read.error.toStdString();
    }
    // Limits that are fine but not the file's own derive another key: the key check says no.
    QByteArray other = fileContent(path("sealed.qlrdoc"));
    // The file was sealed with 1 operation. With 2 the same user key and salt derive a different
    // key, although the header itself is valid.
    qToLittleEndian<std::uint32_t>(2, other.data() + 12);
    fixChecksum(other);
    EXPECT_EQ(readProjectFile(writeBytes("other.qlrdoc", other), kUserKey).status,
              ReadStatus::WrongKey);
}

// The editor's limits, as files carry them; and a key derived once opens every file of its salt.
TEST_F(SealedFile, AKeyDerivedOnceServesEveryFileOfItsSalt) {
    const SealLimits interactive = interactiveSealLimits();
    // 64u << 20 is 67108864 bytes, or 64 MiB. Only lower bounds are checked, so the limits can be
    // raised without touching this test.
    EXPECT_GE(interactive.ops, 2u);
    EXPECT_GE(interactive.mem, 64u << 20);
    const std::optional<SealKey> key = SealKey::derive(kUserKey, kLight);
    ASSERT_TRUE(key);
    // The salt belongs to the derived key and the nonce to the single sealing, so these two files
    // share bytes 24 to 39 and differ in bytes 40 to 63. A nonce must not repeat under one key.
    const QByteArray one = sealBytes(classic(), *key);
    const QByteArray two = sealBytes(classic(), *key);
    EXPECT_EQ(one.mid(24, 16), two.mid(24, 16));
    EXPECT_NE(one.mid(40, 24), two.mid(40, 24));
    for (const QByteArray& file : {one, two}) {
        EXPECT_EQ(decodeProjectFile(file, kUserKey, "x", &*key).status, ReadStatus::Ok);
        // The known key is only taken for its own salt; the user key still decides.
        EXPECT_EQ(decodeProjectFile(file, "другой", "x", &*key).status, ReadStatus::WrongKey);
    }
    // A second derivation from the same user key has its own salt, so it does not serve `one`.
    // Decoding must then derive from the user key and still succeed.
    const std::optional<SealKey> another = SealKey::derive(kUserKey, kLight);
    EXPECT_EQ(decodeProjectFile(one, kUserKey, "x", &*another).status, ReadStatus::Ok);
}
