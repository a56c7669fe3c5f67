#include "platform/core/picturebudget.h"

#include <gtest/gtest.h>

TEST(PictureBudget, DecodeSizeIsTheShownSizeCappedByNativeSizeAndBudget) {
    struct Case {
        QSize native, shown;
        qint64 budget;
        QSize expected;
    };
    const Case cases[] = {
        {{4000, 3000}, {400, 300}, kPicturePixelBudget, {400, 300}}, // shown smaller
        {{400, 300}, {4000, 3000}, kPicturePixelBudget, {400, 300}}, // never above native
        {{400, 300}, {800, 100}, kPicturePixelBudget, {400, 100}},   // each side on its own
        {{400, 300}, QSize(), kPicturePixelBudget, {400, 300}},      // invalid: native
        {{400, 300}, {0, 0}, kPicturePixelBudget, {1, 1}},           // nothing shown
        {{12000, 12000}, {12000, 12000}, 1'000'000, {1000, 1000}},   // budget, same proportions
        {{30000, 10}, {30000, 10}, 1000, {1000, 1}},                 // never below 1 pixel
    };
    for (const Case& c : cases) {
        const QSize got = decodeSize(c.native, c.shown, c.budget);
        EXPECT_EQ(got, c.expected) << c.native.width() << "x" << c.native.height() << " shown "
                                   << c.shown.width() << "x" << c.shown.height();
        EXPECT_LE(pixelCount(got), std::max<qint64>(c.budget, 1));
    }
}

TEST(PictureBudget, PicturesShareTheBudgetInProportion) {
    const std::vector<QSize> wanted(4, QSize(12000, 12000));
    const std::vector<QSize> shares = shareBudget(wanted, kPicturePixelBudget);
    qint64 total = 0;
    for (const QSize& s : shares) {
        EXPECT_EQ(s.width(), s.height());
        total += pixelCount(s);
    }
    EXPECT_LE(total, kPicturePixelBudget);
    EXPECT_GT(total, kPicturePixelBudget * 9 / 10); // the budget is used, not wasted

    // Within the budget nothing changes; a small picture beside a large one stays in proportion.
    EXPECT_EQ(shareBudget({{640, 480}, {10, 10}}, kPicturePixelBudget),
              (std::vector<QSize>{{640, 480}, {10, 10}}));
    const std::vector<QSize> mixed = shareBudget({{8000, 8000}, {800, 800}}, 1'010'000);
    EXPECT_EQ(mixed[0], QSize(1000, 1000));
    EXPECT_EQ(mixed[1], QSize(100, 100));
}
