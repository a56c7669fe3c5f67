/*
 * Checks the sheet arithmetic on plain numbers, without a window. The elements' rectangles become
 * one box of edges, the box gives the current margins, and the box with the wanted margins gives a
 * shift of the content and a new sheet size.
 */
#include "sheet/core/contentbox.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ContentBox, EmptyProjectIsTheWholeSheet) {
    const std::vector<QRect> none;
    EXPECT_EQ(computeContentBox(none, QSize(430, 344)), (ContentBox{0, 0, 430, 344}));
}

TEST(ContentBox, SpansEveryElementIncludingOnesOutsideTheSheet) {
    const std::vector<QRect> rects{{20, 30, 100, 50}, {200, 10, 40, 40}, {-5, 100, 10, 500}};
    const ContentBox box = computeContentBox(rects, QSize(300, 300));
    // Right and bottom are exclusive edges: 200 + 40 = 240 and 100 + 500 = 600.
    EXPECT_EQ(box, (ContentBox{-5, 10, 240, 600}));
    // 300 - 600 = -300: a negative margin is content beyond that edge.
    EXPECT_EQ(marginsOf(box, QSize(300, 300)), (SheetMargins{-5, 10, 60, -300}));
}

TEST(ContentBox, MarginPlans) {
    struct Case {
        const char* what;
        ContentBox box;
        SheetMargins wanted;
        MarginPlan plan;
    } const cases[] = {
        {"trimming cuts the sheet to the content",
         {20, 30, 120, 80},
         {0, 0, 0, 0},
         {QPoint(-20, -30), QSize(100, 50)}},
        {"trimming an empty project changes nothing",
         {0, 0, 430, 344},
         {0, 0, 0, 0},
         {QPoint(0, 0), QSize(430, 344)}},
        {"a margin on an empty project grows the sheet",
         {0, 0, 430, 344},
         {30, 0, 0, 0},
         {QPoint(30, 0), QSize(460, 344)}},
        {"margins shift the content and size the sheet",
         {20, 30, 120, 80},
         {30, 15, 60, 45},
         {QPoint(10, -15), QSize(190, 110)}},
        {"the sheet never exceeds 1000 cm",
         {0, 0, 100, 100},
         {0, 0, 40000, 0},
         {QPoint(0, 0), QSize(30000, 100)}},
        {"huge margins do not overflow",
         {0, 0, 10, 10},
         {0x7fffffff, 0, 0x7fffffff, 0},
         {QPoint(0x7fffffff, 0), QSize(30000, 10)}},
    };
    // The shift is the wanted margin less the box's edge, 30 - 20 = 10; the width is margins plus
    // content, 30 + 100 + 60 = 190.
    for (const Case& c : cases)
        EXPECT_EQ(planMargins(c.box, c.wanted), c.plan) << c.what;
}

TEST(ContentBox, RepeatedMarginOnEmptyProjectGrowsEachTime) {
    QSize sheet(430, 344);
    const std::vector<QRect> none;
    for (int i = 1; i <= 3; ++i) {
        // Each new sheet is the next box: 374, 404, 434.
        sheet = planMargins(computeContentBox(none, sheet), {0, 0, 0, 30}).Size;
        EXPECT_EQ(sheet, QSize(430, 344 + 30 * i));
    }
}
