// Finished details of the main window: a picture for every image index, the edit buttons of the
// payload editors, the picture dialogs' filter, Qt's own texts in Russian, captions that are not
// cut, and status panels that always speak of the current selection.
#include "app/commandtable.h"
#include "app/imagelist.h"
#include "app/tform2.h"
#include "document/tree.h"
#include "sheet/core/outputfiles.h"
#include "sheet/core/standardsizes.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace {

using Details = EditorFixture;

TEST_F(Details, EveryImageIndexInUseHasAPictureOfItsOwn) {
    std::vector<int> used;
    for (const CommandRow& row : commandTable())
        if (row.image >= 0)
            used.push_back(row.image);
    for (const QToolButton* b : f().findChildren<QToolButton*>())
        if (b->property("imageIndex").isValid())
            used.push_back(b->property("imageIndex").toInt());
    for (int index = 77; index <= 90; ++index) // fill patterns and outline styles
        used.push_back(index);
    std::function<void(const std::vector<SizeMenuItem>&)> sizes = [&](const auto& items) {
        for (const SizeMenuItem& item : items) {
            if (item.imageIndex >= 0)
                used.push_back(item.imageIndex);
            sizes(item.items);
        }
    };
    sizes(standardSizeMenu());
    for (int index : used) {
        EXPECT_TRUE(imageListHasPicture(index)) << index;
        EXPECT_FALSE(imageListIcon(index).isNull()) << index;
    }
    // Patterns are told apart by their pictures.
    EXPECT_NE(imageListIcon(77).pixmap(32).toImage(), imageListIcon(79).pixmap(32).toImage());
    EXPECT_NE(imageListIcon(99).pixmap(32).toImage(), imageListIcon(100).pixmap(32).toImage());
    // Commands whose index is also a QR kind show the command, not the kind: "Принтер" (129) is
    // no link symbol, "В html" (128) no free-text symbol, "В буфер" (23) no group.
    for (auto [action, kind] : {std::pair{"Action54", 129}, {"Action51", 128}, {"Action47", 23}})
        EXPECT_NE(f().action(QLatin1String(action))->icon().pixmap(32).toImage(),
                  imageListIcon(kind).pixmap(32).toImage())
            << action;
}

TEST_F(Details, PayloadEditorsHaveTheEditButtons) {
    const std::pair<QToolButton*, const char*> buttons[] = {
        {f().ToolButton50, "EditCut1"},   {f().ToolButton51, "EditCopy1"},
        {f().ToolButton52, "EditPaste1"}, {f().ToolButton53, "EditSelectAll1"},
        {f().ToolButton54, "EditUndo1"},  {f().ToolButton55, "EditDelete1"}};
    for (auto [button, action] : buttons) {
        ASSERT_NE(button, nullptr) << action;
        EXPECT_EQ(button->defaultAction(), f().action(QLatin1String(action)));
        EXPECT_TRUE(f().GroupBox11->isAncestorOf(button));
    }
}

TEST_F(Details, PictureDialogsOfferTheFormatsUnderTheirOwnNames) {
    for (const char* name : {"FileOpen3", "FileSaveAs5"}) {
        const FileActionRow* row = findFileAction(name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(QString::fromUtf8(row->filter), pictureSaveFilter()) << name;
        EXPECT_TRUE(QString::fromUtf8(row->filter)
                        .startsWith(u"Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|"));
    }
}

TEST_F(Details, OutputButtonsShowTheirWholeCaptions) {
    f().action(QStringLiteral("Action39"))->trigger(); // "Вывести": the output panel
    QCoreApplication::processEvents();
    int checked = 0;
    for (const QToolButton* b : f().form2().findChildren<QToolButton*>()) {
        if (!b->defaultAction() || !b->isVisibleTo(&f().form2()))
            continue;
        EXPECT_GE(b->width(), b->sizeHint().width()) << qPrintable(b->text());
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(Details, StatusPanelsSpeakOfTheCurrentSelection) {
    placeWith(f().ToolButton68, 10, 10);
    ASSERT_FALSE(f().statusText(4).isEmpty()); // the text's frame size
    clickNode(x().tree().projectNode());
    EXPECT_EQ(f().statusText(3), QStringLiteral("Проект"));
    EXPECT_TRUE(f().statusText(4).isEmpty());

    placeWith(f().ToolButton68, 10, 60);
    click(f().ToolButton17); // a new, empty group
    EXPECT_EQ(f().statusText(3), x().tree().selectedNode()->text(0));
    EXPECT_TRUE(f().statusText(4).isEmpty());
}

} // namespace
