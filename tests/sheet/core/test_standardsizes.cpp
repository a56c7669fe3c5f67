/*
 * Checks the standard sheet sizes, whose captions are both the text shown and the source of the
 * dimensions. The table below pairs each caption with its pixel size, and the first test walks it
 * in step with the program's list, so order matters as much as content. The other tests cover the
 * menu built from the sizes, the captions the parser must refuse, and the number format it reads
 * whatever the locale.
 */
#include "sheet/core/standardsizes.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Expected {
    // Compared letter for letter, so look-alike Cyrillic letters and the newlines at the end of
    // two captions must be kept. A Latin x ahead of the bracket makes a caption unreadable, as the
    // rejection test below shows, so retyping a name such as Proх in Latin would break its size.
    QString caption;
    int width;
    int height;
};

// Pixels worked out by hand from the captions (centimetres x 30, exact ties to the even side).
const Expected kExpected[] = {
    {u"A4 портрет (21x29,7)"_s, 630, 891},
    {u"А4 альбом (29,7x21)"_s, 891, 630},
    {u"Стандартная визитка (9x5)"_s, 270, 150},
    {u"Стандартная пластиковая карта (8,56x5,398)"_s, 257, 162},
    {u"Стандартный бейдж (8,6x5,6)"_s, 258, 168},
    {u"Стандартная (9x5)"_s, 270, 150},
    {u"\"Женская\" (8x4)"_s, 240, 120},
    {u"Европейская (8,5x5,5)"_s, 255, 165},
    {u"Американская (8,89x5,08)"_s, 267, 152},
    {u"Японская (9,1x5,5)"_s, 273, 165},
    {u"A8 (7,4x5,2)"_s, 222, 156},
    {u"Горизонтальный К-1H (8,6x5,6)"_s, 258, 168},
    {u"Горизонтальный К-2H (10,0x7,0)"_s, 300, 210},
    {u"Горизонтальный К-5H (11,8x7,5)"_s, 354, 225},
    {u"Горизонтальный К-7H (11,0x9,0)"_s, 330, 270},
    {u"Горизонтальный К-1H Proх (9,5x6,6)"_s, 285, 198},
    {u"Горизонтальный К-1H Zip (9,5x5,5)"_s, 285, 165},
    {u"Вертикальный К-3V (5,6x9,0)"_s, 168, 270},
    {u"Вертикальный К-4V (7,0x10,0)"_s, 210, 300},
    {u"Вертикальный К-6V (9,5x13,7)"_s, 285, 411},
    {u"Вертикальный КD-9V (9,5x14,5)"_s, 285, 435},
    {u"Вертикальный К-8V (11,0x13,0)"_s, 330, 390},
    {u"Вертикальный К-10V (8,1x10,6)"_s, 243, 318},
    {u"Вертикальный К-3V Proх (6,3x9,6)"_s, 189, 288},
    {u"Вертикальный К-3V Zip (6,5x8,5)"_s, 195, 255},
    {u"ID-1 Пластиковая карта (8,56x5,398)"_s, 257, 162},
    {u"ID-2 (10,5x7,4)"_s, 315, 222},
    {u"ID-3 (12,5x8,8)"_s, 375, 264},
    {u"C6 (16,2x11,4)"_s, 486, 342},
    {u"DL (22x11)"_s, 660, 330},
    {u"C6/C5 (22,9x11,4)"_s, 687, 342},
    {u"C5 (22,9x16,2)"_s, 687, 486},
    {u"C4 (32,4x22,9)"_s, 972, 687},
    {u"C3 (45,8x32,4)"_s, 1374, 972},
    {u"B6 (17,6x12,5)"_s, 528, 375},
    {u"B5 (25x17,6)"_s, 750, 528},
    {u"B4 (35,3x25)"_s, 1059, 750},
    {u"E4 (40x28)"_s, 1200, 840},
    {u"CD Простая коробка (12,15x12,05)"_s, 364, 362},
    {u"CD Вставка (15,0x14,85)"_s, 450, 446},
    {u"CD Вкладыш в Slib Вох 2 полосы (12,0x12,0)\n\n\n"_s, 360, 360},
    {u"CD Вкладыш в Slib Вох 4 полосы (24,0x12,0)\n\n\n"_s, 720, 360},
    {u"CD Инлей Jewel Вох (15,1x11,8)"_s, 453, 354},
    {u"Мини CD Передняя (8,8x8,99)"_s, 264, 270},
    {u"Мини CD Задняя (11,0x8,99)"_s, 330, 270},
    {u"DVD Вох 7мм. (26,8x18,5)"_s, 804, 555},
    {u"DVD Вох 9мм.(27,0x18,5)"_s, 810, 555},
    {u"DVD Вох 14мм.(27,5x18,5)"_s, 825, 555},
    {u"DVD Внутринний буклет (12,0x18,0)"_s, 360, 540},
    {u"A0 (84,1x118,9)"_s, 2523, 3567},
    {u"A1 (59,4x84,1)"_s, 1782, 2523},
    {u"A2 (42x59,4)"_s, 1260, 1782},
    {u"A3 (29,7x42)"_s, 891, 1260},
    {u"A4 (21x29,7)"_s, 630, 891},
    {u"A5 (14,8x21,0)"_s, 444, 630},
    {u"A6 (10,5x14,8)"_s, 315, 444},
    {u"A7 (7,4x10,5)"_s, 222, 315},
    {u"A8 (5,2x7,4)"_s, 156, 222},
    {u"A9 (3,7x5,2)"_s, 111, 156},
    {u"В0 (100x141,4)"_s, 3000, 4242},
    {u"В1 (70,7x100)"_s, 2121, 3000},
    {u"B2 (50x70,7)"_s, 1500, 2121},
    {u"B3 (35,3x50)"_s, 1059, 1500},
    {u"B4 (25x35,3)"_s, 750, 1059},
    {u"B5 (17,6x25)"_s, 528, 750},
    {u"B6 (12,5x17,6)"_s, 375, 528},
    {u"B7 (8,8x12,5)"_s, 264, 375},
    {u"B8 (6,2x8,8)"_s, 186, 264},
    {u"B9 (4,4x6,2)"_s, 132, 186},
    {u"B10 (3,1x4,4)"_s, 93, 132},
    {u"B11 (2,2x3,1)"_s, 66, 93},
    {u"C0 (91,7x129,7)"_s, 2751, 3891},
    {u"C1 (64,8x91,7)"_s, 1944, 2751},
    {u"C2 (45,8x64,8)"_s, 1374, 1944},
    {u"C3 (32,4x45,8)"_s, 972, 1374},
    {u"C4 (22,9x32,4)"_s, 687, 972},
    {u"C5 (16,2x22,9)"_s, 486, 687},
    {u"C6 (11,4x16,2)"_s, 342, 486},
    {u"C7 (8,1x11,4)"_s, 243, 342},
    {u"C8 (5,7x8,1)"_s, 171, 243},
    {u"Letter (21,6x27,9)"_s, 648, 837},
    {u"Legal (21,6x35,6)"_s, 648, 1068},
    {u"Ledger (43,2x27,9)"_s, 1296, 837},
    {u"Tabloid (27,9x43,2)"_s, 837, 1296},
    {u"ANSI C (43,2x55,9)"_s, 1296, 1677},
    {u"ANSI D (55,9x86,4)"_s, 1677, 2592},
    {u"ANSI E (86,4x111,8)"_s, 2592, 3354},
};

} // namespace

TEST(StandardSizes, EveryCaptionGivesItsPixelSize) {
    const QStringList captions = standardSizeCaptions();
    // Both counts are asserted before the loop, because it indexes the table with positions from
    // the program's list and would run past the end if that list were longer.
    ASSERT_EQ(captions.size(), 87);
    ASSERT_EQ(std::size(kExpected), 87u);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const Expected& e = kExpected[i];
        EXPECT_EQ(captions[i], e.caption) << i;
        QString error;
        // The result is an optional, and an empty one equals no size, so a caption that fails to
        // parse fails here too and prints its error. For 8,89x5,08 the products are 266.7 and
        // 152.4, hence 267 and 152.
        EXPECT_EQ(captionPixels(captions[i], &error), QSize(e.width, e.height))
            << captions[i].toStdString() << " " << error.toStdString();
    }
}

TEST(StandardSizes, ParsingIgnoresTheLocale) {
    for (const QLocale& locale :
         {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Russian)}) {
        // German and Russian write a decimal comma and C a point, so a parser that followed the
        // default locale would give different results across these rounds.
        QLocale::setDefault(locale);
        EXPECT_EQ(captionPixels(u"CD Простая коробка (12,15x12,05)"_s), QSize(364, 362));
    }
    // The default locale belongs to the whole process, so it is put to C for the tests that run
    // after this one.
    QLocale::setDefault(QLocale::c());
}

TEST(StandardSizes, MenuShape) {
    const std::vector<SizeMenuItem> menu = standardSizeMenu();
    // The menu is flattened to one line: a dash for a separator, caption and entry count for a
    // submenu, and the image index for a plain item. The count is of entries, not of sizes: the
    // table above has 14 badge captions, while the badge submenu has 15 entries.
    QStringList shape;
    for (const SizeMenuItem& item : menu) {
        if (item.type == SizeMenuItem::Type::Separator)
            shape << u"-"_s;
        else if (item.type == SizeMenuItem::Type::SubMenu)
            shape << item.caption + u":"_s + QString::number(item.items.size());
        else
            shape << QString::number(item.imageIndex);
    }
    EXPECT_EQ(shape.join(u' '),
              u"100 99 166 165 168 - Визитки:6 Бейджи:15 Пластиковые и идентификационные карты:3 "
              "Конверты:10 CD-DVD обложки:13 - Форматы ряда А:10 Форматы ряда B:12 "
              "Форматы ряда C:9 - Североамериканский стандарт:7"_s);
}

TEST(StandardSizes, CaptionsWithoutAUsableSizeAreRejected) {
    // Each string breaks one part of the form: no bracket at all, a bracket missing on one side, a
    // wrong separator, a decimal point, an empty or non-numeric side, a second comma in one
    // number, or an x before the bracket.
    const QString bad[] = {
        u"Без размера"_s,    u"A4 (21х29,7)"_s /* Cyrillic х */,
        u"A4 (21x29,7"_s,    u"A4 21x29,7)"_s,
        u"A4 (21.0x29,7)"_s, u"A4 (x29,7)"_s,
        u"A4 (21x)"_s,       u"A4 (2,1,0x3)"_s,
        u"x A4 (21x29,7)"_s, u"A4 (abc x 1)"_s,
    };
    for (const QString& caption : bad) {
        // A fresh string in each round, so a message left from the caption before cannot satisfy
        // the check.
        QString error;
        EXPECT_FALSE(captionPixels(caption, &error).has_value()) << caption.toStdString();
        EXPECT_FALSE(error.isEmpty()) << caption.toStdString();
    }
}

TEST(StandardSizes, CommaDecimals) {
    // Spaces around the number are dropped and a missing whole part counts as zero. A point or an
    // exponent is refused, although general number parsers take both.
    EXPECT_EQ(parseCommaDecimal(u" 8,56 "_s), 8.56);
    EXPECT_EQ(parseCommaDecimal(u"21"_s), 21.0);
    EXPECT_EQ(parseCommaDecimal(u",5"_s), 0.5);
    EXPECT_FALSE(parseCommaDecimal(u""_s));
    EXPECT_FALSE(parseCommaDecimal(u"8.56"_s));
    EXPECT_FALSE(parseCommaDecimal(u"1e3"_s));
}
