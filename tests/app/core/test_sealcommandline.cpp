// --seal and --unseal through the real program, and the modes that read projects given a sealed
// one: the key always comes from the environment, and a wrong key or an altered file ends with
// exit code 1 and the reason.
#include "storage/core/classcodec.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "storage/core/sealedfile.h"
#include "support/filecontent.h"
#include "support/programrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Cyrillic letters and spaces, so the runs given this key also cover one that is not plain ASCII.
const QByteArray kKey = "ключ на сегодня";

// A project with a single element record, at level 0 and without a control, and default images for
// the thumbnail and the background.
storage::ProjectStream smallProject() {
    storage::ProjectStream p;
    p.title = u"Quillora_QR"_s;
    p.startText = u"Проект"_s;
    p.thumbnail = *storage::defaultControl(u"TImage"_s);
    p.thumbnail.Name = u"Image7"_s;
    p.elements = {{0, 0, u"Проект"_s, std::nullopt}};
    // Edges are position plus size, as Storage::writeProject stores them: a sheet of 270 by 150
    // placed at 25, 25 gives 295 and 175.
    p.rightEdge = 25 + 270;
    p.bottomEdge = 25 + 150;
    p.background = *storage::defaultControl(u"TImage"_s);
    p.background.Name = u"Image1"_s;
    return p;
}

// The fixed 77 keeps the bytes the same for the same key. The tests rely on this when they compare
// whole files, whereas a save from the editor mixes the time, the mouse position and a random
// number into its check value.
QByteArray classic(const QByteArray& key) {
    return storage::encodeProjectFile(storage::encodeProjectStream(smallProject()), key, 77);
}

// Each test gets its own instance and so its own temporary folder, which is removed with its files
// when the test ends.
class SealCommandLine : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) {
        // Closed when the function returns, so the bytes are on disk before a program run is given
        // the path.
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(SealCommandLine, SealAndUnsealMoveAProjectBetweenItsForms) {
    // A project of the default key is sealed under QUILLORA_KEY, and comes back as the classic
    // file of that key.
    const QString in = write(u"default.qlrdoc"_s, classic(DefaultProjectKey()));
    // No old key is passed, although the input is under the default key and not under kKey.
    ProgramRun r = runProgram({u"--seal"_s, in, path(u"sealed.qlrdoc"_s)}, kKey);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    const QByteArray sealed = fileContent(path(u"sealed.qlrdoc"_s));
    EXPECT_TRUE(storage::looksSealed(sealed));
    // The key itself must not appear in the file it seals.
    EXPECT_FALSE(sealed.contains(kKey));
    r = runProgram({u"--unseal"_s, path(u"sealed.qlrdoc"_s), path(u"back.qlrdoc"_s)}, kKey);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Compares every byte, so the project's content must survive both steps and the key must have
    // changed from the default one to kKey.
    EXPECT_EQ(fileContent(path(u"back.qlrdoc"_s)), classic(kKey));

    // An input under an older key is read with QUILLORA_OLD_KEY.
    const QString old = write(u"old.qlrdoc"_s, classic("прежний"));
    // The third argument is the old key, which opens the input; the result is sealed under kKey,
    // as the unsealing below shows by using kKey alone.
    r = runProgram({u"--seal"_s, old, path(u"resealed.qlrdoc"_s)}, kKey, "прежний");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = runProgram({u"--unseal"_s, path(u"resealed.qlrdoc"_s), path(u"back2.qlrdoc"_s)}, kKey);
    EXPECT_EQ(fileContent(path(u"back2.qlrdoc"_s)), classic(kKey));
}

TEST_F(SealCommandLine, WrongKeysAndAlteredFilesExitWithOneAndTheReason) {
    const QString in = write(u"in.qlrdoc"_s, classic(kKey));
    ASSERT_EQ(runProgram({u"--seal"_s, in, path(u"sealed.qlrdoc"_s)}, kKey).exitCode, 0);
    QByteArray altered = fileContent(path(u"sealed.qlrdoc"_s));
    // Flips one bit of the third byte from the end. The length stays the same and the exclusive or
    // is certain to change the byte, so the right key meets altered content.
    altered[altered.size() - 3] = char(altered[altered.size() - 3] ^ 4);
    write(u"altered.qlrdoc"_s, altered);
    // Each row gives the arguments, the key and a part of the expected message. The same sealed
    // file brings different reasons: with no key the message asks for QUILLORA_KEY, with another
    // key it says that the key does not fit. Sealing a classic file under a key that does not open
    // it points to QUILLORA_OLD_KEY instead, and unsealing a classic file fails even with its
    // right key.
    const struct {
        QStringList args;
        QByteArray key;
        const char* says;
    } cases[] = {
        {{u"--seal"_s, in, path(u"out.qlrdoc"_s)}, {}, "QUILLORA_KEY"},
        {{u"--seal"_s, in, path(u"out.qlrdoc"_s)}, "другой", "QUILLORA_OLD_KEY"},
        {{u"--unseal"_s, path(u"sealed.qlrdoc"_s), path(u"out.qlrdoc"_s)},
         "другой",
         "Ключ из переменной QUILLORA_KEY не подходит к защищённому проекту"},
        {{u"--unseal"_s, path(u"altered.qlrdoc"_s), path(u"out.qlrdoc"_s)},
         kKey,
         "содержимое защищённого файла повреждено, изменено или обрывается"},
        {{u"--unseal"_s, in, path(u"out.qlrdoc"_s)}, kKey, "не защищён"},
        {{u"--export"_s, path(u"out.png"_s), path(u"sealed.qlrdoc"_s)},
         {},
         "под надёжной защитой: задайте его ключ в переменной окружения QUILLORA_KEY"},
        {{u"--export"_s, path(u"out.png"_s), path(u"sealed.qlrdoc"_s)},
         "другой",
         "Ключ из переменной QUILLORA_KEY не подходит к защищённому проекту"},
        {{u"--verify"_s, path(u"sealed.qlrdoc"_s)}, {}, "QUILLORA_KEY"},
        {{u"--verify"_s, in}, {}, "QUILLORA_KEY"},
        {{u"--verify"_s, path(u"altered.qlrdoc"_s)}, kKey, "изменено"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = runProgram(c.args, c.key);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says)))
            << c.args.join(u' ').toStdString() << ": " << r.err.toStdString();
        // The rows share these two output names, so a file left behind by one failed run would
        // also fail the rows after it.
        EXPECT_FALSE(QFile::exists(path(u"out.qlrdoc"_s)));
        EXPECT_FALSE(QFile::exists(path(u"out.png"_s)));
    }
    // The right key exports and checks the sealed project.
    const ProgramRun exported =
        runProgram({u"--export"_s, path(u"out.png"_s), path(u"sealed.qlrdoc"_s)}, kKey);
    // Runs after the loop because it creates out.png, which the rows above require to be absent.
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(QFile::exists(path(u"out.png"_s)));
}
