/*
 * Checks the arithmetic behind dragging and resizing the selection frame, stepping a font size to
 * fit a frame, and converting text files. Frames are given in sheet coordinates and limited by the
 * sheet's size. A move that goes too far is clamped, while a resize step that leaves the sheet is
 * refused as a whole. The functions are called with plain values, so no editor window is needed.
 */
#include "document/core/fontsize.h"
#include "document/core/framegeometry.h"
#include "document/core/textfile.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {
const QSize kSheet(430, 344);
}

// The limits depend on the frame's own size on the left and top: a frame 94 wide may go to x = 5 -
// 94 = -89, which leaves its last 5 columns on the sheet. On the right and bottom they depend on
// the sheet alone, 430 - 5 = 425 and 344 - 5 = 339.
TEST(FrameGeometry, MoveKeepsFivePixelsOnTheSheet) {
    struct Case {
        QRect frame;
        int dx, dy;
        QRect expected;
    } cases[] = {
        {{10, 10, 94, 34}, 5, 7, {15, 17, 94, 34}},        // free move
        {{10, 10, 94, 34}, -500, 0, {5 - 94, 10, 94, 34}}, // past the left edge
        {{10, 10, 94, 34}, 0, -500, {10, 5 - 34, 94, 34}}, // past the top edge
        {{10, 10, 94, 34}, 900, 0, {430 - 5, 10, 94, 34}}, // past the right edge
        {{10, 10, 94, 34}, 0, 900, {10, 344 - 5, 94, 34}}, // past the bottom edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(moveFrame(c.frame, c.dx, c.dy, kSheet), c.expected) << c.dx << "," << c.dy;
}

// The numbers x and y are steps of the handle, not positions. TopRight by -100 puts the top edge
// exactly at 0 and is accepted, while -101 would put it at -1 and yields nullopt. Shrinking past
// the opposite corner is not refused: TopLeft by 70, 60 stops at that corner, (150, 140), with
// size zero.
TEST(FrameGeometry, HandlesResizeOrRefuseTheirStep) {
    const QRect f(100, 100, 50, 40);
    struct Case {
        FrameHandle h;
        int x, y;
        std::optional<QRect> expected;
    } cases[] = {
        {FrameHandle::TopLeft, -10, -5, QRect(90, 95, 60, 45)},
        {FrameHandle::TopLeft, -200, 0, std::nullopt},        // left of the sheet
        {FrameHandle::TopLeft, 400, 0, std::nullopt},         // past the right edge
        {FrameHandle::TopRight, 10, -5, QRect(100, 95, 60, 45)},
        {FrameHandle::TopRight, 0, -101, std::nullopt},       // above the sheet's top
        {FrameHandle::TopRight, 0, -100, QRect(100, 0, 50, 140)},
        {FrameHandle::BottomRight, 7, 3, QRect(100, 100, 57, 43)},
        {FrameHandle::BottomRight, -80, -90, QRect(100, 100, 0, 0)}, // clamped at zero
        {FrameHandle::BottomLeft, -10, 5, QRect(90, 100, 60, 45)},
        {FrameHandle::TopLeft, 70, 60, QRect(150, 140, 0, 0)},       // past the far corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(resizeFrame(c.h, f, c.x, c.y, kSheet), c.expected) << int(c.h) << " " << c.x;
}

TEST(FrameGeometry, FrameAndHandlesSitAroundTheElement) {
    const QRect element(50, 60, 90, 90);
    const QRect frame = frameAround(element);
    EXPECT_EQ(frame, QRect(48, 58, 94, 94));
    EXPECT_EQ(elementInside(frame), element);
    // The frame is 2 px wider on each side, so 3x1 would give -1x-3 inside; the size is held at
    // zero instead.
    EXPECT_EQ(elementInside(QRect(0, 0, 3, 1)).size(), QSize(0, 0));
    EXPECT_EQ(handlePosition(FrameHandle::TopLeft, frame), QPoint(42, 52));
    EXPECT_EQ(handlePosition(FrameHandle::BottomRight, frame), QPoint(48 + 94 - 1, 58 + 94 - 1));
}

// With no members the bounds start at the sheet's far corner and keep a negative width, which lets
// a caller tell an empty group from one with a real area.
TEST(FrameGeometry, GroupBoundsUniteMembersOrStayInverted) {
    EXPECT_EQ(groupBounds({QRect(10, 20, 30, 40), QRect(5, 50, 10, 10)}, kSheet), QRect(5, 20, 35, 40));
    const QRect empty = groupBounds({}, kSheet);
    EXPECT_EQ(empty.x(), 430);
    EXPECT_EQ(empty.y(), 344);
    EXPECT_LT(empty.width(), 0);
}

TEST(FontSize, StepsOnePointTowardTheFrame) {
    const int nine = fontHeightForPoints(9);
    EXPECT_EQ(nine, -12);
    EXPECT_EQ(fontPoints(steppedFontHeight(nine, 20, 30)), 10); // frame higher
    EXPECT_EQ(fontPoints(steppedFontHeight(nine, 20, 10)), 8);  // frame lower
    // A frame of 24 against 20 causes no step, so a small surplus does not make the font grow.
    EXPECT_EQ(steppedFontHeight(nine, 20, 24), nine);           // frame fits
    EXPECT_EQ(fontPoints(steppedFontHeight(fontHeightForPoints(1), 20, 10)), 1);
    for (int pt = 1; pt < 100; ++pt)
        EXPECT_EQ(fontPoints(fontHeightForPoints(pt)), pt);
    EXPECT_EQ(fontPoints(0), 9);
}

TEST(TextFile, ReadsUtf8AndFallsBackToWindows1251) {
    EXPECT_EQ(decodeTextFile(QStringLiteral("Привет\r\nмир").toUtf8()), QStringLiteral("Привет\nмир"));
    QStringEncoder cp1251("windows-1251");
    // These bytes are not valid UTF-8, which is what makes the decoder take the fallback.
    const QByteArray legacy = cp1251.encode(QStringLiteral("Визитка"));
    EXPECT_EQ(decodeTextFile(legacy), QStringLiteral("Визитка"));
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBFok"), QStringLiteral("ok"));
    // Encoding ends the text with a line feed and writes no byte order mark.
    EXPECT_EQ(encodeTextFile(QStringLiteral("a\nб")), QByteArray("a\n\xD0\xB1\n"));
}
