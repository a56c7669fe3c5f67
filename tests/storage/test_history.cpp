#include "storagefixture.h"

#include <QDir>
#include <QToolButton>

class HistoryFixture : public StorageFixture {
  protected:
    History& h() { return x().history(); }
    void placeText(int px, int py) { placeWith(f().ToolButton68, px, py); }
    void undo() { f().action("Action58")->trigger(); }
    void redo() { f().action("Action59")->trigger(); }
    QStringList texts() {
        QStringList out;
        for (QWidget* w : sheetControlsInStackingOrder())
            out << qobject_cast<TLabel*>(w)->caption();
        return out;
    }
};

TEST_F(HistoryFixture, NothingToUndoOrRedoAfterStartUpOrWithOneCheckpoint) {
    undo();
    redo();
    EXPECT_EQ(h().CurrentCheckpoint, 0);
    EXPECT_EQ(h().TopCheckpoint, 0);
    placeText(20, 20);
    EXPECT_EQ(h().CurrentCheckpoint, 1);
    undo(); // the bound is 1, not 0
    EXPECT_EQ(h().CurrentCheckpoint, 1);
    EXPECT_EQ(texts(), QStringList{"Текст_1"});
}

TEST_F(HistoryFixture, ANewChangeAfterUndoTakesTheNextNumberAndDropsRedo) {
    placeText(20, 20);  // checkpoint 1
    placeText(100, 60); // checkpoint 2
    EXPECT_EQ(h().TopCheckpoint, 2);
    undo();
    EXPECT_EQ(h().CurrentCheckpoint, 1);
    EXPECT_EQ(texts(), QStringList{"Текст_1"});
    redo();
    EXPECT_EQ(h().CurrentCheckpoint, 2);
    EXPECT_EQ(texts(), (QStringList{"Текст_1", "Текст_2"}));
    undo();
    placeText(200, 100); // a change and a commit: number 2 again
    EXPECT_EQ(h().CurrentCheckpoint, 2);
    EXPECT_EQ(h().TopCheckpoint, 2);
    redo();
    EXPECT_EQ(h().CurrentCheckpoint, 2);
    EXPECT_EQ(texts().size(), 2);
    EXPECT_EQ(x().tree().selectedNode() != nullptr, true);
}

TEST_F(HistoryFixture, StatusMarkAndUndoAfterSave) {
    EXPECT_EQ(f().statusText(1), "");
    placeText(20, 20);
    placeText(60, 60);
    EXPECT_EQ(f().statusText(1), "*");
    saveAs(platform->tempPath("saved.qlrdoc"));
    EXPECT_EQ(f().statusText(1), "");
    EXPECT_FALSE(h().ModifiedFlag);
    undo();
    EXPECT_FALSE(h().ModifiedFlag); // undo does not touch the flag
    EXPECT_TRUE(f().windowTitle().endsWith("saved.qlrdoc"));
    EXPECT_EQ(texts(), QStringList{"Текст_1"});
}

TEST_F(HistoryFixture, CheckpointsLiveInTheEditorsOwnFolder) {
    placeText(20, 20);
    const QString file = h().checkpointPath(1);
    EXPECT_TRUE(QFile::exists(file));
    const QString chk = QDir(platform->dataFolder()).filePath("chk_files");
    EXPECT_TRUE(file.startsWith(chk + "/"));
    EXPECT_NE(QFileInfo(file).dir().absolutePath(), QDir(chk).absolutePath());
    // A second editor running at the same time writes elsewhere.
    auto other = std::make_unique<TForm1>(*platform);
    other->x().ProjectCommand(0);
    placeWith(f().ToolButton68, 50, 50); // keeps writing into the first editor's folder
    EXPECT_NE(other->x().history().checkpointPath(1), file);
    EXPECT_TRUE(QFile::exists(file));
    const QString folder = QFileInfo(file).dir().absolutePath();
    form.reset(); // the editor ends normally: its folder goes
    EXPECT_FALSE(QDir(folder).exists());
}
