// The colour dialog offers the form's twenty custom colours.
#include "platform/core/customcolors.h"
#include "platform/qtplatform.h"

#include <QColorDialog>
#include <gtest/gtest.h>

TEST(ColorDialog, OffersTheTwentyCustomColoursOfTheForm) {
    const auto colours = customColors();
    EXPECT_EQ(colours.front(), TColor(0x000000));
    EXPECT_EQ(colours[1], TColor(0x000080)); // 0x00BBGGRR: maroon
    EXPECT_EQ(colours.back(), TColor(0xA4A0A0));
    EXPECT_STREQ(customColorEntries().back(), "ColorT=A4A0A0");

    installCustomColors();
    const int customSlots = QColorDialog::customCount();
    // More slots than colours would leave some that the loop never visits.
    ASSERT_LE(customSlots, kCustomColorCount);
    for (int i = 0; i < kCustomColorCount; ++i) {
        SCOPED_TRACE(i);
        // Colours beyond the custom slots go into the last of the 48 standard cells. With 16
        // slots, colour 16 is in cell 48 - 20 + 16 = 44 and colour 19 in cell 47.
        const QColor shown = i < customSlots ? QColorDialog::customColor(i)
                                       : QColorDialog::standardColor(48 - kCustomColorCount + i);
        EXPECT_EQ(shown.rgb(), rgbColor(colours[size_t(i)]).rgb());
    }
    EXPECT_EQ(QColorDialog::customColor(1), QColor(0x80, 0, 0));
}
