// Record sets that the editor itself never writes: levels that jump down by more than one and
// climb back, groups nested very deep, and values far longer than any the editor writes.
#include "storagefixture.h"
#include "support/craftedfiles.h"

#include <QScrollBar>
#include <QTreeWidget>

using storage::ProjectStream;

TEST_F(StorageFixture, RecordsWhoseLevelsJumpAllLandUnderTheProjectNode) {
    ProjectStream p = crafted();
    p.elements = {{0, 0, "Проект", std::nullopt},  {1, 2, "A", label("a", 10, 10)},
                  {1, 169, "G", std::nullopt},     {3, 2, "B", label("b", 20, 20)},
                  {2, 2, "C", label("c", 30, 30)}, {1, 2, "D", label("d", 40, 40)}};
    openFile(writeFile("jumps.qlrdoc", p));
    EXPECT_EQ(f().TreeView1->topLevelItemCount(), 1);
    const QStringList shown{"0 0 Проект", "1 2 A [a]", "1 169 G",
                            "2 2 B [b]",  "2 2 C [c]", "1 2 D [d]"};
    EXPECT_EQ(treeView(), shown);
    // What is shown is what is saved, and reads back the same.
    saveAs(platform->tempPath("saved.qlrdoc"));
    EXPECT_EQ(readFile(platform->tempPath("saved.qlrdoc")).elements.size(), 6u);
    openFile(platform->tempPath("saved.qlrdoc"));
    EXPECT_EQ(treeView(), shown);
    EXPECT_EQ(sheetControlsInStackingOrder().size(), 4);
}

TEST_F(StorageFixture, PastedRecordsWhoseLevelsJumpStayInThePastedGroup) {
    x().storage().ElementClipboard =
        storage::encodeElementRecordSet({{5, 169, "G", std::nullopt},
                                         {9, 2, "B", label("b", 20, 20)},
                                         {6, 2, "C", label("c", 1, 1)}});
    x().StorageCommand(23);
    EXPECT_EQ(f().TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(treeView(), (QStringList{"0 0 Проект", "1 169 G", "2 2 B [b]", "2 2 C [c]"}));
}

// A chain of nested groups deeper than the editor nests: every group and the text at the
// bottom are read, the chain down to the deepest nesting allowed and the rest inside the
// deepest group; a save writes them all again. The view is not scrolled once per node (each
// scroll walked all ancestors of the node, which made reading deep nesting quadratic).
TEST_F(StorageFixture, DeeplyNestedGroupsOpenWholeWithinTheNestingLimit) {
    constexpr int kGroups = storage::kMaxNestingDepth + 500;
    ProjectStream p = crafted();
    p.elements = {{0, 0, "Проект", std::nullopt}};
    for (int level = 1; level <= kGroups; ++level)
        p.elements.push_back({level, 169, QString::number(level), std::nullopt});
    p.elements.push_back({kGroups + 1, 2, "дно", label("дно", 5, 5)});
    const QString path = writeFile("deep.qlrdoc", p);
    int scrolls = 0;
    QObject::connect(f().TreeView1->verticalScrollBar(), &QScrollBar::valueChanged,
                     [&scrolls] { ++scrolls; });
    openFile(path);
    EXPECT_LE(scrolls, 3);
    const QStringList shown = treeView();
    ASSERT_EQ(shown.size(), kGroups + 2);
    const QString deepest = QString::number(storage::kMaxNestingDepth);
    EXPECT_EQ(shown[storage::kMaxNestingDepth], deepest + " 169 " + deepest);
    EXPECT_EQ(shown[storage::kMaxNestingDepth + 1],
              deepest + " 169 " + QString::number(storage::kMaxNestingDepth + 1));
    EXPECT_EQ(shown.back(), deepest + " 2 дно [дно]");
    saveAs(platform->tempPath("deep-saved.qlrdoc"));
    const ProjectStream saved = readFile(platform->tempPath("deep-saved.qlrdoc"));
    EXPECT_EQ(saved.elements.size(), p.elements.size());
    openFile(platform->tempPath("deep-saved.qlrdoc"));
    EXPECT_EQ(treeView(), shown);
}

TEST_F(StorageFixture, AHugeCaptionOfASmallFileIsRefusedAtOpenNamingItsElement) {
    // 0.6 MB holding a caption of 150 million letters: the text layout used to fail on it.
    const QString path = platform->tempPath("caption.qlrdoc");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crafted::projectFileWithLongValue(crafted::LongValue::Caption, 150'000'000));
    file.close();
    const QStringList before = treeView();
    openFile(path);
    EXPECT_TRUE(messageShown("«Текст_1»") && messageShown("caption.qlrdoc"));
    EXPECT_EQ(treeView(), before);
}
