#pragma once
// The standard sheet sizes of the "Стандарт" menu. The sizes are not kept as numbers: every
// item's caption carries its width and height in centimetres, "Name (W x H)" with a Latin "x"
// and a comma as decimal separator, and choosing an item parses its caption.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct SizeMenuItem {
    enum class Type { Size, Separator, SubMenu };
    Type type = Type::Size;
    QString caption;
    int imageIndex = -1;             // index into the main image list, -1 for none
    std::vector<SizeMenuItem> items; // sub-menu entries
};

// The menu in display order: five sizes, separators and nine sub-menus (87 sizes in all).
std::vector<SizeMenuItem> standardSizeMenu();
// Every size caption of the menu, depth first.
QStringList standardSizeCaptions();

struct SizeCm {
    double Width = 0;
    double Height = 0;
};

// A decimal number with a comma as decimal separator ("8,56", "21"), whatever the locale.
std::optional<double> parseCommaDecimal(const QString& text);
// Width and height of a size caption: the text between the first "(" and the first Latin "x",
// and between that "x" and the first ")". On failure `error` gets a message for the user.
std::optional<SizeCm> parseSizeCaption(const QString& caption, QString* error = nullptr);
// The caption's size in sheet pixels (30 per cm, ties to even, kept within the sheet's range).
std::optional<QSize> captionPixels(const QString& caption, QString* error = nullptr);
