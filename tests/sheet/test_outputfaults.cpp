// "В файл" and "В html" when the disk fills up under them: the message names the file, an
// older picture stays, and a failed page leaves nothing of its own.
#include "app/tform2.h"
#include "sheet/output.h"
#include "support/editorfixture.h"
#include "support/filecontent.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

// Renders a small sheet with one label before each test, so that a test only has to arm a fault in
// platform->writer and trigger a save.
class OutputFaultTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        f().setSheetSize(120, 80);
        placeWith(f().ToolButton68, 10, 10);
        f().action(u"Action39"_s)->trigger(); // "Вывести"
    }
    QString message() { return f().form2().Label2->text(); }
};

TEST_F(OutputFaultTest, AFullDiskKeepsTheOldPictureAndNamesIt) {
    const QString path = platform->tempPath(u"card.png"_s);
    platform->answerFile(path, 4);
    f().action(u"Action49"_s)->trigger();
    const QByteArray old = fileContent(path);
    // Without this check a first save that wrote nothing could make the final comparison pass on
    // two missing files.
    ASSERT_NE(old, "<missing>");
    // The fault is armed only after the first save has succeeded, so there is an older picture to
    // lose.
    platform->writer.failWhere = u"card.png"_s;
    platform->writer.failAt = WriteStep::Flush;
    platform->answerFile(path, 4);
    f().action(u"Action49"_s)->trigger();
    EXPECT_EQ(f().form2().currentPanel(), f().form2().GroupBox11);
    EXPECT_TRUE(message().contains(u"card.png"_s) && message().contains(u"нет свободного места"_s))
        << message().toStdString();
    EXPECT_EQ(fileContent(path), old);
}

TEST_F(OutputFaultTest, AFailedPageLeavesNeitherPictureNorFolder) {
    // The name matches the page but not card_files/image1.jpg, so the picture can be written
    // before the page fails.
    platform->writer.failWhere = u"card.htm"_s;
    platform->answerFile(platform->tempPath(u"card.htm"_s));
    f().action(u"Action51"_s)->trigger();
    EXPECT_TRUE(message().contains(u"card.htm"_s)) << message().toStdString();
    EXPECT_FALSE(QFile::exists(platform->tempPath(u"card.htm"_s)));
    EXPECT_FALSE(QFileInfo::exists(platform->tempPath(u"card_files"_s)));
    // Shows that writing the picture had begun, so the missing folder means it was removed again,
    // not that it was never made.
    EXPECT_TRUE(platform->writer.started.contains(platform->tempPath(u"card_files/image1.jpg"_s)));
}
