#include "storage/core/checkpointfolder.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using storage::CheckpointFolder;

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(CheckpointFolder, EachEditorHasItsOwnSubfolderRemovedAtTheEnd) {
    QTemporaryDir data;
    const QString root = data.filePath("Quillora_QR/chk_files");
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
        QFile lock(QDir(crashed).filePath("editor.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\nquillora-qr\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    touch(QDir(crashed).filePath("3.qlrdoc"));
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
    touch(data.filePath("file"));
    CheckpointFolder f(data.filePath("file/chk_files"));
    EXPECT_TRUE(f.prepare().contains("chk_files"));
}
