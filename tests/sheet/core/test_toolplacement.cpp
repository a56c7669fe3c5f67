#include "sheet/core/toolplacement.h"

#include <gtest/gtest.h>

namespace {

// The editor's frame 1366 x 740 and a tool window 460 x 280 that would open at its lower left.
const QRect kArea(0, 0, 1366, 740);
const QRect kPreferred(20, 400, 460, 280);

struct Case {
    const char* what;
    QRect avoid;
    int minimumWidth;
    QRect expected;
};

TEST(ToolPlacement, AToolWindowOpensBesideTheOneItWouldCover) {
    const Case cases[] = {
        {"nothing to avoid", QRect(), 200, kPreferred},
        {"no overlap", QRect(600, 100, 400, 500), 200, kPreferred},
        // A panel centred on the editor: more room at its right, the window narrowed to it.
        {"room on the right", QRect(400, 80, 500, 600), 200, QRect(908, 400, 450, 280)},
        {"room on the left", QRect(450, 80, 750, 600), 200, QRect(8, 400, 434, 280)},
        {"narrow left room is enough", QRect(300, 80, 900, 600), 250, QRect(8, 400, 284, 280)},
        // No side wide enough: below the panel when it fits there, else where it preferred.
        {"below", QRect(100, 380, 1200, 60), 300, QRect(20, 448, 460, 280)},
        {"nowhere", QRect(100, 20, 1200, 700), 300, kPreferred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect r = placeClearOf(kArea, c.avoid, kPreferred, c.minimumWidth, 8);
        EXPECT_EQ(r, c.expected);
        if (r != kPreferred) {
            EXPECT_FALSE(r.intersects(c.avoid));
            EXPECT_TRUE(kArea.contains(r));
        }
    }
}

} // namespace
