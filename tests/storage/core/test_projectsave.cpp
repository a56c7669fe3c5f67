// Project files on a full disk, under a killed process, and hostile things named as projects.
#include "sample.h"
#include "storage/core/cipher.h"
#include "storage/core/projectfile.h"
#include "support/filecontent.h"
#include "support/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storage;

namespace {

const QByteArray kKey = "lunaverdak";

QByteArray fileOf(const ProjectStream& p, std::int64_t check = 0x0102030405060708) {
    return encodeProjectFile(encodeProjectStream(p), kKey, check);
}

// A project whose background is a picture of noise: its file does not pack, so it is large.
ProjectStream noisyProject(int side, quint32 seed) {
    QImage noise(side, side, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), side);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "bmp");
    ProjectStream p = sample::project();
    p.background = sample::imageControl("Image1", *TPicture::fromBytes(bmp));
    return p;
}

} // namespace

TEST(ProjectSave, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.path("card.qlrdoc");
    const QByteArray old = fileOf(noisyProject(60, 1)); // about 13 KB
    ASSERT_EQ(writeProjectFile(path, old), QString());
    disk.fill();
    const QByteArray small = fileOf(sample::project()); // about 1 KB
    const QString error = writeProjectFile(path, small);
    EXPECT_TRUE(error.contains("card.qlrdoc")) << error.toStdString();
    EXPECT_TRUE(error.contains("нет свободного места")) << error.toStdString();
    EXPECT_EQ(fileContent(path), old);
    EXPECT_EQ(readProjectFile(path, kKey).status, ReadStatus::Ok);
    EXPECT_EQ(disk.entries(), QStringList{"card.qlrdoc"});
}

// A child process saves two versions in turn and is killed at random moments: every kill
// leaves the old or the new complete file, never a mixture or a part.
TEST(ProjectSave, AKilledSaveLeavesTheOldOrTheNewCompleteFile) {
    // In memory where there is such a folder: a kill waits for a sync to a real disk, which
    // would make fifty kills slow without testing anything more.
    QTemporaryDir dir(QFileInfo("/dev/shm").isWritable() ? "/dev/shm/qlr-killed-XXXXXX"
                                                         : QDir::tempPath() + "/qlr-XXXXXX");
    const QString path = dir.filePath("p.qlrdoc");
    const QByteArray versions[2] = {fileOf(noisyProject(160, 2)), fileOf(noisyProject(150, 3))};
    ASSERT_EQ(writeProjectFile(path, versions[0]), QString());
    // The child marks here whether it is inside a save, so the kills can be counted.
    auto* insideSave = static_cast<volatile int*>(
        ::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(insideSave, MAP_FAILED);
    QRandomGenerator random(20240601);
    int killedMidSave = 0;
    int seen[2] = {0, 0};
    for (int kill = 0; kill < 50; ++kill) {
        *insideSave = 0;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                *insideSave = 1;
                writeProjectFile(path, versions[i % 2]);
                *insideSave = 0;
            }
        }
        ::usleep(useconds_t(random.bounded(1000, 12000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        killedMidSave += *insideSave;
        const QByteArray now = fileContent(path);
        ASSERT_TRUE(now == versions[0] || now == versions[1]) << "after kill " << kill;
        ++seen[now == versions[1]];
        ASSERT_EQ(readProjectFile(path, kKey).status, ReadStatus::Ok);
    }
    ::munmap(const_cast<int*>(insideSave), sizeof(int));
    EXPECT_GT(killedMidSave, 25); // the child is inside a save nearly all the time
    std::printf("[          ] kills inside a save: %d of 50; then the old file %d times, the "
                "new one %d times\n",
                killedMidSave, seen[0], seen[1]);
}

TEST(ProjectRead, RefusesWhatIsNotARegularFileOrTooLargeBeforeReading) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.qlrdoc");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath("huge.qlrdoc");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxProjectFileSize + 1)); // sparse: takes no disk space
    }
    const struct {
        QString path;
        const char* words;
    } cases[] = {{fifo, "не является файлом проекта"},
                 {"/dev/zero", "не является файлом проекта"},
                 {dir.path(), "не является файлом проекта"},
                 {huge, "слишком велик"}};
    for (const auto& c : cases) {
        const ProjectFileRead r = readProjectFile(c.path, kKey);
        EXPECT_EQ(r.status, ReadStatus::CannotOpen) << c.path.toStdString();
        EXPECT_TRUE(r.error.contains(QDir::toNativeSeparators(c.path))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.words))) << r.error.toStdString();
        EXPECT_FALSE(r.project);
    }
}

TEST(ProjectRead, EmptyOrCutFilesAreDamagedNotEncipheredWithAnotherKey) {
    const QByteArray file = fileOf(sample::project());
    EXPECT_EQ(decodeProjectFile(QByteArray(), kKey, "e.qlrdoc").status, ReadStatus::Cut);
    EXPECT_TRUE(decodeProjectFile(QByteArray(), kKey, "e.qlrdoc").error.contains("e.qlrdoc"));
    for (qsizetype cut = 1; cut < file.size(); cut += 37) {
        // Cut inside a run of equal bytes, the last sixteen bytes can pass the trailer check;
        // the stream then fails to decode: damaged as well.
        const ProjectFileRead r = decodeProjectFile(file.left(cut), kKey, "cut.qlrdoc");
        EXPECT_TRUE(r.status == ReadStatus::Cut || r.status == ReadStatus::Damaged) << cut;
        EXPECT_TRUE(r.error.contains("cut.qlrdoc") && r.error.contains("повреждён"))
            << r.error.toStdString();
    }
    QByteArray badTrailer = file;
    badTrailer[badTrailer.size() - 3] = char(badTrailer[badTrailer.size() - 3] ^ 0x10);
    EXPECT_EQ(decodeProjectFile(badTrailer, kKey, "t").status, ReadStatus::Cut);
    // Enciphered with another key, or no project at all: nothing reads as a project start.
    const QByteArray userKeyed =
        encodeProjectFile(encodeProjectStream(sample::project()), "usersecret", 7);
    EXPECT_EQ(decodeProjectFile(userKeyed, kKey, "u").status, ReadStatus::WrongKey);
    EXPECT_EQ(decodeProjectFile(QByteArray(5000, 'q'), kKey, "q").status, ReadStatus::WrongKey);
}
