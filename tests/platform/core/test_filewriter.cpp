/*
 * Checks that writing a file either replaces it completely or leaves the old content in place with
 * a message saying why. A write returns an empty string on success and the message otherwise.
 * Failures come from a small disk that is really filled up, from a subclass that injects a system
 * error at a chosen step, and from target paths that can't be written.
 */
#include "platform/core/filewriter.h"
#include "support/filecontent.h"
#include "support/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Fails every write of one step with one system error.
class FailingWriter : public FileWriter {
  public:
    FailingWriter(WriteStep step, int error) : step_(step), error_(error) {}

  protected:
    // Zero means no fault, so the steps before the chosen one really run.
    int injectedError(const QString&, WriteStep step) const override {
        return step == step_ ? error_ : 0;
    }

  private:
    WriteStep step_;
    int error_;
};

} // namespace

TEST(FileWriter, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
    SmallDisk disk;
    // Without the small disk there is nothing to fill, so the test is skipped with the reason.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.path("project.qlrdoc");
    const QByteArray old(13 * 1024, 'o');
    ASSERT_EQ(systemFileWriter().write(path, old), QString());
    // Filled only after the old file is in place, since that first write must succeed.
    disk.fill();
    // Small enough to sit in a write buffer: only a checked flush sees the full disk.
    for (const qsizetype size : {qsizetype(1200), qsizetype(200 * 1024)}) {
        const QString error = systemFileWriter().write(path, QByteArray(size, 'n'));
        EXPECT_TRUE(error.contains("project.qlrdoc")) << error.toStdString();
        EXPECT_TRUE(error.contains("нет свободного места")) << error.toStdString();
        EXPECT_EQ(fileContent(path), old) << size;
        EXPECT_EQ(disk.entries(), QStringList{"project.qlrdoc"}); // no temporary file left
    }
    // With space free again the same path can be written, so the failed attempts left nothing that
    // blocks it.
    disk.unfill();
    EXPECT_EQ(systemFileWriter().write(path, "new"), QString());
    EXPECT_EQ(fileContent(path), "new");
}

TEST(FileWriter, AFaultAtAnyStepKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    ASSERT_EQ(systemFileWriter().write(path, "old"), QString());
    // A full disk (ENOSPC) and an exhausted quota (EDQUOT) must give the same wording, at
    // different steps.
    const struct {
        WriteStep step;
        int error;
        const char* words;
    } cases[] = {
        {WriteStep::Open, EACCES, ""},
        {WriteStep::Write, ENOSPC, "нет свободного места"},
        {WriteStep::Flush, EDQUOT, "нет свободного места"},
        {WriteStep::Commit, EIO, ""},
    };
    for (const auto& c : cases) {
        QString reason;
        // The third argument receives the bare reason; the returned message wraps it with the file
        // name.
        const QString error = FailingWriter(c.step, c.error).write(path, "new", &reason);
        EXPECT_TRUE(error.startsWith("Не удалось записать файл «")) << error.toStdString();
        EXPECT_TRUE(error.contains("page.htm")) << error.toStdString();
        EXPECT_TRUE(error.contains(reason)) << error.toStdString();
        // An empty reason would pass the check above unnoticed.
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.words))) << reason.toStdString();
        EXPECT_EQ(fileContent(path), "old") << int(c.step);
        // The failed write must not leave a second file beside the target.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.htm"});
    }
}

TEST(FileWriter, ReportsAFolderThatIsMissingOrInTheWay) {
    QTemporaryDir dir;
    EXPECT_TRUE(systemFileWriter().write(dir.filePath("no/such/x.png"), "x").contains("x.png"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    // The target name is already a folder: the write must fail and leave the folder standing.
    EXPECT_FALSE(systemFileWriter().write(dir.filePath("taken"), "x").isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("taken")).isDir());
}
