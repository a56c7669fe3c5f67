// Drawing the sheet at any scale: the 76-dpi picture stays what it always was, and every other
// scale draws the same scene from its own geometry.
#include "richscene.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// rich_scene_76dpi.png was rendered from the rich scene by the sheet picture code before the
// sheet could be drawn at other scales; the 76-dpi picture must not change by a single bit.
TEST(SheetDrawing, SheetPicturePixelsAreUnchanged) {
    const QImage now = renderSheet(richScene().scene);
    const QImage before(sheetTestData(u"rich_scene_76dpi.png"_s));
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(now.convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
}
