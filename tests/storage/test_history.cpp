#include "storagefixture.h"

#include "qr/core/qrkinds.h"
#include "sheet/sheet.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <map>
#include <optional>

class HistoryFixture : public StorageFixture {
  protected:
    History& h() { return x().history(); }
    void placeText(int px, int py) { placeWith(f().ToolButton68, px, py); }
    void undo() { f().action("Action58")->trigger(); }
    void redo() { f().action("Action59")->trigger(); }
    // Types over the whole text of a field as the user does; a number field takes the number
    // with Enter.
    void typeInto(QWidget* field, const QString& text) {
        auto* spin = qobject_cast<QDoubleSpinBox*>(field);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
            memo->selectAll();
        if (spin)
            spin->selectAll();
        QTest::keyClicks(field, text);
        if (spin)
            QTest::keyClick(field, Qt::Key_Return);
    }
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
    EXPECT_TRUE(f().windowTitle().endsWith("saved.qlrdoc"));
    EXPECT_EQ(texts(), QStringList{"Текст_1"});
}

// Move, save, undo: the project on screen is no longer the saved one, so it is marked, and New,
// Open and closing ask before they discard it; redo marks it as well.
TEST_F(HistoryFixture, UndoAndRedoAfterASaveMarkTheProjectAndEveryDiscardAsks) {
    placeText(20, 20);
    drag(f().Shape1, QPoint(5, 5), QPoint(45, 25)); // the text moves 40 px right, 20 down
    ASSERT_EQ(texts(), QStringList{"Текст_1"});
    platform->answerFile(platform->tempPath("moved.qlrdoc"));
    f().menuItem("MenuItem192")->trigger(); // "Сохранить " (Ctrl+S)
    ASSERT_EQ(f().statusText(1), "");
    TForm2& f2 = x().f2;
    const auto asksBeforeDiscarding = [&](const char* what) {
        EXPECT_TRUE(h().ModifiedFlag) << what;
        EXPECT_EQ(f().statusText(1), "*") << what;
        f().action("Action1")->trigger(); // "Создать"
        EXPECT_EQ(f2.currentPanel(), f2.GroupBox7) << what;
        EXPECT_TRUE(f2.isVisible()) << what;
        f().action("Action74")->trigger(); // "Отмена"
        f().action("Action76")->trigger(); // "Открыть"
        EXPECT_EQ(f2.currentPanel(), f2.GroupBox7) << what;
        f().action("Action74")->trigger();
        EXPECT_FALSE(f().close()) << what;
        EXPECT_EQ(f2.currentPanel(), f2.GroupBox5) << what;
        f().action("Action74")->trigger();
        EXPECT_EQ(texts(), QStringList{"Текст_1"}) << what; // nothing was discarded
    };
    const QPoint moved = sheetControlsInStackingOrder().front()->pos();
    f().action("EditUndo1")->trigger(); // the Edit menu's undo (Ctrl+Z)
    EXPECT_EQ(sheetControlsInStackingOrder().front()->pos(), moved - QPoint(40, 20));
    asksBeforeDiscarding("undo");

    saveAs(platform->tempPath("moved.qlrdoc"));
    ASSERT_FALSE(h().ModifiedFlag);
    f().action("EditRedo1")->trigger(); // the Edit menu's redo (Ctrl+Y)
    EXPECT_EQ(sheetControlsInStackingOrder().front()->pos(), moved);
    asksBeforeDiscarding("redo");

    // Nothing to redo: the project stays as saved.
    saveAs(platform->tempPath("moved.qlrdoc"));
    f().action("EditRedo1")->trigger();
    EXPECT_FALSE(h().ModifiedFlag);
}

// Commands that only show something, or whose dialog is cancelled or gives back the same value,
// leave a saved project unmarked; a real change marks it.
TEST_F(HistoryFixture, OnlyRealChangesMarkTheProject) {
    placeKind(qrkind::Phone, 20, 20);
    placeText(150, 20);
    placeKind(64, 150, 100); // a rectangle
    saveAs(platform->tempPath("clean.qlrdoc"));
    struct Case {
        const char* node; // selected first; nullptr: the sheet panel
        const char* action;
        std::optional<TColor> answer; // the colour dialog's answer; nothing: cancelled
    };
    const QString qr = nodeTexts()[1], text = nodeTexts()[2], shape = nodeTexts()[3];
    const std::map<QString, QString> names{{"qr", qr}, {"text", text}, {"shape", shape}};
    const Case cases[] = {
        {"qr", "Action85", std::nullopt},    // the QR parameter window
        {"qr", "Action81", std::nullopt},    // modules' colour, cancelled
        {"qr", "Action81", clBlack},         // the same colour again
        {"qr", "Action82", std::nullopt},    // background colour, cancelled
        {"qr", "Action84", std::nullopt},    // standard colours, which it has
        {"text", "Action13", std::nullopt},  // text colour, cancelled
        {"text", "Action14", std::nullopt},  // text background, cancelled
        {"text", "Action5", std::nullopt},   // font, cancelled
        {"shape", "Action30", std::nullopt}, // fill colour, cancelled
        {"shape", "Action31", clBlack},      // the outline colour it has
        {nullptr, "Action40", std::nullopt}, // sheet colour, cancelled
    };
    for (const Case& c : cases) {
        if (c.node)
            clickNode(node(names.at(c.node)));
        else
            f().action("Action34")->trigger();
        platform->colorAnswers.clear();
        platform->colorAnswers.push_back(c.answer);
        f().action(c.action)->trigger();
        x().ServiceCommand(10); // closes the auxiliary window a command may have opened
        EXPECT_FALSE(h().ModifiedFlag) << c.action;
        EXPECT_EQ(f().statusText(1), "") << c.action;
    }
    clickNode(node(qr));
    platform->colorAnswers.push_back(TColor(0x800000));
    f().action("Action81")->trigger();
    EXPECT_TRUE(h().ModifiedFlag);
    EXPECT_EQ(f().statusText(1), "*");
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

// A change typed after the last commit is committed by undo itself: undo steps back one from
// it, and redo brings it back instead of losing it.
TEST_F(HistoryFixture, UndoCommitsATypedTextFirstSoRedoRestoresIt) {
    placeText(20, 20);
    placeText(100, 60);
    clickNode(node("Текст_1"));
    typeInto(f().Memo3, "CEO");
    clickNode(node("Текст_2")); // commits "CEO"
    clickNode(node("Текст_1"));
    typeInto(f().Memo3, "XYZ");
    undo();
    EXPECT_EQ(texts(), (QStringList{"CEO", "Текст_2"}));
    redo();
    EXPECT_EQ(texts(), (QStringList{"XYZ", "Текст_2"}));
    redo(); // nothing newer
    EXPECT_EQ(h().CurrentCheckpoint, h().TopCheckpoint);
}

TEST_F(HistoryFixture, UndoCommitsATypedSheetSizeFirstSoRedoRestoresIt) {
    placeText(20, 20);
    QDoubleSpinBox* width = x().sheet().FloatSpinEdit1;
    f().action("Action34")->trigger();
    typeInto(width, "10");
    clickNode(node("Текст_1")); // commits the 10 cm sheet
    f().action("Action34")->trigger();
    typeInto(width, "15");
    ASSERT_EQ(f().sheetSize().width(), 450);
    undo();
    EXPECT_EQ(f().sheetSize().width(), 300);
    redo();
    EXPECT_EQ(f().sheetSize().width(), 450);
}

// A termination request ends the event loop instead of the process, so the editor ends the
// ordinary way (main destroys the window after the loop) and its checkpoint folder goes.
TEST_F(HistoryFixture, TerminationRequestsEndTheEventLoopAndTheFolderGoes) {
    placeText(20, 20);
    const QString folder = QFileInfo(h().checkpointPath(1)).path();
    ASSERT_TRUE(QDir(folder).exists());
    for (int signal : {SIGTERM, SIGINT}) {
        QTimer request;
        request.setSingleShot(true);
        QObject::connect(&request, &QTimer::timeout, [signal] { std::raise(signal); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        request.start(0);
        guard.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 128 + signal);
    }
    form.reset();
    EXPECT_FALSE(QDir(folder).exists());
}
