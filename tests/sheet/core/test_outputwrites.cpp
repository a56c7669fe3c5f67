// Picture files and HTML pages when the disk is full or a write fails: the old file stays, and
// a failed page leaves nothing of its own behind.
#include "sheet/core/outputfiles.h"
#include "support/filecontent.h"
#include "support/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QImage sample(QColor colour = Qt::red) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Fails the writes of files whose path contains `where`, as a full disk does.
class FullAt : public FileWriter {
  public:
    explicit FullAt(QString where) : where_(std::move(where)) {}

  protected:
    int injectedError(const QString& path, WriteStep step) const override {
        return step == WriteStep::Write && path.contains(where_) ? ENOSPC : 0;
    }

  private:
    QString where_;
};

} // namespace

TEST(OutputWrites, AFullDiskKeepsTheOldPictureAndLeavesNoPage) {
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString picture = disk.path(u"card.png"_s);
    ASSERT_TRUE(writePictureFile(sample(), picture, "png", nullptr));
    const QByteArray old = fileContent(picture);
    disk.fill();
    QString error;
    EXPECT_FALSE(writePictureFile(sample(Qt::blue), picture, "png", &error));
    EXPECT_TRUE(error.contains(u"card.png"_s) && error.contains(u"нет свободного места"_s))
        << error.toStdString();
    EXPECT_EQ(fileContent(picture), old);
    EXPECT_FALSE(writeHtmlPage(sample(), disk.path(u"page.htm"_s), &error));
    EXPECT_TRUE(error.contains(u"нет свободного места"_s)) << error.toStdString();
    EXPECT_EQ(disk.entries(), QStringList{u"card.png"_s});
}

TEST(OutputWrites, AFailedPageRemovesThePictureAndTheFolderItMade) {
    QTemporaryDir dir;
    const QString page = dir.filePath(u"card.htm"_s);
    QString error;
    EXPECT_FALSE(writeHtmlPage(sample(), page, &error, FullAt(u"card.htm"_s)));
    EXPECT_TRUE(error.contains(u"card.htm"_s)) << error.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // A folder that was there before stays, with what it held; only the new picture goes.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"card_files"_s));
    ASSERT_TRUE(QFile(dir.filePath(u"card_files/notes.txt"_s)).open(QIODevice::WriteOnly));
    EXPECT_FALSE(writeHtmlPage(sample(), page, &error, FullAt(u"card.htm"_s)));
    EXPECT_EQ(QDir(dir.filePath(u"card_files"_s)).entryList(QDir::Files),
              QStringList{u"notes.txt"_s});
    EXPECT_FALSE(QFile::exists(page));

    // A picture that fails leaves no page and no folder either.
    QDir(dir.filePath(u"card_files"_s)).removeRecursively();
    EXPECT_FALSE(writeHtmlPage(sample(), page, &error, FullAt(u"image1.jpg"_s)));
    EXPECT_TRUE(error.contains(u"image1.jpg"_s)) << error.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(OutputWrites, APageIntoAReadOnlyFolderGivesTheRealReason) {
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    ASSERT_TRUE(disk.makeReadOnly());
    QString error;
    EXPECT_FALSE(writeHtmlPage(sample(), disk.path(u"page.htm"_s), &error));
    EXPECT_TRUE(error.contains(u"page.htm"_s) && error.contains(u"page_files"_s) &&
                error.contains(qt_error_string(EROFS)))
        << error.toStdString();
    EXPECT_FALSE(error.contains(qt_error_string(ENOENT))) << error.toStdString();
    EXPECT_TRUE(disk.entries().isEmpty());
}
