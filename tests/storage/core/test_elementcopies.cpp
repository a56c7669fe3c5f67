#include "storage/core/elementcopies.h"

#include <gtest/gtest.h>

using storage::copyName;
using storage::pasteOffset;

TEST(ElementCopies, ACopyTakesTheNextFreeNumberOfItsName) {
    const struct {
        QString original;
        QSet<QString> taken;
        QString expected;
    } cases[] = {
        {"QR: Визитка_5", {"QR: Визитка_5"}, "QR: Визитка_6"},
        {"QR: Визитка_5", {"QR: Визитка_5", "QR: Визитка_6", "QR: Визитка_9"}, "QR: Визитка_10"},
        // Other names that only begin alike do not count.
        {"Текст_1", {"Текст_1", "Текст_12x", "Текст_1_7", "Текстура_40"}, "Текст_2"},
        {"Логотип", {"Логотип"}, "Логотип_2"},
        {"Логотип", {"Логотип", "Логотип_2"}, "Логотип_3"},
        // Ten digits are part of the name, not a counter.
        {"Код_1234567890", {"Код_1234567890"}, "Код_1234567890_2"},
        {"", {""}, "_2"},
        // A name nobody bears is kept: a cut element pasted back, a copy in another project.
        {"Текст_3", {"Текст_1", "Текст_4"}, "Текст_3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copyName(c.original, c.taken), c.expected) << c.original.toStdString();
}

TEST(ElementCopies, APasteMovesUntilItCoversNothingExactly) {
    const QRect a(10, 10, 90, 30), b(200, 50, 70, 70);
    EXPECT_EQ(pasteOffset({a}, {}), QPoint(0, 0));
    EXPECT_EQ(pasteOffset({a}, {b}), QPoint(0, 0));
    // A different size at the same place is seen.
    EXPECT_EQ(pasteOffset({a}, {QRect(10, 10, 90, 31)}), QPoint(0, 0));
    EXPECT_EQ(pasteOffset({a}, {a}), QPoint(10, 10));
    // The third paste of one copy steps past the original and the second.
    EXPECT_EQ(pasteOffset({a}, {a, a.translated(10, 10)}), QPoint(20, 20));
    // A group moves as a whole, as far as its most covered element needs.
    EXPECT_EQ(pasteOffset({a, b}, {b, b.translated(10, 10)}), QPoint(20, 20));
}
