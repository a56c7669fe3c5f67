#include "sheet/core/standardsizes.h"

#include "sheet/core/sheetunits.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

SizeMenuItem size(const QString& caption, int image = -1) {
    return {SizeMenuItem::Type::Size, caption, image, {}};
}
SizeMenuItem separator() {
    return {SizeMenuItem::Type::Separator, {}, -1, {}};
}
SizeMenuItem subMenu(const QString& caption, std::vector<SizeMenuItem> items) {
    return {SizeMenuItem::Type::SubMenu, caption, -1, std::move(items)};
}

void collectCaptions(const std::vector<SizeMenuItem>& items, QStringList& out) {
    for (const SizeMenuItem& item : items) {
        if (item.type == SizeMenuItem::Type::Size)
            out << item.caption;
        collectCaptions(item.items, out);
    }
}

} // namespace

// Captions are the menu's own words, letter for letter: some names use Cyrillic letters that
// look Latin ("А4 альбом", "В0", "Вох", "Proх"), which keeps the only Latin "x" the separator.
std::vector<SizeMenuItem> standardSizeMenu() {
    return {
        size(u"A4 портрет (21x29,7)"_s, 100),
        size(u"А4 альбом (29,7x21)"_s, 99),
        size(u"Стандартная визитка (9x5)"_s, 166),
        size(u"Стандартная пластиковая карта (8,56x5,398)"_s, 165),
        size(u"Стандартный бейдж (8,6x5,6)"_s, 168),
        separator(),
        subMenu(u"Визитки"_s,
                {
                    size(u"Стандартная (9x5)"_s),
                    size(u"\"Женская\" (8x4)"_s),
                    size(u"Европейская (8,5x5,5)"_s),
                    size(u"Американская (8,89x5,08)"_s),
                    size(u"Японская (9,1x5,5)"_s),
                    size(u"A8 (7,4x5,2)"_s),
                }),
        subMenu(u"Бейджи"_s,
                {
                    size(u"Горизонтальный К-1H (8,6x5,6)"_s),
                    size(u"Горизонтальный К-2H (10,0x7,0)"_s),
                    size(u"Горизонтальный К-5H (11,8x7,5)"_s),
                    size(u"Горизонтальный К-7H (11,0x9,0)"_s),
                    size(u"Горизонтальный К-1H Proх (9,5x6,6)"_s),
                    size(u"Горизонтальный К-1H Zip (9,5x5,5)"_s),
                    separator(),
                    size(u"Вертикальный К-3V (5,6x9,0)"_s),
                    size(u"Вертикальный К-4V (7,0x10,0)"_s),
                    size(u"Вертикальный К-6V (9,5x13,7)"_s),
                    size(u"Вертикальный КD-9V (9,5x14,5)"_s),
                    size(u"Вертикальный К-8V (11,0x13,0)"_s),
                    size(u"Вертикальный К-10V (8,1x10,6)"_s),
                    size(u"Вертикальный К-3V Proх (6,3x9,6)"_s),
                    size(u"Вертикальный К-3V Zip (6,5x8,5)"_s),
                }),
        subMenu(u"Пластиковые и идентификационные карты"_s,
                {
                    size(u"ID-1 Пластиковая карта (8,56x5,398)"_s),
                    size(u"ID-2 (10,5x7,4)"_s),
                    size(u"ID-3 (12,5x8,8)"_s),
                }),
        subMenu(u"Конверты"_s,
                {
                    size(u"C6 (16,2x11,4)"_s),
                    size(u"DL (22x11)"_s),
                    size(u"C6/C5 (22,9x11,4)"_s),
                    size(u"C5 (22,9x16,2)"_s),
                    size(u"C4 (32,4x22,9)"_s),
                    size(u"C3 (45,8x32,4)"_s),
                    size(u"B6 (17,6x12,5)"_s),
                    size(u"B5 (25x17,6)"_s),
                    size(u"B4 (35,3x25)"_s),
                    size(u"E4 (40x28)"_s),
                }),
        subMenu(u"CD-DVD обложки"_s,
                {
                    size(u"CD Простая коробка (12,15x12,05)"_s),
                    size(u"CD Вставка (15,0x14,85)"_s),
                    size(u"CD Вкладыш в Slib Вох 2 полосы (12,0x12,0)\n\n\n"_s),
                    size(u"CD Вкладыш в Slib Вох 4 полосы (24,0x12,0)\n\n\n"_s),
                    size(u"CD Инлей Jewel Вох (15,1x11,8)"_s),
                    separator(),
                    size(u"Мини CD Передняя (8,8x8,99)"_s),
                    size(u"Мини CD Задняя (11,0x8,99)"_s),
                    separator(),
                    size(u"DVD Вох 7мм. (26,8x18,5)"_s),
                    size(u"DVD Вох 9мм.(27,0x18,5)"_s),
                    size(u"DVD Вох 14мм.(27,5x18,5)"_s),
                    size(u"DVD Внутринний буклет (12,0x18,0)"_s),
                }),
        separator(),
        subMenu(u"Форматы ряда А"_s,
                {
                    size(u"A0 (84,1x118,9)"_s),
                    size(u"A1 (59,4x84,1)"_s),
                    size(u"A2 (42x59,4)"_s),
                    size(u"A3 (29,7x42)"_s),
                    size(u"A4 (21x29,7)"_s),
                    size(u"A5 (14,8x21,0)"_s),
                    size(u"A6 (10,5x14,8)"_s),
                    size(u"A7 (7,4x10,5)"_s),
                    size(u"A8 (5,2x7,4)"_s),
                    size(u"A9 (3,7x5,2)"_s),
                }),
        subMenu(u"Форматы ряда B"_s,
                {
                    size(u"В0 (100x141,4)"_s),
                    size(u"В1 (70,7x100)"_s),
                    size(u"B2 (50x70,7)"_s),
                    size(u"B3 (35,3x50)"_s),
                    size(u"B4 (25x35,3)"_s),
                    size(u"B5 (17,6x25)"_s),
                    size(u"B6 (12,5x17,6)"_s),
                    size(u"B7 (8,8x12,5)"_s),
                    size(u"B8 (6,2x8,8)"_s),
                    size(u"B9 (4,4x6,2)"_s),
                    size(u"B10 (3,1x4,4)"_s),
                    size(u"B11 (2,2x3,1)"_s),
                }),
        subMenu(u"Форматы ряда C"_s,
                {
                    size(u"C0 (91,7x129,7)"_s),
                    size(u"C1 (64,8x91,7)"_s),
                    size(u"C2 (45,8x64,8)"_s),
                    size(u"C3 (32,4x45,8)"_s),
                    size(u"C4 (22,9x32,4)"_s),
                    size(u"C5 (16,2x22,9)"_s),
                    size(u"C6 (11,4x16,2)"_s),
                    size(u"C7 (8,1x11,4)"_s),
                    size(u"C8 (5,7x8,1)"_s),
                }),
        separator(),
        subMenu(u"Североамериканский стандарт"_s,
                {
                    size(u"Letter (21,6x27,9)"_s),
                    size(u"Legal (21,6x35,6)"_s),
                    size(u"Ledger (43,2x27,9)"_s),
                    size(u"Tabloid (27,9x43,2)"_s),
                    size(u"ANSI C (43,2x55,9)"_s),
                    size(u"ANSI D (55,9x86,4)"_s),
                    size(u"ANSI E (86,4x111,8)"_s),
                }),
    };
}

QStringList standardSizeCaptions() {
    QStringList out;
    collectCaptions(standardSizeMenu(), out);
    return out;
}

std::optional<double> parseCommaDecimal(const QString& text) {
    static const QRegularExpression number(u"^[+-]?(\\d+(,\\d*)?|,\\d+)$"_s);
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(QString(t).replace(u',', u'.'), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<SizeCm> parseSizeCaption(const QString& caption, QString* error) {
    const qsizetype open = caption.indexOf(u'(');
    const qsizetype cross = caption.indexOf(u'x');
    const qsizetype close = caption.indexOf(u')');
    if (open < 0 || cross < 0 || close < 0 || !(open < cross && cross < close)) {
        if (error)
            *error = u"Размер не найден в названии «%1»: нужен вид «(ширина x высота)»."_s.arg(
                caption.trimmed());
        return std::nullopt;
    }
    const QString wText = caption.mid(open + 1, cross - open - 1);
    const QString hText = caption.mid(cross + 1, close - cross - 1);
    const std::optional<double> w = parseCommaDecimal(wText);
    const std::optional<double> h = parseCommaDecimal(hText);
    if (!w || !h) {
        if (error)
            *error = u"«%1» не является правильным числом."_s.arg(w ? hText : wText);
        return std::nullopt;
    }
    return SizeCm{*w, *h};
}

std::optional<QSize> captionPixels(const QString& caption, QString* error) {
    const std::optional<SizeCm> cm = parseSizeCaption(caption, error);
    if (!cm)
        return std::nullopt;
    return QSize(clampSheetPixels(cmToPixels(cm->Width)), clampSheetPixels(cmToPixels(cm->Height)));
}
