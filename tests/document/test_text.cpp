/*
 * Tests the text element through its panel: typing in Memo3, font and colour dialogs,
 * transparency, alignment, and loading and saving text files. The fixture places one text before
 * each test, and the actions work on it because it is the selected element. Dialog answers come
 * from queues in the platform object, and a dialog that finds its queue empty counts as cancelled.
 * The last suite uses the plain fixture, as it needs a QR element on the sheet before the text.
 */
#include "document/textkind.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "platform/core/painters.h"
#include "storage/history.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QToolButton>

class TextTest : public EditorFixture {
protected:
    // The base set-up has to run first, because it provides the editor that placeWith() uses. A
    // failed assertion here makes the framework skip the test body, so the tests may use label
    // without checking it.
    void SetUp() override {
        EditorFixture::SetUp();
        placeWith(f().ToolButton68, 30, 30);
        label = qobject_cast<TLabel*>(x().tree().CurrentElement.data());
        ASSERT_NE(label, nullptr);
    }
    // The file is closed, and so flushed, when the local QFile goes out of scope; callers can open
    // it right after the call.
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Points to an element held by the editor and is not deleted here.
    TLabel* label = nullptr;
};

TEST_F(TextTest, MemoTypingChangesTheElementAndMarksTheProject) {
    x().CheckpointCommand(9);
    f().Memo3->setPlainText(QStringLiteral("Иван Петров\nдиректор"));
    EXPECT_EQ(label->caption(), QStringLiteral("Иван Петров\nдиректор"));
    EXPECT_TRUE(x().history().ModifiedFlag);
    // The label grows with its text, and the frame has to be fitted again after typing, not just
    // after a drag.
    EXPECT_EQ(f().Shape1->geometry(), label->geometry().adjusted(-2, -2, 2, 2));
}

TEST_F(TextTest, TransparencyRemembersTheBackgroundColour) {
    // A transparent element switched to opaque gets grey.
    f().action(QStringLiteral("Action15"))->trigger();
    EXPECT_FALSE(label->props().Transparent);
    EXPECT_EQ(label->props().Color, 0x808080);
    // A chosen colour comes back after transparency goes on and off again.
    platform->colorAnswers.push_back(0x00FF00);
    // Action14 chooses the background and Action15 toggles transparency. The green has to survive
    // the toggling, or the last step would give the default grey again.
    f().action(QStringLiteral("Action14"))->trigger();
    EXPECT_EQ(label->props().Color, 0x00FF00);
    f().action(QStringLiteral("Action15"))->trigger();
    EXPECT_TRUE(label->props().Transparent);
    f().action(QStringLiteral("Action15"))->trigger();
    EXPECT_EQ(label->props().Color, 0x00FF00);
}

TEST_F(TextTest, CancelledDialogsChangeNothingAndLeaveTheProjectUnmarked) {
    x().CheckpointCommand(9);
    const LabelProps before = label->props();
    f().action(QStringLiteral("Action5"))->trigger();
    f().action(QStringLiteral("Action13"))->trigger();
    EXPECT_EQ(label->props(), before);
    EXPECT_FALSE(x().history().ModifiedFlag);
    // The counterpart with an answer queued: the same action now changes the colour and sets the
    // flag, so the checks above did not pass merely because the action does nothing.
    platform->colorAnswers.push_back(0x0000FF);
    f().action(QStringLiteral("Action13"))->trigger();
    EXPECT_EQ(label->props().Font.Color, 0x0000FF);
    EXPECT_TRUE(x().history().ModifiedFlag);
}

TEST_F(TextTest, AlignmentFollowsTheGroupedButtons) {
    f().ToolButton59->click();
    EXPECT_EQ(label->props().Alignment, TAlignment::taCenter);
    f().ToolButton60->click();
    EXPECT_EQ(label->props().Alignment, TAlignment::taRightJustify);
    EXPECT_FALSE(f().action(QStringLiteral("Action22"))->isChecked());
}

TEST_F(TextTest, TextFilesLoadInBothEncodingsAndSaveAsUtf8) {
    const QString utf8 = platform->tempPath(QStringLiteral("two.txt"));
    writeFile(utf8, QStringLiteral("первая\nвторая\n").toUtf8());
    platform->answerFile(utf8);
    f().action(QStringLiteral("FileOpen2"))->trigger();
    EXPECT_EQ(label->caption(), QStringLiteral("первая\nвторая\n"));

    const QString legacy = platform->tempPath(QStringLiteral("old.txt"));
    // The first two letters encode as D1 F2. In UTF-8, D1 opens a two-byte sequence that F2 cannot
    // continue, so these bytes are not valid UTF-8 and have to be read as windows-1251.
    writeFile(legacy, QStringEncoder("windows-1251").encode(QStringLiteral("Старый файл")));
    platform->answerFile(legacy);
    f().action(QStringLiteral("FileOpen2"))->trigger();
    EXPECT_EQ(f().Memo3->toPlainText(), QStringLiteral("Старый файл"));

    const QString out = platform->tempPath(QStringLiteral("out.txt"));
    platform->answerFile(out);
    f().action(QStringLiteral("FileSaveAs2"))->trigger();
    QFile saved(out);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The text came from a windows-1251 file but is written as UTF-8, with a line end added after
    // the last line.
    EXPECT_EQ(saved.readAll(), QStringLiteral("Старый файл\n").toUtf8());
}

TEST_F(TextTest, UnreadableOrHugeFilesGiveAMessageAndChangeNothing) {
    const QString before = label->caption();
    const QString huge = platform->tempPath(QStringLiteral("huge.txt"));
    // One byte more than 10 MiB. The content is ordinary text, so the size is the only ground for
    // refusing it.
    writeFile(huge, QByteArray(10 * 1024 * 1024 + 1, 'a'));
    for (const QString& path : {huge, platform->tempPath(QStringLiteral("missing.txt"))}) {
        platform->answerFile(path);
        f().action(QStringLiteral("FileOpen2"))->trigger();
        EXPECT_EQ(label->caption(), before);
        EXPECT_TRUE(f().form2().isVisible());
        EXPECT_TRUE(f().form2().Label2->text().contains(path)) << path.toStdString();
        // Puts the message away, so that the next pass has to bring up its own.
        x().ServiceCommand(10);
    }
}

// A text placed while a QR element was selected, its font enlarged, then dragged: it keeps the
// size its caption needs (the QR element's square rule does not follow the selection to it).
using TextAfterQrTest = EditorFixture;

TEST_F(TextAfterQrTest, ADraggedTextKeepsItsCaptionsSize) {
    placeKind(129, 200, 150);
    placeWith(f().ToolButton68, 30, 30);
    auto* text = qobject_cast<TLabel*>(x().tree().CurrentElement.data());
    ASSERT_NE(text, nullptr);
    FontProps font = text->props().Font;
    // The height is negative, and multiplying keeps the sign: a new text goes from -12 to -36.
    font.Height *= 3;
    platform->fontAnswers.push_back(font);
    f().action(QStringLiteral("Action5"))->trigger();
    const QSize needed = labelTextSize(text->props());
    ASSERT_EQ(text->size(), needed);
    // The caption has to be wider than high, otherwise a wrongly applied square rule could go
    // unnoticed.
    ASSERT_GT(needed.width(), needed.height());
    // The drag starts at the frame's centre, away from its edges and corners, so it moves the text
    // and does not resize it.
    const QPoint inside = f().Shape1->rect().center();
    drag(f().Shape1, inside, inside + QPoint(25, 15));
    EXPECT_EQ(text->size(), labelTextSize(text->props()));
    EXPECT_GT(text->width(), text->height());
    EXPECT_EQ(f().Shape1->geometry(), text->geometry().adjusted(-2, -2, 2, 2));
}
