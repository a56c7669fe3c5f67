// Which elements a smaller sheet leaves out, and how the editor says it.
#include "sheet/core/sheetfit.h"

#include <gtest/gtest.h>

TEST(SheetFit, CountsElementsThatDoNotLieWhollyOnTheSheet) {
    const QSize sheet(270, 150);
    struct Row {
        QRect bounds;
        bool outside;
    } rows[] = {
        {QRect(0, 0, 270, 150), false},  // exactly the sheet
        {QRect(10, 10, 0, 0), false},    // an empty element on the sheet
        {QRect(200, 100, 71, 10), true}, // one pixel past the right edge
        {QRect(10, 140, 10, 11), true},  // one pixel past the bottom edge
        {QRect(-1, 10, 10, 10), true},   // past the left edge
        {QRect(300, 300, 10, 10), true}, // wholly outside
    };
    std::vector<QRect> all;
    for (const Row& r : rows) {
        EXPECT_EQ(countOutsideSheet({r.bounds}, sheet), r.outside ? 1 : 0)
            << r.bounds.x() << ',' << r.bounds.y();
        all.push_back(r.bounds);
    }
    EXPECT_EQ(countOutsideSheet(all, sheet), 4);
    EXPECT_EQ(countOutsideSheet({}, sheet), 0);
}

TEST(SheetFit, TextsNameTheCount) {
    EXPECT_EQ(outsideStatusText(0), QString());
    EXPECT_EQ(outsideHintText(0), QString());
    EXPECT_EQ(outsideStatusText(3), QStringLiteral("Вне листа: 3"));
    EXPECT_TRUE(outsideHintText(21).startsWith(QStringLiteral("Объектов за краями листа: 21.")));
}
