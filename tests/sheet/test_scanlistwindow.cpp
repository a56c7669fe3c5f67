// The list window of a sheet check on its own: Escape closes it as its button does.
#include "sheet/scanlistwindow.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(ScanListWindow, EscapeClosesTheList) {
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    ScanListWindow list(&owner, [](QWidget*) {});
    list.showLines(QStringLiteral("лист"), {{QStringLiteral("✔ QR: Ссылка_1"), true, nullptr}});
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.Lines->setFocus();
    QTest::keyClick(list.Lines, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
}
