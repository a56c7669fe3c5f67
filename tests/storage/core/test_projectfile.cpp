/*
 * Follows a whole project from its in-memory form to a file on disk and back. encodeProjectStream
 * lays out the plain bytes, encodeProjectFile adds a trailer made from a check value and enciphers
 * the result under a key, and decodeProjectFile reverses both and reports a status. Tests damage
 * the data at different stages, which decides the layer that must notice. The last test handles
 * element record sets by themselves, outside any project.
 */
#include "sample.h"
#include "storage/core/cipher.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace storage;

namespace {

const QByteArray kKey = "lunaverdak";

// The check value goes into the trailer. It is fixed by default; passing another gives a different
// file for the same project.
QByteArray fileOf(const ProjectStream& p, std::int64_t check = 0x0102030405060708,
                  const QByteArray& key = kKey) {
    return encodeProjectFile(encodeProjectStream(p), key, check);
}

// A failed ASSERT leaves this helper but not the calling test, which goes on with its own checks.
void expectSameTree(const ElementRecordSet& a, const ElementRecordSet& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].level, b[i].level) << i;
        EXPECT_EQ(a[i].kind, b[i].kind) << i;
        EXPECT_EQ(a[i].text, b[i].text) << i;
        ASSERT_EQ(a[i].control.has_value(), b[i].control.has_value()) << i;
        if (a[i].control) {
            EXPECT_EQ(a[i].control->Bounds, b[i].control->Bounds) << i;
            // Comparing the encoded controls covers class, name and all written properties at
            // once, and spares a comparison for each props type.
            EXPECT_EQ(writeControl(*a[i].control), writeControl(*b[i].control)) << i;
        }
    }
}

} // namespace

TEST(ProjectStream, RoundTripsEveryKindNestedGroupsAndSheetFields) {
    const ProjectStream p = sample::project();
    const QByteArray bytes = encodeProjectStream(p);
    const ProjectStreamResult r = decodeProjectStream(bytes);
    ASSERT_TRUE(r.project) << r.error.toStdString();
    const ProjectStream& q = *r.project;
    EXPECT_EQ(q.title, p.title);
    EXPECT_EQ(q.startText, p.startText);
    expectSameTree(q.elements, p.elements);
    EXPECT_EQ(q.rightEdge, 270);
    EXPECT_EQ(q.bottomEdge, 150);
    EXPECT_EQ(q.sheetColor, 0x00F0E0D0);
    EXPECT_TRUE(q.backgroundShown);
    EXPECT_EQ(std::get<ImageProps>(q.background.Props).Picture.bytes(),
              std::get<ImageProps>(p.background.Props).Picture.bytes());
    EXPECT_EQ(q.thumbnail.Name, "Image7");
    // Byte equality also catches a field that is lost on reading but has no check above.
    EXPECT_EQ(encodeProjectStream(q), bytes);
}

TEST(ProjectStream, EmptyProjectLayout) {
    ProjectStream p;
    p.title = "Quillora_QR";
    p.startText = "Проект";
    p.thumbnail = *defaultControl("TImage");
    p.thumbnail.Name = "Image7";
    p.background = *defaultControl("TImage");
    p.background.Name = "Image1";
    // The root element has level 0 and kind 0 and carries no control, so its record is just two
    // numbers and a text.
    p.elements = {{0, 0, "Проект", std::nullopt}};
    p.rightEdge = 270;
    p.bottomEdge = 150;
    p.sheetColor = clWhite;
    const QByteArray bytes = encodeProjectStream(p);
    // Reads the fields by hand in stream order, independently of decodeProjectStream, so a
    // matching mistake in writer and reader would still show.
    ByteReader in(bytes);
    EXPECT_EQ(in.string(), "Quillora_QR");
    EXPECT_EQ(in.string(), "Проект");
    // A control record is preceded by its length in eight bytes. Taking n bytes skips the whole
    // record, though only its signature is compared.
    const std::int64_t n = in.i64();
    EXPECT_EQ(QByteArray(in.take(n), 4), "TPF0");
    EXPECT_EQ(in.i32(), 1); // count
    EXPECT_EQ(in.i32(), 0); // level
    EXPECT_EQ(in.i32(), 0); // kind
    EXPECT_EQ(in.string(), "Проект");
    EXPECT_EQ(in.i32(), 270);
    EXPECT_EQ(in.i32(), 150);
    EXPECT_EQ(in.i32(), 0xFFFFFF);
    // backgroundShown was left at its default, written as one zero byte.
    EXPECT_EQ(in.u8(), 0);
    // A second length-prefixed control record closes the stream. No trailer follows, as that is
    // added by encodeProjectFile.
    in.take(in.i64());
    EXPECT_TRUE(in.atEnd());
}

TEST(ProjectFile, DefaultKeyGivesTheStreamBackByteForByte) {
    const ProjectStream p = sample::project();
    QByteArray stream = encodeProjectStream(p);
    const QByteArray file = encodeProjectFile(stream, kKey, 0x1122334455667788);
    const ProjectFileRead r = decodeProjectFile(file, kKey, "a.qlrdoc");
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.error.toStdString();
    // The deciphered bytes still include the trailer, so it is appended to the expected stream
    // before comparing. This must come after encodeProjectFile, which adds its own.
    appendTrailer(stream, 0x1122334455667788);
    EXPECT_EQ(r.plain, stream);
    EXPECT_NE(fileOf(p, 1), fileOf(p, 2)); // two saves differ
}

TEST(ProjectFile, WrongKeyIsToldApart) {
    const QByteArray file = fileOf(sample::project(), 5, "usersecret");
    EXPECT_EQ(decodeProjectFile(file, kKey, "x").status, ReadStatus::WrongKey);
    EXPECT_EQ(decodeProjectFile(file, "mypassword", "x").status, ReadStatus::WrongKey);
    // A key differing in one byte shares most table entries; it may pass the trailer check,
    // but the project never decodes.
    EXPECT_NE(decodeProjectFile(file, "usersecreT", "x").status, ReadStatus::Ok);
    EXPECT_EQ(decodeProjectFile(file, "usersecret", "x").status, ReadStatus::Ok);
}

TEST(ProjectFile, TruncatedFilesNeverDecode) {
    const QByteArray file = fileOf(sample::project());
    // About a hundred cuts spread over the file, starting with an empty one: for 9700 bytes the
    // step is 100. The minimum of 1 keeps the loop moving for files under 97 bytes.
    for (qsizetype cut = 0; cut < file.size(); cut += std::max<qsizetype>(1, file.size() / 97)) {
        const ProjectFileRead r = decodeProjectFile(file.left(cut), kKey, "cut.qlrdoc");
        EXPECT_NE(r.status, ReadStatus::Ok) << cut;
        EXPECT_FALSE(r.project) << cut;
    }
}

TEST(ProjectFile, FlippedBytesGiveAMessageOrAWholeProject) {
    const QByteArray file = fileOf(sample::project());
    int refused = 0;
    for (qsizetype at = 0; at < file.size(); at += 7) {
        QByteArray damaged = file;
        // XOR with a nonzero value guarantees that the byte really changes.
        damaged[at] = char(damaged[at] ^ 0x5A);
        const ProjectFileRead r = decodeProjectFile(damaged, kKey, "flip.qlrdoc");
        if (r.status == ReadStatus::Ok) {
            ASSERT_TRUE(r.project) << at; // text bytes may change without any check noticing
        } else {
            ++refused;
            EXPECT_FALSE(r.project) << at;
            // Only damage has to name the file; a flip may also be reported as a wrong key, whose
            // message is not checked here.
            if (r.status == ReadStatus::Damaged)
                EXPECT_TRUE(r.error.contains("flip.qlrdoc")) << r.error.toStdString();
        }
    }
    // Keeps the loop from passing with a reader that accepts everything.
    EXPECT_GT(refused, 0);
    // The structure near the start and the trailer at the end are always caught.
    for (qsizetype at : {qsizetype(0), qsizetype(1), file.size() - 1, file.size() - 9}) {
        QByteArray damaged = file;
        damaged[at] = char(damaged[at] ^ 0x01);
        EXPECT_NE(decodeProjectFile(damaged, kKey, "f").status, ReadStatus::Ok) << at;
    }
}

TEST(ProjectFile, UnknownPropertyNamesTheFileAndTheProperty) {
    ProjectStream p = sample::project();
    QByteArray stream = encodeProjectStream(p);
    // 0B is the length of the name, 11. The literal is split because B is a hex digit and would
    // otherwise be absorbed into the escape.
    const qsizetype at = stream.indexOf("\x0B"
                                        "Brush.Color");
    ASSERT_GT(at, 0);
    // The new name is just as long, so its length byte and the enclosing record lengths stay
    // right. Since the change is made before enciphering, the trailer matches too, and the failure
    // comes from the property lookup.
    stream.replace(at + 1, 11, "Brush.Colur");
    const QByteArray file = encodeProjectFile(stream, kKey, 9);
    const ProjectFileRead r = decodeProjectFile(file, kKey, "/tmp/proj.qlrdoc");
    EXPECT_EQ(r.status, ReadStatus::Damaged);
    EXPECT_TRUE(r.error.contains("proj.qlrdoc"));
    EXPECT_TRUE(r.error.contains("Brush.Colur"));
}

TEST(ProjectFile, WritesThroughATemporaryFileAndKeepsTheOldOneOnFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.qlrdoc");
    const QByteArray first = fileOf(sample::project(), 1);
    // An empty string means success; otherwise the text describes the failure.
    EXPECT_EQ(writeProjectFile(path, first), QString());
    const ProjectFileRead r = readProjectFile(path, kKey);
    ASSERT_EQ(r.status, ReadStatus::Ok);
    // The saved project is the sole file left, so the temporary one did not stay behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.qlrdoc"});

    const QString missing = dir.filePath("no/such/folder/p.qlrdoc");
    EXPECT_TRUE(writeProjectFile(missing, first).contains("p.qlrdoc"));
    // A failed write must not leave a partial file or create the missing folders.
    EXPECT_FALSE(QFile::exists(missing));

    QDir(dir.path()).mkdir("taken.qlrdoc"); // a folder where the file should go
    EXPECT_FALSE(writeProjectFile(dir.filePath("taken.qlrdoc"), first).isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.qlrdoc")).isDir());

    const ProjectFileRead none = readProjectFile(dir.filePath("absent.qlrdoc"), kKey);
    EXPECT_EQ(none.status, ReadStatus::CannotOpen);
    EXPECT_TRUE(none.error.contains("absent.qlrdoc"));
}

TEST(ElementRecordSet, BufferEntryPointsAndTemporaryNames) {
    const ElementRecordSet set = sample::project().elements;
    const QByteArray bytes = encodeElementRecordSet(set);
    // Bytes after the last record are ignored, while the cut below shows that even one missing
    // byte fails the read.
    const RecordSetResult r = decodeElementRecordSet(bytes + QByteArray(50, 'z'));
    ASSERT_TRUE(r.records) << r.error.toStdString();
    expectSameTree(*r.records, set);
    EXPECT_FALSE(decodeElementRecordSet(bytes.left(bytes.size() - 1)).records);
    // The first record sits at level 1, so the set's root need not be at level 0. The third
    // returns to that level and would stand outside the root's group; the message has to contain
    // 3, its place counted from one.
    const QString climbs =
        decodeElementRecordSet(encodeElementRecordSet({{1, 169, "g", std::nullopt},
                                                       {2, 169, "h", std::nullopt},
                                                       {1, 169, "outside", std::nullopt}}))
            .error;
    EXPECT_TRUE(climbs.contains("3")) << climbs.toStdString();
    // The encoder accepts an unknown kind with a valid control; refusing it is left to the reader.
    QByteArray badKind = encodeElementRecordSet({{0, 77, "?", *defaultControl("TShape")}});
    EXPECT_TRUE(decodeElementRecordSet(badKind).error.contains("77"));

    // The UUID's 32 hex digits appear in upper case without braces or dashes, and the ID prefix
    // makes the name start with a letter.
    const QString name = TemporaryName(QUuid::createUuid());
    EXPECT_TRUE(QRegularExpression("^ID[0-9A-F]{32}$").match(name).hasMatch())
        << name.toStdString();
}
