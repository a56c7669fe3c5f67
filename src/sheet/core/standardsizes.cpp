/*
 * Offers a tree of ready-made sheet sizes and turns a caption from it into a size in pixels. The
 * caption text is the only place where a size is kept, so the wording of the menu and the parser
 * depend on each other. A caption passes through captionPixels to parseSizeCaption, which cuts out
 * the two numbers and has parseCommaDecimal read each; the result is then converted and clamped by
 * the sheet units. A failure travels back as an empty optional, with a message for the user if the
 * caller gave a place for it.
 */
#include "sheet/core/standardsizes.h"

#include "sheet/core/sheetunits.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// The caption is the source text, not its translation: QT_TRANSLATE_NOOP at the call only marks
// the literal. Entries given no image number carry -1.
SizeMenuItem size(const char* caption, int image = -1) {
    return {SizeMenuItem::Type::Size, QString::fromUtf8(caption), image, {}};
}
SizeMenuItem separator() {
    return {SizeMenuItem::Type::Separator, {}, -1, {}};
}
// The list is taken by value and moved into the item, so a braced list at the call is not copied a
// second time here. The caption is a group title and holds no size.
SizeMenuItem subMenu(const char* caption, std::vector<SizeMenuItem> items) {
    return {SizeMenuItem::Type::SubMenu, QString::fromUtf8(caption), -1, std::move(items)};
}

// Walks the tree depth first and appends to `out` without clearing it, so captions come in menu
// order with each submenu expanded where it stands.
void collectCaptions(const std::vector<SizeMenuItem>& items, QStringList& out) {
    for (const SizeMenuItem& item : items) {
        // Separators have an empty caption and submenu titles have no "(WxH)" part, so neither
        // could be parsed as a size.
        if (item.type == SizeMenuItem::Type::Size)
            out << item.caption;
        // Sizes and separators built by the helpers above have no items, so the recursion ends at
        // once for them.
        collectCaptions(item.items, out);
    }
}

} // namespace

// Captions are the menu's own words, letter for letter: some names use Cyrillic letters that
// look Latin ("А4 альбом", "В0", "Вох", "Proх"), which keeps the only Latin "x" the separator.
std::vector<SizeMenuItem> standardSizeMenu() {
    // The order here is the order of the menu. A size caption must have its first "(", first Latin
    // "x" and first ")" in that order, with comma decimals between them, or parseSizeCaption
    // rejects it. Text after the ")" is not parsed, so the line breaks ending some captions do not
    // change their size. A format name alone does not identify an entry: B4 stands as 35,3x25
    // among the envelopes and as 25x35,3 in its series.
    return {
        size(QT_TRANSLATE_NOOP("StandardSizes", "A4 портрет (21x29,7)"), 100),
        size(QT_TRANSLATE_NOOP("StandardSizes", "А4 альбом (29,7x21)"), 99),
        size(QT_TRANSLATE_NOOP("StandardSizes", "Стандартная визитка (9x5)"), 166),
        size(QT_TRANSLATE_NOOP("StandardSizes", "Стандартная пластиковая карта (8,56x5,398)"), 165),
        size(QT_TRANSLATE_NOOP("StandardSizes", "Стандартный бейдж (8,6x5,6)"), 168),
        separator(),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "Визитки"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Стандартная (9x5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "\"Женская\" (8x4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Европейская (8,5x5,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Американская (8,89x5,08)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Японская (9,1x5,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A8 (7,4x5,2)")),
                }),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "Бейджи"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Горизонтальный К-1H (8,6x5,6)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Горизонтальный К-2H (10,0x7,0)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Горизонтальный К-5H (11,8x7,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Горизонтальный К-7H (11,0x9,0)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Горизонтальный К-1H Proх (9,5x6,6)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Горизонтальный К-1H Zip (9,5x5,5)")),
                    separator(),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Вертикальный К-3V (5,6x9,0)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Вертикальный К-4V (7,0x10,0)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Вертикальный К-6V (9,5x13,7)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Вертикальный КD-9V (9,5x14,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Вертикальный К-8V (11,0x13,0)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Вертикальный К-10V (8,1x10,6)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Вертикальный К-3V Proх (6,3x9,6)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Вертикальный К-3V Zip (6,5x8,5)")),
                }),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "Пластиковые и идентификационные карты"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "ID-1 Пластиковая карта (8,56x5,398)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "ID-2 (10,5x7,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "ID-3 (12,5x8,8)")),
                }),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "Конверты"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C6 (16,2x11,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "DL (22x11)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C6/C5 (22,9x11,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C5 (22,9x16,2)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C4 (32,4x22,9)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C3 (45,8x32,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B6 (17,6x12,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B5 (25x17,6)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B4 (35,3x25)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "E4 (40x28)")),
                }),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "CD-DVD обложки"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "CD Простая коробка (12,15x12,05)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "CD Вставка (15,0x14,85)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes",
                                           "CD Вкладыш в Slib Вох 2 полосы (12,0x12,0)\n\n\n")),
                    size(QT_TRANSLATE_NOOP("StandardSizes",
                                           "CD Вкладыш в Slib Вох 4 полосы (24,0x12,0)\n\n\n")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "CD Инлей Jewel Вох (15,1x11,8)")),
                    separator(),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Мини CD Передняя (8,8x8,99)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Мини CD Задняя (11,0x8,99)")),
                    separator(),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "DVD Вох 7мм. (26,8x18,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "DVD Вох 9мм.(27,0x18,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "DVD Вох 14мм.(27,5x18,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "DVD Внутринний буклет (12,0x18,0)")),
                }),
        separator(),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "Форматы ряда А"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A0 (84,1x118,9)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A1 (59,4x84,1)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A2 (42x59,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A3 (29,7x42)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A4 (21x29,7)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A5 (14,8x21,0)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A6 (10,5x14,8)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A7 (7,4x10,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A8 (5,2x7,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "A9 (3,7x5,2)")),
                }),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "Форматы ряда B"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "В0 (100x141,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "В1 (70,7x100)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B2 (50x70,7)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B3 (35,3x50)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B4 (25x35,3)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B5 (17,6x25)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B6 (12,5x17,6)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B7 (8,8x12,5)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B8 (6,2x8,8)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B9 (4,4x6,2)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B10 (3,1x4,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "B11 (2,2x3,1)")),
                }),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "Форматы ряда C"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C0 (91,7x129,7)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C1 (64,8x91,7)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C2 (45,8x64,8)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C3 (32,4x45,8)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C4 (22,9x32,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C5 (16,2x22,9)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C6 (11,4x16,2)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C7 (8,1x11,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "C8 (5,7x8,1)")),
                }),
        separator(),
        subMenu(QT_TRANSLATE_NOOP("StandardSizes", "Североамериканский стандарт"),
                {
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Letter (21,6x27,9)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Legal (21,6x35,6)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Ledger (43,2x27,9)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "Tabloid (27,9x43,2)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "ANSI C (43,2x55,9)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "ANSI D (55,9x86,4)")),
                    size(QT_TRANSLATE_NOOP("StandardSizes", "ANSI E (86,4x111,8)")),
                }),
    };
}

// Builds the whole menu anew on each call and returns the untranslated captions, which are the
// strings parseSizeCaption can read.
QStringList standardSizeCaptions() {
    QStringList out;
    collectCaptions(standardSizeMenu(), out);
    return out;
}

// Accepts an optional sign and digits with at most one comma: "21", "29,7", "5," and ",5" pass,
// while "29.7", "1e3", "1 000" and an empty text give no value.
std::optional<double> parseCommaDecimal(const QString& text) {
    static const QRegularExpression number(u"^[+-]?(\\d+(,\\d*)?|,\\d+)$"_s);
    // Spaces around the number are allowed, so "( 21 x 29,7 )" still parses.
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The C locale keeps the result independent of the user's settings. It expects a point, and
    // would take a comma for a digit group mark, hence the replacement: "29,7" is read as "29.7".
    // The pattern has let through one comma at most, so no second point can appear.
    const double v = QLocale::c().toDouble(QString(t).replace(u',', u'.'), &ok);
    // A text that matches the pattern can still fail here, for instance when it has too many
    // digits for a double.
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<SizeCm> parseSizeCaption(const QString& caption, QString* error) {
    // Each search finds the first occurrence in the whole caption. In "A4 портрет (21x29,7)" they
    // are 11, 14 and 19, so the texts cut out below are "21" (2 characters from 12) and "29,7" (4
    // characters from 15).
    const qsizetype open = caption.indexOf(u'(');
    const qsizetype cross = caption.indexOf(u'x');
    const qsizetype close = caption.indexOf(u')');
    // A missing character gives -1. The order matters too: a Latin "x" in the name, as in "Box
    // (9x5)", is found before the "(" and fails the test. Passing it also keeps both lengths given
    // to mid() from being negative, which would mean "up to the end".
    if (open < 0 || cross < 0 || close < 0 || !(open < cross && cross < close)) {
        if (error)
            *error = QCoreApplication::translate(
                         "StandardSizes",
                         "Размер не найден в названии «%1»: нужен вид «(ширина x высота)».")
                         .arg(caption.trimmed());
        return std::nullopt;
    }
    // May be empty, as for "(x5)"; parseCommaDecimal then refuses it and the second message is
    // used.
    const QString wText = caption.mid(open + 1, cross - open - 1);
    const QString hText = caption.mid(cross + 1, close - cross - 1);
    const std::optional<double> w = parseCommaDecimal(wText);
    const std::optional<double> h = parseCommaDecimal(hText);
    // When both numbers are wrong the message names the width, since the height is named only if
    // the width was read.
    if (!w || !h) {
        if (error)
            *error =
                QCoreApplication::translate("StandardSizes", "«%1» не является правильным числом.")
                    .arg(w ? hText : wText);
        return std::nullopt;
    }
    // The values are passed on as read, with no check of sign or range: "(-5x3)" gives -5 and 3.
    return SizeCm{*w, *h};
}

// Passes `error` through, so it is written only when parsing fails and keeps its old content on
// success.
std::optional<QSize> captionPixels(const QString& caption, QString* error) {
    const std::optional<SizeCm> cm = parseSizeCaption(caption, error);
    if (!cm)
        return std::nullopt;
    // "(8,56x5,398)" is 256.8 and 161.94 pixels, so 257 x 162. Each side is clamped on its own
    // after rounding: a negative one becomes 0 and one above 1000 cm becomes 30000, without an
    // error in either case.
    return QSize(clampSheetPixels(cmToPixels(cm->Width)), clampSheetPixels(cmToPixels(cm->Height)));
}
