/*
 * Runs checkpoint folders against real temporary directories. A CheckpointFolder gets its
 * subfolder under a shared root from prepare() and removes it when destroyed, while
 * removeAbandoned() sweeps the root and has to spare folders still held. Each test declares its
 * QTemporaryDir first, so that it is destroyed after the folders inside it.
 */
#include "storage/core/checkpointfolder.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using storage::CheckpointFolder;

namespace {

// A failed ASSERT here leaves only this helper, and the calling test goes on.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(CheckpointFolder, EachEditorHasItsOwnSubfolderRemovedAtTheEnd) {
    QTemporaryDir data;
    const QString root = data.filePath("Quillora_QR/chk_files");
    // Kept outside the block, because the path is checked after both destructors have run.
    QString firstDir;
    {
        CheckpointFolder a(root);
        CheckpointFolder b(root);
        EXPECT_FALSE(QDir(root).exists()); // nothing before the first checkpoint
        ASSERT_EQ(a.prepare(), QString());
        ASSERT_EQ(b.prepare(), QString());
        EXPECT_NE(a.filePath(1), b.filePath(1));
        EXPECT_TRUE(a.filePath(12).endsWith("/12.qlrdoc"));
        touch(a.filePath(1));
        touch(b.filePath(1));
        firstDir = a.path();
        // Both are held: neither counts as abandoned.
        CheckpointFolder::removeAbandoned(root);
        EXPECT_TRUE(QFile::exists(a.filePath(1)));
        EXPECT_TRUE(QFile::exists(b.filePath(1)));
    }
    EXPECT_FALSE(QDir(firstDir).exists());
    EXPECT_TRUE(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST(CheckpointFolder, StartUpRemovesFoldersOfEditorsNoLongerRunning) {
    QTemporaryDir data;
    const QString root = data.filePath("chk_files");
    // A crashed editor: its lock names a process that no longer exists.
    const QString crashed = QDir(root).filePath("editor-crashed");
    ASSERT_TRUE(QDir().mkpath(crashed));
    {
        // The lines are a process id, a program name and a host name. A process id means something
        // only on its own machine, so the host must be this one.
        QFile lock(QDir(crashed).filePath("editor.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\nquillora-qr\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    touch(QDir(crashed).filePath("3.qlrdoc"));
    // A folder without a lock file counts as abandoned too.
    const QString noLock = QDir(root).filePath("old-run");
    ASSERT_TRUE(QDir().mkpath(noLock));
    touch(QDir(noLock).filePath("1.qlrdoc"));

    CheckpointFolder live(root);
    ASSERT_EQ(live.prepare(), QString());
    CheckpointFolder::removeAbandoned(root);
    EXPECT_FALSE(QDir(crashed).exists());
    EXPECT_FALSE(QDir(noLock).exists());
    EXPECT_TRUE(QDir(live.path()).exists());
}

TEST(CheckpointFolder, ReportsAFolderThatCannotBeMade) {
    QTemporaryDir data;
    // A regular file in the middle of the path makes creating the folder impossible.
    touch(data.filePath("file"));
    CheckpointFolder f(data.filePath("file/chk_files"));
    EXPECT_TRUE(f.prepare().contains("chk_files"));
}

TEST(CheckpointFolder, FoldersAreTheUsersOnly) {
    QTemporaryDir data;
    const QString root = data.filePath("Quillora_QR/chk_files");
    CheckpointFolder f(root);
    ASSERT_EQ(f.prepare(), QString());
    // Qt reports the owner's and the current user's rights as separate flags, so both sets are
    // masked out. What remains is group and others: mode 0750 would leave ReadGroup and ExeGroup.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& folder : {root, f.path()}) {
        const auto others =
            QFileInfo(folder).permissions() &
            ~(ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        EXPECT_EQ(others, QFileDevice::Permissions()) << folder.toStdString();
    }
}

// One editor makes its folder while another sweeps for abandoned ones, again and again: the
// sweep never takes a folder that is being made for abandoned.
TEST(CheckpointFolder, ASweepNeverRemovesAFolderBeingMade) {
    QTemporaryDir data;
    const QString root = data.filePath("chk_files");
    ASSERT_TRUE(QDir().mkpath(root));
    std::atomic<bool> done = false;
    std::thread sweeper([&] {
        while (!done)
            CheckpointFolder::removeAbandoned(root);
    });
    int failures = 0;
    for (int i = 0; i < 400; ++i) {
        CheckpointFolder f(root);
        const QString error = f.prepare();
        // Declared after the folder, so the file is closed before the folder is removed at the end
        // of each round.
        QFile file(f.filePath(1));
        // Failures are counted, not asserted: an early return would destroy a thread not yet
        // joined, which ends the whole program.
        if (!error.isEmpty() || !file.open(QIODevice::WriteOnly))
            ++failures;
    }
    // Has to come before join(), or the sweeper would loop forever.
    done = true;
    sweeper.join();
    EXPECT_EQ(failures, 0);
}
