/*
 * Sends projects through files and back: a crafted record set is written, opened in the editor,
 * saved again and read for comparison with what went in. The tests cover whole projects, a file
 * read into a group and a group saved by itself, as well as opens and saves that fail, which must
 * leave the project, its name and its modified flag alone. The file commands act on the selected
 * node, so the node a test selects beforehand is part of what it checks.
 */
#include "storagefixture.h"

#include "sheet/sheet.h"
#include <QDir>
#include <QGroupBox>

using storage::ProjectStream;

TEST_F(StorageFixture, OpenThenSaveKeepsTreeOrderPropertiesAndSheet) {
    const ProjectStream source = crafted();
    const QString in = writeFile("in.qlrdoc", source);
    openFile(in);
    // Each entry gives the level, the kind, the name and, in brackets, the caption; groups have
    // kind 169 and no caption.
    EXPECT_EQ(treeView(),
              (QStringList{"0 0 Проект", "1 2 Первый [один]", "1 169 Группа", "2 2 Второй [два]",
                           "2 169 Вложенная", "3 2 Третий [три]", "1 2 Четвёртый [четыре]"}));
    EXPECT_EQ(f().windowTitle(), "Quillora_QR: " + in);
    EXPECT_EQ(f().sheetSize(), QSize(300, 200));
    EXPECT_EQ(x().sheet().sheetColor(), 0x00E0F0FF);
    EXPECT_FALSE(f().Image1->isHidden());
    // Stacking order is tree order.
    QStringList stacked;
    for (QWidget* w : sheetControlsInStackingOrder())
        stacked << qobject_cast<TLabel*>(w)->caption();
    EXPECT_EQ(stacked, (QStringList{"один", "два", "три", "четыре"}));
    EXPECT_FALSE(x().history().ModifiedFlag);

    // Names and bounds are taken before the save, since they serve twice: to check the written
    // records and to show that saving did not rename the controls on the sheet.
    QStringList liveNames;
    QList<ControlBounds> liveBounds;
    for (QWidget* w : sheetControlsInStackingOrder()) {
        liveNames << w->objectName();
        liveBounds << qobject_cast<TLabel*>(w)->bounds();
    }
    const QString out = platform->tempPath("out.qlrdoc");
    saveAs(out);
    ProjectStream back = readFile(out);
    // Stops the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(back.elements.size(), source.elements.size());
    // Counts only records that have a control, as liveBounds has no entry for the project node or
    // groups: "Второй" is record 3 but live control 1. Pairing them this way relies on the
    // stacking order being the tree order, checked above.
    int element = 0;
    for (size_t i = 0; i < source.elements.size(); ++i) {
        const auto& a = source.elements[i];
        const auto& b = back.elements[i];
        EXPECT_EQ(a.level, b.level) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.text, b.text) << i;
        // Both optionals are dereferenced below, so a difference has to end the test here.
        ASSERT_EQ(a.control.has_value(), b.control.has_value()) << i;
        if (!a.control)
            continue;
        // Texts size themselves to their caption; position and visibility come from the file.
        EXPECT_EQ(b.control->Bounds, liveBounds.value(element++)) << i;
        EXPECT_EQ(a.control->Bounds.Left, b.control->Bounds.Left) << i;
        EXPECT_EQ(a.control->Bounds.Top, b.control->Bounds.Top) << i;
        EXPECT_TRUE(std::get<LabelProps>(a.control->Props) ==
                    std::get<LabelProps>(b.control->Props))
            << i;
        EXPECT_TRUE(b.control->Name.startsWith("ID"));
        EXPECT_FALSE(liveNames.contains(b.control->Name)); // records never carry a live name
    }
    EXPECT_EQ(back.rightEdge, source.rightEdge);
    EXPECT_EQ(back.bottomEdge, source.bottomEdge);
    EXPECT_EQ(back.sheetColor, source.sheetColor);
    EXPECT_TRUE(back.backgroundShown);
    EXPECT_EQ(std::get<ImageProps>(back.background.Props).Picture.bytes(),
              std::get<ImageProps>(source.background.Props).Picture.bytes());
    EXPECT_FALSE(std::get<ImageProps>(back.thumbnail.Props).Picture.isEmpty());
    // Writing left every control its name; the project node ends up selected.
    QStringList namesAfter;
    for (QWidget* w : sheetControlsInStackingOrder())
        namesAfter << w->objectName();
    // The records were written with names of their own, yet the controls on the sheet keep theirs.
    EXPECT_EQ(namesAfter, liveNames);
    EXPECT_EQ(x().tree().selectedNode(), x().tree().projectNode());
    EXPECT_EQ(f().windowTitle(), "Quillora_QR: " + out);

    // Reading again gives every control a fresh name.
    openFile(out);
    for (QWidget* w : sheetControlsInStackingOrder())
        EXPECT_FALSE(liveNames.contains(w->objectName()));
}

TEST_F(StorageFixture, NewProjectSavedAtOnceHoldsOneRecord) {
    const QString path = platform->tempPath("new.qlrdoc");
    saveAs(path);
    const ProjectStream p = readFile(path);
    EXPECT_EQ(p.title, "Quillora_QR");
    EXPECT_EQ(p.startText, "Проект");
    ASSERT_EQ(p.elements.size(), 1u);
    EXPECT_EQ(p.elements[0].kind, 0);
    // The stored right edge lies 25 px beyond the sheet width, so a sheet 300 px wide is stored as
    // 325.
    EXPECT_EQ(p.rightEdge - 25, f().sheetSize().width());
    // Two saves of the same project differ (the check value).
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // The bytes must be in memory before the second save, which writes to the same path.
    const QByteArray a = first.readAll();
    first.close();
    saveAs(path);
    QFile second(path);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_NE(second.readAll(), a);
}

TEST_F(StorageFixture, UnreadableFilesLeaveEverythingAsItWas) {
    openFile(writeFile("good.qlrdoc", crafted()));
    x().CheckpointCommand(0); // unsaved changes must survive a failed open
    const QStringList before = treeView();
    const QString title = f().windowTitle();
    const QString name = x().project().CurrentFileName;
    QFile good(name);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // The bytes of a good file are the base for every damaged one, so each case differs from a
    // readable file only by its cut or its changed byte.
    const QByteArray bytes = good.readAll();

    // Run after each failed open; what names the kind of damage in the failure message. The file
    // name is compared too, because a later save in place would go to it.
    auto expectUnchanged = [&](const char* what) {
        EXPECT_EQ(treeView(), before) << what;
        EXPECT_EQ(f().windowTitle(), title) << what;
        EXPECT_EQ(x().project().CurrentFileName, name) << what;
        EXPECT_TRUE(x().history().ModifiedFlag) << what;
        EXPECT_EQ(f().sheetSize(), QSize(300, 200)) << what;
    };
    const QString damaged = platform->tempPath("damaged.qlrdoc");
    auto tryOpen = [&](const QByteArray& content) {
        QFile out(damaged);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        x().ServiceCommand(0);
        // Selected anew for every attempt, so that the open is aimed at the whole project and not
        // at a group.
        x().tree().selectNode(x().tree().projectNode());
        platform->answerFile(damaged);
        x().executeFileAction("FileOpen1");
        EXPECT_TRUE(x().f2.isVisible());
        EXPECT_EQ(x().f2.currentPanel(), x().f2.GroupBox11);
    };
    // The cuts run from an empty file to one that lacks only its last byte, so even the smallest
    // loss at the end has to be noticed.
    for (qsizetype cut : {qsizetype(0), qsizetype(1), bytes.size() / 3, bytes.size() / 2,
                          bytes.size() - 25, bytes.size() - 1}) {
        tryOpen(bytes.left(cut));
        expectUnchanged("truncated");
    }
    for (qsizetype at : {qsizetype(2), qsizetype(40), bytes.size() - 5}) {
        QByteArray flipped = bytes;
        // XOR with 0x21 inverts two bits, so the byte changes whatever its value was while the
        // file keeps its length. The places lie near the start, a little further in and close to
        // the end.
        flipped[at] = char(flipped[at] ^ 0x21);
        tryOpen(flipped);
        expectUnchanged("flipped");
    }
    // A missing file names itself.
    x().tree().selectNode(x().tree().projectNode());
    platform->answerFile(platform->tempPath("absent.qlrdoc"));
    x().executeFileAction("FileOpen1");
    EXPECT_TRUE(messageShown("absent.qlrdoc"));
    expectUnchanged("missing");
}

TEST_F(StorageFixture, FailedSaveReportsAndKeepsTheProjectModified) {
    x().CheckpointCommand(0);
    // The folder does not exist, so the file cannot be created.
    saveAs(platform->tempPath("no/such/folder/p.qlrdoc"));
    EXPECT_TRUE(messageShown("p.qlrdoc"));
    EXPECT_TRUE(x().history().ModifiedFlag);
    EXPECT_EQ(f().statusText(1), "*");
    // The project had no name before, and a failed save must not leave it with the path that could
    // not be written.
    EXPECT_TRUE(x().project().CurrentFileName.isEmpty());
    EXPECT_EQ(f().windowTitle(), "Quillora_QR");
}

TEST_F(StorageFixture, ReadingIntoAGroupReplacesOnlyItsContents) {
    openFile(writeFile("main.qlrdoc", crafted()));
    ProjectStream other = crafted();
    // The record at level 0 takes the place of the selected group's own node and the rest follow
    // it down: "Вложенная" sits at level 2, so "Чужая" lands at 2 and "Новый" goes from 1 to 3.
    other.elements = {{0, 169, "Чужая", std::nullopt}, {1, 2, "Новый", label("новый", 5, 5)}};
    // The size and colour differ from those of the open project, so the checks below would show it
    // if reading into a group also took over the sheet.
    other.rightEdge = 25 + 100;
    other.sheetColor = clRed;
    const QString otherPath = writeFile("other.qlrdoc", other);
    clickNode(node("Вложенная"));
    platform->answerFile(otherPath);
    x().executeFileAction("FileOpen1"); // the page panel's open button
    EXPECT_EQ(treeView(),
              (QStringList{"0 0 Проект", "1 2 Первый [один]", "1 169 Группа", "2 2 Второй [два]",
                           "2 169 Чужая", "3 2 Новый [новый]", "1 2 Четвёртый [четыре]"}));
    EXPECT_EQ(f().sheetSize(), QSize(300, 200));
    EXPECT_EQ(x().sheet().sheetColor(), 0x00E0F0FF);
    EXPECT_TRUE(f().windowTitle().endsWith("main.qlrdoc"));
    // "Третий" went with the old contents and "Новый" came in, so the count stays at four.
    EXPECT_EQ(sheetControlsInStackingOrder().size(), 4);
}

TEST_F(StorageFixture, SavedGroupOpensAsAProject) {
    openFile(writeFile("main.qlrdoc", crafted()));
    clickNode(node("Группа"));
    const QString path = platform->tempPath("group.qlrdoc");
    platform->answerFile(path);
    // With a group selected this writes only that group and what it holds.
    x().executeFileAction("FileSaveAs3");
    EXPECT_TRUE(f().windowTitle().endsWith("main.qlrdoc")); // name and caption untouched
    openFile(path);
    // The group becomes the project node, so its kind changes from 169 to 0 and all levels drop by
    // one: "Третий" was at 3 and is now at 2.
    EXPECT_EQ(treeView(), (QStringList{"0 0 Группа", "1 2 Второй [два]", "1 169 Вложенная",
                                       "2 2 Третий [три]"}));
}
