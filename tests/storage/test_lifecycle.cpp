/*
 * Takes a modified or clean project through closing, Open, New and Ctrl+S by triggering the
 * window's own actions, and checks what becomes of the unsaved changes. A modified project brings
 * up a question panel in f2, and the action triggered next is the user's answer, which decides
 * whether the waiting command goes on. File dialog answers are given to platform before the action
 * that needs them, because the dialog is answered while that action runs.
 */
#include "storagefixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

class LifeCycleFixture : public StorageFixture {};

TEST_F(LifeCycleFixture, ClosingAModifiedProjectAsksAndStaysOpen) {
    EXPECT_EQ(f().windowTitle(), "Quillora_QR");
    placeWith(f().ToolButton68, 30, 30);
    EXPECT_FALSE(f().close());
    EXPECT_TRUE(f().isVisible());
    TForm2& f2 = x().f2;
    EXPECT_EQ(f2.currentPanel(), f2.GroupBox5);
    EXPECT_TRUE(f2.isVisible());
    EXPECT_FALSE(f2.Image5->pixmap().isNull());
    EXPECT_TRUE(f2.ToolButton9->isHidden()); // no file name yet
    // "Сохранить изменения" on a never-saved project asks for a name; cancelling keeps working.
    platform->cancelFile();
    f().action("Action70")->trigger();
    ASSERT_FALSE(platform->fileRequests.empty());
    EXPECT_EQ(platform->fileRequests.back().caption, "Сохранить в другом файле");
    EXPECT_EQ(platform->fileRequests.back().defaultSuffix, "QlrDoc");
    EXPECT_TRUE(f().isVisible());
    // Cancelling the name gives up the close as well as the save, so the text placed above still
    // counts as unsaved.
    EXPECT_TRUE(x().history().ModifiedFlag);
    // Saving under a name closes.
    platform->answerFile(platform->tempPath("closing.qlrdoc"));
    f().action("Action70")->trigger();
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(QFile::exists(platform->tempPath("closing.qlrdoc")));
}

TEST_F(LifeCycleFixture, CleanProjectClosesAtOnce) {
    EXPECT_TRUE(f().close());
}

TEST_F(LifeCycleFixture, SaveChangesThenOpenLeavesTheOpenedProjectClean) {
    const QString other = writeFile("other.qlrdoc", crafted());
    saveAs(platform->tempPath("mine.qlrdoc"));
    placeWith(f().ToolButton68, 30, 30);
    f().action("Action76")->trigger(); // "Открыть" with unsaved changes asks first
    TForm2& f2 = x().f2;
    EXPECT_EQ(f2.currentPanel(), f2.GroupBox7);
    // 4 stands for Open as the command waiting on the answer; New leaves 5 in the same field in
    // the test below.
    EXPECT_EQ(x().project().PendingAfterSave, 4);
    EXPECT_FALSE(f2.ToolButton13->isHidden());
    platform->answerFile(other); // the open dialog that follows the save
    f().action("Action77")->trigger();
    const storage::ProjectStream mine = readFile(platform->tempPath("mine.qlrdoc"));
    // The project node and the one text placed after the first save; a single record would mean
    // the file still held the earlier state.
    EXPECT_EQ(mine.elements.size(), 2u); // the change was saved
    EXPECT_EQ(f().windowTitle(), "Quillora_QR: " + other);
    EXPECT_FALSE(x().history().ModifiedFlag);
    EXPECT_EQ(treeView().size(), 7);
}

TEST_F(LifeCycleFixture, NewProjectWithoutSavingAndCtrlSSavesInPlace) {
    openFile(writeFile("p.qlrdoc", crafted()));
    clickNode(node("Первый"));
    // Marks the project modified without altering an element, so New has a reason to ask.
    x().CheckpointCommand(0);
    f().action("Action1")->trigger();
    EXPECT_EQ(x().f2.currentPanel(), x().f2.GroupBox7);
    EXPECT_EQ(x().project().PendingAfterSave, 5);
    f().action("Action75")->trigger(); // "Не сохранять"
    EXPECT_EQ(treeView(), QStringList{"0 0 Проект"});
    EXPECT_EQ(f().windowTitle(), "Quillora_QR");

    openFile(platform->tempPath("p.qlrdoc"));
    clickNode(node("Первый"));
    x().CheckpointCommand(0);
    const size_t asked = platform->fileRequests.size();
    QAction* save = f().menuItem("MenuItem192");
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
    save->trigger();
    EXPECT_EQ(platform->fileRequests.size(), asked); // a named project saves without a dialog
    EXPECT_FALSE(x().history().ModifiedFlag);
    // The save moves the selection from "Первый", clicked above, to the project node.
    EXPECT_EQ(x().tree().selectedNode(), x().tree().projectNode());
}
