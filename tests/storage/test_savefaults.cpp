// Saves, checkpoints and opens when the disk is full or a write fails half-way: the message
// names the file, the old file stays, and the editor's idea of its file stays true.
#include "storagefixture.h"
#include "support/filecontent.h"
#include "support/smalldisk.h"

#include <QDir>

using storage::ProjectStream;

class SaveFaultFixture : public StorageFixture {
  protected:
    void ctrlS() { f().menuItem("MenuItem192")->trigger(); }
};

TEST_F(SaveFaultFixture, AFailedWriteAtAnyStepKeepsTheOldFileAndTheProjectModified) {
    const QString path = writeFile("card.qlrdoc", crafted());
    openFile(path);
    const QByteArray old = fileContent(path);
    placeWith(f().ToolButton68, 40, 40);
    platform->writer.failWhere = "card.qlrdoc";
    for (WriteStep step :
         {WriteStep::Open, WriteStep::Write, WriteStep::Flush, WriteStep::Commit}) {
        platform->writer.failAt = step;
        ctrlS();
        EXPECT_TRUE(messageShown("card.qlrdoc")) << int(step);
        EXPECT_TRUE(messageShown("нет свободного места")) << int(step);
        EXPECT_EQ(fileContent(path), old) << int(step);
        EXPECT_TRUE(x().history().ModifiedFlag);
        EXPECT_EQ(f().statusText(1), "*");
        EXPECT_EQ(x().project().CurrentFileName, path);
    }
    EXPECT_EQ(QDir(platform->tempPath("")).entryList({"card.qlrdoc*"}, QDir::Files),
              QStringList{"card.qlrdoc"});
    platform->writer.failWhere.clear();
    ctrlS();
    EXPECT_FALSE(x().history().ModifiedFlag);
    EXPECT_EQ(readFile(path).elements.size(), 8u);
}

TEST_F(SaveFaultFixture, ACheckpointOnAFullDataFolderSaysSoAndLeavesNoEmptyFile) {
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    platform->dataPath = disk.path("Quillora_QR"); // before the first checkpoint
    placeWith(f().ToolButton68, 20, 20);
    const QString first = x().history().checkpointPath(1);
    ASSERT_TRUE(first.startsWith(disk.path()));
    ASSERT_TRUE(QFileInfo(first).size() > 0);
    disk.fill();
    placeWith(f().ToolButton68, 80, 60);
    const QString second = x().history().checkpointPath(2);
    EXPECT_TRUE(messageShown(QFileInfo(second).fileName())) << x().f2.Label2->text().toStdString();
    EXPECT_TRUE(messageShown("нет свободного места"));
    EXPECT_FALSE(QFile::exists(second)); // not an empty checkpoint that undo would read
    EXPECT_EQ(QDir(QFileInfo(second).path()).entryList(QDir::Files), QStringList{"1.qlrdoc"});
    disk.unfill();
    x().ServiceCommand(0);
    placeWith(f().ToolButton68, 140, 100);
    EXPECT_TRUE(QFileInfo(x().history().checkpointPath(3)).size() > 0);
    f().action("Action58")->trigger(); // back to checkpoint 2, which was never written
    EXPECT_TRUE(messageShown("2.qlrdoc"));
}

// Opening B while its checkpoint cannot be written: the open itself succeeded, so B is the
// editor's file, and Ctrl+S writes B, never over the previous file A.
TEST_F(SaveFaultFixture, AFailedCheckpointDuringAnOpenDoesNotLeaveThePreviousFileName) {
    const QString a = writeFile("a.qlrdoc", crafted());
    openFile(a);
    ProjectStream small = crafted();
    small.elements = {{0, 0, "Проект", std::nullopt}, {1, 2, "Один", label("один", 5, 5)}};
    const QString b = writeFile("b.qlrdoc", small);
    platform->writer.failWhere = "chk_files";
    openFile(b);
    EXPECT_TRUE(messageShown("нет свободного места")); // the checkpoint's failure is told
    EXPECT_EQ(x().project().CurrentFileName, b);
    EXPECT_EQ(f().windowTitle(), "Quillora_QR: " + b);
    EXPECT_FALSE(x().history().ModifiedFlag);
    platform->writer.failWhere.clear();
    x().CheckpointCommand(0);
    ctrlS();
    EXPECT_EQ(readFile(a).elements.size(), 7u);
    EXPECT_EQ(readFile(b).elements.size(), 2u);
}

TEST_F(SaveFaultFixture, UnreadableFilesKeepThePanelWordsAndNameTheFile) {
    const QString empty = platform->tempPath("empty.qlrdoc");
    QFile(empty).open(QIODevice::WriteOnly);
    openFile(empty);
    EXPECT_TRUE(messageShown("Проект зашифрован. Для доступа включите шифрование проекта"));
    EXPECT_TRUE(messageShown("empty.qlrdoc"));
    x().ServiceCommand(0);
    openFile("/dev/zero");
    EXPECT_TRUE(messageShown("/dev/zero"));
    EXPECT_TRUE(messageShown("не является файлом проекта"));
    EXPECT_TRUE(x().project().CurrentFileName.isEmpty());
}
